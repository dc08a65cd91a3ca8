/*
 * Serves as the base of the frameless secondary dialogs. It adds a SkinFrame with the shared
 * background art, a caption label and an OK picture button for subclasses to connect. Escape is
 * disabled. A close event is accepted only while leaveFromOk is running; every other close
 * attempt, including the window manager's, is ignored.
 */
#include "windows/skinwindow.h"

#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

#include <QCloseEvent>
#include <QLabel>

SkinWindow::SkinWindow(QWidget *owner, const QString &caption, QSize size) : QDialog(owner)
{
    // Qt::Tool keeps the dialog as an owned tool window, and FramelessWindowHint removes the
    // system title bar, so the SkinFrame provides dragging instead.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(caption);
    setFont(Skin::standardFont());
    m_frame = new SkinFrame(this, size, QStringLiteral("secondary-skin"));

    const QFont captionFont = Skin::font(QStringLiteral("Arial"), 12, true, true);
    // The caption passed in is used both as the window title and as the text of this label.
    Label1 = Skin::makeLabel(this, "Label1", caption, Skin::rect(240, 4200, 5175, 375),
                             Qt::AlignLeft | Qt::AlignVCenter, &captionFont);

    Command1 = new PictureButton(tr("OK"), tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Skin::rect(3720, 3960, 1575, 615));
}

void SkinWindow::reject()
{
    // Escape does nothing here: only the OK picture takes the window off the screen.
}

void SkinWindow::closeEvent(QCloseEvent *event)
{
    // While leaveFromOk is not running, every close request is refused and the dialog stays on
    // screen.
    if (m_leaving)
        event->accept();
    else
        event->ignore();
}

void SkinWindow::leaveFromOk()
{
    // The flag is set only while done() runs, so any close event raised during that call is
    // accepted. It is cleared right after, so later close attempts are refused again.
    m_leaving = true;
    done(QDialog::Accepted);
    m_leaving = false;
}
