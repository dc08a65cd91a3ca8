#include "windows/secretwindow.h"

#include "skin/placement.h"
#include "skin/skinstyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

SecretWindow::SecretWindow(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("FRENCHMAN POWER!"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFont(Skin::standardFont());
    resize(Skin::size(4680, 3195));

    // Fixed places, no layout: resizing the window moves nothing inside it.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Skin::rect(1080, 0, 2655, 1935));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(1);
    Picture1->setAlignment(Qt::AlignCenter);
    const QSize cartoonSize(171, 127);
    Picture1->setPixmap(Skin::art(QStringLiteral("cartoon"), cartoonSize, devicePixelRatioF()));
    Picture1->setAccessibleName(tr("Cartoon"));

    //: A joke in deliberately broken French; keep it as it is unless your language has a better
    //: one.
    Label1 = new QLabel(tr("sacre bleu! l'ordinatier programme, cest merde!!!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Skin::rect(120, 2040, 4455, 1095));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    Command1 = new QPushButton(tr("Au Revouir"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Skin::rect(600, 2400, 3615, 615));
    // Ending the program is never the default: an Enter still held from dismissing the
    // message box would otherwise press it by auto-repeat. Space presses it.
    Command1->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &SecretWindow::Command1_Click);
}

void SecretWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the button and the close box take this window away, not Escape.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SecretWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Placement::centreOnOwner(this);
}
