#pragma once

#include <QLabel>

// A label that takes mouse presses for itself (so they never start a window drag) and reports
// presses of any button and left-button clicks. It is a stop on the Tab chain; Space or Enter
// press and click it, and assistive technology sees it as a button with a press action.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    // A press and click without a mouse: by keyboard or assistive technology.
    void activate();

signals:
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_leftDown = false;
};
