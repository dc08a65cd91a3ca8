#include "skin/skinwindow.h"

#include "skin/skinstyle.h"
#include "widgets/picturebutton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QWindow>

SkinWindow::SkinWindow(QWidget *owner, const QString &caption, QSize size) : QDialog(owner)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(caption);
    setFont(Skin::standardFont());
    m_frame = new SkinFrame(this, size, QStringLiteral("secondary-skin"));

    const QFont captionFont = Skin::font(QStringLiteral("Arial"), 12, true, true);
    Label1 = Skin::makeLabel(this, "Label1", caption, Skin::rect(240, 4200, 5175, 375),
                             Qt::AlignLeft | Qt::AlignVCenter, &captionFont);

    Command1 = new PictureButton(tr("OK"), tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Skin::rect(3720, 3960, 1575, 615));
}

void SkinWindow::reject()
{
    // Escape cancels: the window goes without applying anything (a window that only shows
    // things goes as its OK takes it).
    m_leaving = true;
    QDialog::reject();
    m_leaving = false;
}

void SkinWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the window manager does what Escape does.
    if (m_leaving) {
        event->accept();
        return;
    }
    event->ignore();
    reject();
}

void SkinWindow::leaveFromOk()
{
    m_leaving = true;
    done(QDialog::Accepted);
    m_leaving = false;
}

void SkinWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // A window hidden before the system placed it may have been handed a place that was
        // never on the screen (the window manager's frame corner); only a place the window
        // really had is kept, otherwise it is placed as at its first opening.
        if (m_placedAt)
            move(*m_placedAt);
        else
            setAttribute(Qt::WA_Moved, false);
    }
    QDialog::showEvent(event);
    // The native window may still hold a stale place that the widget took for its own.
    if (!event->spontaneous() && windowHandle())
        windowHandle()->setPosition(pos());
}

bool SkinWindow::event(QEvent *event)
{
    // A move the user made (a drag; the system's own placement leaves WA_Moved unset) while the
    // window is on the screen.
    if (event->type() == QEvent::Move && isVisible() && testAttribute(Qt::WA_Moved) &&
        windowHandle() && windowHandle()->isExposed())
        m_placedAt = pos();
    return QDialog::event(event);
}
