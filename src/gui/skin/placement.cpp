#include "skin/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Placement {

QPoint centred(const QRect &owner, QSize size, const QRect &screen)
{
    QPoint at = owner.center() - QRect(QPoint(0, 0), size).center();
    // The top left corner wins where the window is larger than the screen: the title bar stays
    // within reach.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
    return at;
}

void centreOnOwner(QWidget *window)
{
    QWidget *parent = window->parentWidget();
    if (!parent)
        return;
    const QWidget *owner = parent->window();
    const QRect ownerFrame = owner->frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(ownerFrame.center());
    if (!screen)
        screen = owner->screen();
    // The frame's margins as far as they are known: none before the window was first framed.
    const QSize frame = window->frameGeometry().size() - window->geometry().size() + window->size();
    window->move(centred(ownerFrame, frame, screen->availableGeometry()));
}

} // namespace Placement
