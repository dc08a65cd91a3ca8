#pragma once

#include <QWidget>

class QToolButton;

// The narrow frame of a tool window, drawn by the program where the window system's would
// offer more than the window allows: the caption and a close box, nothing to minimise or
// maximise. Dragging it moves the window (the compositor does, on Wayland).
class ToolTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolTitleBar(QWidget *window);

    static constexpr int Height = 22;

    // Wayland compositors leave the frame to the program, and Qt's own frame there always
    // shows minimise and maximise buttons.
    static bool wanted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    QToolButton *m_close;
    QPoint m_pressedAt; // for a move by the program where the system cannot move the window
};
