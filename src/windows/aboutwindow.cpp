/*
 * Builds the about window: a notice, a logo, a thanks text, a version tag and a clickable contact
 * line, all placed at fixed skin coordinates. Clicking the contact line shows a message and then
 * runs a secret window modally. The secret window's end request is passed on as this window's own
 * endRequested signal, and OK is wired to Command1_Click.
 */
#include "windows/aboutwindow.h"

#include "windows/clicklabel.h"
#include "windows/messagebox.h"
#include "windows/picturebutton.h"
#include "windows/secretwindow.h"
#include "windows/skinstyle.h"

#include "korvalo_version.h"

#include <QLabel>

namespace {

void setOpaque(QLabel *label)
{
    // Filling the background with the Window role makes the label paint its own panel colour over
    // whatever lies beneath it, instead of being transparent.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Window);
    label->setForegroundRole(QPalette::WindowText);
}

} // namespace

AboutWindow::AboutWindow(QWidget *owner)
    : SkinWindow(owner, QStringLiteral("ABOUT"), Skin::size(5610, 4785))
{
    setObjectName(QStringLiteral("Form5"));

    Label2 = new QLabel(tr("Korvalo is free software and comes with no warranty. Its ratings "
                           "are estimates from clock and cache; check your board's manual "
                           "before you change any setting."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Skin::rect(1560, 240, 3840, 915));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Skin::rect(960, 1200, 4455, 975));
    // Skin::art receives the logical 283 by 57 size together with the window's device pixel ratio.
    Picture1->setPixmap(Skin::art(QStringLiteral("logo"), QSize(283, 57), devicePixelRatioF()));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setAccessibleName(QStringLiteral("Korvalo"));
    setOpaque(Picture1);

    Label3 = new QLabel(QStringLiteral("Thanks goes to..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Skin::rect(360, 2400, 2775, 255));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setOpaque(Label3);

    Label4 = new QLabel(tr("the overclocking community,\n"
                           "everyone who reported a marking,\n"
                           "everyone who tested a new rating,\n"
                           "and you, for reading this far."),
                        this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(Skin::rect(480, 2880, 4695, 975));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The contact address comes from a build-time macro, and the whole line is the click target
    // that leads to the secret.
    Label5 = new ClickLabel(
        tr("Questions and reports: %1").arg(QStringLiteral(KORVALO_CONTACT_EMAIL)), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(Skin::rect(480, 3720, 4695, 255));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setOpaque(Label5);

    // Out of the way: the panel's empty corner left of the notice, in small grey type.
    versionLabel = new QLabel(QStringLiteral(KORVALO_VERSION), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(Skin::rect(240, 240, 1200, 195));
    versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    versionLabel->setFont(Skin::font(QStringLiteral("MS Sans Serif"), 7));
    // Only WindowText changes, so the label keeps the rest of its inherited palette.
    QPalette grey = versionLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x6e, 0x6e, 0x6e));
    versionLabel->setPalette(grey);
    versionLabel->setAccessibleName(tr("Version %1").arg(QStringLiteral(KORVALO_VERSION)));

    connect(Command1, &QAbstractButton::clicked, this, &AboutWindow::Command1_Click);
    connect(Label5, &ClickLabel::clicked, this, &AboutWindow::Label5_click);

    // Top to bottom, but the window opens on OK, so Enter still just puts it away.
    setTabOrder(Label5, Command1);
    Command1->setFocus();
}

void AboutWindow::Label5_click()
{
    showKorvaloMessage(this, QStringLiteral("You found a secret!"));
    // Made afresh at every click; its close box only takes it away again.
    SecretWindow secret(this);
    // This is a signal-to-signal connection: the secret window's Command1 reaches whatever listens
    // to this window's endRequested.
    connect(&secret, &SecretWindow::endRequested, this, &AboutWindow::endRequested);
    secret.exec();
}
