/*
 * Paints a button from shared skin art with a centred, shadowed caption of one or more lines.
 * captionFont() picks the size from the number of lines and shrinks it to fit the width.
 * drawCaption() centres the lines. paintEvent() lays down the art, the caption, the press or hover
 * tint and the focus outline, in that order.
 */
#include "widgets/picturebutton.h"

#include "skin/skinstyle.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The caption as the art draws it: Arial bold, 14 px on one line or 12 px on two, white over
// a soft navy shadow half a pixel right and one down.
constexpr double OneLinePoints = 10.5;
constexpr double TwoLinePoints = 9;
constexpr double LineSpacing = 13.0 / 12.0; // of the pixel size
constexpr int SideMargin = 5;
const QColor CaptionColour(255, 255, 255);
const QColor ShadowColour(0x24, 0x36, 0x4a, 153);
constexpr QPointF ShadowOffset(0.5, 1.0);

} // namespace

PictureButton::PictureButton(const QString &caption, const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setText(caption);
    setAccessibleName(accessibleName);
}

QSize PictureButton::sizeHint() const
{
    return {105, 41};
}

QFont PictureButton::captionFont() const
{
    const QStringList lines = text().split(u'\n');
    QFont font =
        Skin::font(QStringLiteral("Arial"), lines.size() > 1 ? TwoLinePoints : OneLinePoints, true);
    // Each side keeps 5 px, so at 105 px wide the widest line may take 95 px. Otherwise the size
    // drops one pixel at a time, down to MinCaptionPixels.
    const double room = width() - 2 * SideMargin;
    while (font.pixelSize() > MinCaptionPixels) {
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= room)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter click with the visible press. Other keys go to the base.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::drawCaption(QPainter &painter) const
{
    const QStringList lines = text().split(u'\n');
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const double lineHeight = font.pixelSize() * LineSpacing;
    // The block is one line's ascent plus descent, plus one line step for each extra line. It is
    // centred in the height, and the first baseline sits one ascent below its top.
    const double block = metrics.ascent() + metrics.descent() + (lines.size() - 1) * lineHeight;
    double baseline = (height() - block) / 2 + metrics.ascent();
    painter.setFont(font);
    for (const QString &line : lines) {
        const QPointF at(width() / 2.0 - metrics.horizontalAdvance(line) / 2, baseline);
        // The shadow is drawn first, so the white text lies over it.
        painter.setPen(ShadowColour);
        painter.drawText(at + ShadowOffset, line);
        painter.setPen(CaptionColour);
        painter.drawText(at, line);
        baseline += lineHeight;
    }
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // When pressed, everything drawn after this (art, caption, tint and outline) sits one pixel
    // lower.
    if (isDown())
        painter.translate(0, 1);
    painter.drawPixmap(0, 0, Skin::art(QStringLiteral("btn-blank"), size(), devicePixelRatioF()));
    drawCaption(painter);

    QPainterPath shape;
    // Inset 2 px with 9 px corners, shared by the tint and the focus outline.
    shape.addRoundedRect(box.adjusted(2, 2, -2, -2), 9, 9);
    if (isDown())
        painter.fillPath(shape, QColor(0, 20, 50, 60));
    else if (underMouse())
        painter.fillPath(shape, QColor(255, 255, 255, 28));
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 190, 40), 2));
        painter.drawPath(shape);
    }
}
