/*
 * Fills the about panel with a wrapped notice, a logo, a thanks list, a clickable contact line and
 * a small grey version label, each placed with Skin::rect. Command1 leaves the window through
 * leaveFromOk. A click on the contact line shows a message and then runs a secret window modally.
 * The secret window's endRequested is forwarded as this window's own endRequested, so the owner
 * has one signal to listen to whichever window asks.
 */
#include "windows/aboutwindow.h"

#include "skin/skinstyle.h"
#include "widgets/clicklabel.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"
#include "windows/secretwindow.h"

#include "korvalo_version.h"

#include <QLabel>

AboutWindow::AboutWindow(QWidget *owner) : SkinWindow(owner, tr("ABOUT"), Skin::size(5610, 4785))
{
    setObjectName(QStringLiteral("Form5"));

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    Label2 = Skin::makeLabel(this, "Label2",
                             tr("Korvalo is free software and comes with no warranty. Its ratings "
                                "are estimates from clock and cache; check your board's manual "
                                "before you change any setting."),
                             Skin::rect(1560, 240, 3840, 915), topLeft);
    // Without wrapping, the notice would run past its box on a single line.
    Label2->setWordWrap(true);

    Picture1 = Skin::makeLabel(this, "Picture1", QString(), Skin::rect(960, 1200, 4455, 975),
                               Qt::AlignCenter);
    Picture1->setPixmap(Skin::art(QStringLiteral("logo"), QSize(283, 57), devicePixelRatioF()));
    Picture1->setAccessibleName(QStringLiteral("Korvalo"));
    Skin::setOpaque(Picture1);

    Label3 =
        Skin::makeLabel(this, "Label3", tr("Thanks goes to..."), Skin::rect(360, 2400, 2775, 255));
    Skin::setOpaque(Label3);

    Label4 = Skin::makeLabel(this, "Label4",
                             tr("the overclocking community,\n"
                                "everyone who reported a marking,\n"
                                "everyone who tested a new rating,\n"
                                "and you, for reading this far."),
                             Skin::rect(480, 2880, 4695, 975), topLeft);

    // A ClickLabel rather than a QLabel, because its clicked signal is what opens the secret
    // window.
    Label5 = new ClickLabel(
        tr("Questions and reports: %1").arg(QStringLiteral(KORVALO_CONTACT_EMAIL)), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(Skin::rect(480, 3720, 4695, 255));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Skin::setOpaque(Label5);

    // Out of the way: the panel's empty corner left of the notice, in small grey type.
    const QFont small = Skin::font(QStringLiteral("MS Sans Serif"), 7);
    versionLabel =
        Skin::makeLabel(this, "versionLabel", QStringLiteral(KORVALO_VERSION),
                        Skin::rect(240, 240, 1200, 195), Qt::AlignLeft | Qt::AlignTop, &small);
    QPalette grey = versionLabel->palette();
    // Only the text colour is overridden; the rest of the label's palette stays as the skin set
    // it.
    grey.setColor(QPalette::WindowText, QColor(0x4a, 0x4a, 0x4a));
    versionLabel->setPalette(grey);
    // Screen readers hear the word "Version" before the number, which on its own would not say
    // what it is.
    versionLabel->setAccessibleName(tr("Version %1").arg(QStringLiteral(KORVALO_VERSION)));

    connect(Command1, &QAbstractButton::clicked, this, &AboutWindow::Command1_Click);
    connect(Label5, &ClickLabel::clicked, this, &AboutWindow::Label5_click);

    // Top to bottom, but the window opens on OK, so Enter still just puts it away.
    setTabOrder(Label5, Command1);
    Command1->setFocus();
}

void AboutWindow::Label5_click()
{
    showKorvaloMessage(this, tr("You found a secret!"));
    // Made afresh at every click; its close box only takes it away again.
    SecretWindow secret(this);
    connect(&secret, &SecretWindow::endRequested, this, &AboutWindow::endRequested);
    secret.exec();
}
