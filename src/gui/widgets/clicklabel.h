#pragma once

#include <QColor>
#include <QLabel>

class QPainter;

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

    // The keyboard focus mark, in the label's coordinates: a ring around its text or picture,
    // reaching past the label's box where the text fills it (the window paints that part on
    // its art), or inside the box of an opaque label.
    QRect focusRing() const;
    // Paints the mark with the label at `offset` in the painter's coordinates.
    void paintFocusRing(QPainter &painter, QPoint offset) const;
    // The mark's colour where the palette's highlight would not stand out from the art.
    void setFocusRingColour(const QColor &colour);

signals:
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateFocusRing();

    bool m_leftDown = false;
    QColor m_focusRingColour;
};
