#include "skin/skinframe.h"

#include "skin/desktopcompositing.h"
#include "skin/skinstyle.h"
#include "widgets/clicklabel.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Behind the art where the desktop cannot show through: the edge of the rounded frame blends
// into it.
const QColor Backdrop(0x1a, 0x26, 0x34);

// The pixels the art covers at all; each row of a rounded frame is one run.
QRegion coveredBy(const QImage &art)
{
    QRegion covered;
    for (int y = 0; y < art.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(art.constScanLine(y));
        int left = 0;
        while (left < art.width() && qAlpha(row[left]) == 0)
            ++left;
        int right = art.width() - 1;
        while (right > left && qAlpha(row[right]) == 0)
            --right;
        if (left <= right)
            covered += QRect(left, y, right - left + 1, 1);
    }
    return covered;
}

} // namespace

SkinFrame::SkinFrame(QWidget *window, QSize size, const QString &backgroundArt)
    : QObject(window), m_window(window), m_backgroundArt(backgroundArt)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setFixedSize(size);
    // Outside the art's rounded frame the desktop shows through: blended where the desktop
    // composites, cut off by the mask where it does not. The mask also keeps the corners out
    // of the window's clicks.
    m_translucent = DesktopCompositing::active();
    window->setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    m_shape = coveredBy(
        Skin::art(backgroundArt, size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
    window->setMask(m_shape);
    // Its children inherit it; message boxes and framed windows it owns do not.
    window->setPalette(Skin::skinPalette());
    window->installEventFilter(this);
    m_sources.push_back(window);
}

void SkinFrame::addDragSource(QWidget *source)
{
    m_sources.push_back(source);
}

void SkinFrame::mouseDown(const SkinMouse &mouse)
{
    dragx = int(std::lround(mouse.x));
    dragy = int(std::lround(mouse.y));
    m_systemMoveStarted = false;
}

void SkinFrame::mouseMove(const SkinMouse &mouse)
{
    if (mouse.button != Qt::LeftButton)
        return;
    // Wayland does not let a program place its windows: the compositor moves it instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!m_systemMoveStarted && m_window->windowHandle())
            m_systemMoveStarted = m_window->windowHandle()->startSystemMove();
        return;
    }
    const double left = m_window->x() * double(Skin::TwipsPerPixel) - (dragx - mouse.x);
    m_window->move(int(std::lround(left / Skin::TwipsPerPixel)), m_window->y());
    const double top = m_window->y() * double(Skin::TwipsPerPixel) - (dragy - mouse.y);
    m_window->move(m_window->x(), int(std::lround(top / Skin::TwipsPerPixel)));
}

QWidget *SkinFrame::sourceAt(QPointF windowPos) const
{
    // A press on a child that ignores it reaches the window too; only registered children
    // and the bare background count as drag sources.
    if (!m_shape.contains(windowPos.toPoint()))
        return nullptr;
    QWidget *child = m_window->childAt(windowPos.toPoint());
    QWidget *target = child ? child : m_window;
    const bool isSource = std::find(m_sources.begin(), m_sources.end(), target) != m_sources.end();
    return isSource ? target : nullptr;
}

SkinMouse SkinFrame::toSkinMouse(const QMouseEvent *event, const QWidget *source,
                                 Qt::MouseButtons buttons)
{
    // From the global position and where the window is now: a move event queued before the
    // window's last move would otherwise carry a stale local position and overshoot.
    const QPointF local = source->mapFromGlobal(event->globalPosition());
    return {buttons, local.x() * Skin::TwipsPerPixel, local.y() * Skin::TwipsPerPixel};
}

bool SkinFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintBackground();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_armed = sourceAt(mouse->position());
        if (m_armed)
            mouseDown(toSkinMouse(mouse, m_armed, mouse->button()));
        return m_armed != nullptr;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_armed && mouse->buttons() != Qt::NoButton)
            mouseMove(toSkinMouse(mouse, m_armed, mouse->buttons()));
        return m_armed != nullptr;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool handled = m_armed != nullptr;
        if (mouse->buttons() == Qt::NoButton)
            m_armed = nullptr;
        return handled;
    }
    default:
        return false;
    }
}

void SkinFrame::paintBackground()
{
    QPainter painter(m_window);
    if (!m_translucent)
        painter.fillRect(m_window->rect(), Backdrop);
    painter.drawPixmap(0, 0,
                       Skin::art(m_backgroundArt, m_window->size(), m_window->devicePixelRatioF()));
    // A focused label's mark may be larger than its box; the part outside goes on the art.
    const auto labels = m_window->findChildren<ClickLabel *>(Qt::FindDirectChildrenOnly);
    for (const ClickLabel *label : labels) {
        if (label->hasFocus() && label->isVisible())
            label->paintFocusRing(painter, label->pos());
    }
}
