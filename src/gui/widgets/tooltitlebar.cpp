/*
 * Draws a title bar strip across the top of its window and lets the user close and move the window
 * with it. The constructor sizes the bar to the window's width and makes the close button, which
 * resizeEvent places. paintEvent draws the bold caption, elided to stop short of that button, in
 * the active or inactive colour, and event repaints it when activation changes. A left press first
 * asks the platform to move the window, and only if that is refused do mouse moves shift it by
 * hand.
 */
#include "widgets/tooltitlebar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

ToolTitleBar::ToolTitleBar(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("titleBar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeBox"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    connect(m_close, &QToolButton::clicked, window, &QWidget::close);
    setGeometry(0, 0, window->width(), Height);
}

bool ToolTitleBar::wanted()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ToolTitleBar::resizeEvent(QResizeEvent *)
{
    // The close box is an 18 pixel square with a 2 pixel margin above and below in the 22 pixel
    // bar; in a 268 pixel wide bar it sits at x 247, 3 pixels from the right edge.
    const int side = Height - 4;
    m_close->setGeometry(width() - side - 3, 2, side, side);
}

bool ToolTitleBar::event(QEvent *event)
{
    // The caption takes the inactive colours while another window is the active one.
    if (event->type() == QEvent::ActivationChange)
        update();
    return QWidget::event(event);
}

void ToolTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont caption = font();
    caption.setBold(true);
    painter.setFont(caption);
    const bool active = window()->isActiveWindow();
    painter.setPen(
        palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText));
    const QRect text = rect().adjusted(6, 0, -(m_close->width() + 8), 0);
    painter.drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void ToolTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedAt = event->position().toPoint();
    // The compositor moves the window: a Wayland program cannot place its windows itself.
    if (QWindow *handle = window()->windowHandle(); handle && handle->startSystemMove())
        m_pressedAt = QPoint(-1, -1);
}

void ToolTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressedAt == QPoint(-1, -1))
        return;
    // The bar moves with the window, so adding the pointer's offset from the press point keeps
    // that point under the pointer.
    window()->move(window()->pos() + event->position().toPoint() - m_pressedAt);
}
