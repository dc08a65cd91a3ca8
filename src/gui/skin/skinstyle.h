#pragma once

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Geometry, fonts and artwork shared by every window of the program.
namespace Skin {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
constexpr QSize size(int width, int height)
{
    return QSize(px(width), px(height));
}

// The windows are laid out in fixed pixels, so their text is sized in pixels too (points at
// 96 dpi): it then fits its box whatever the screen's font DPI. The classic face names map
// onto metric-compatible free fonts.
QFont font(const QString &family, double points, bool bold = false, bool italic = false);
// The windows' standard font, also used by option buttons and text boxes.
QFont standardFont();
int pixelsForPoints(double points);

// ":/art/<name>.svg" rendered once per size and device pixel ratio, then kept in the
// application's pixmap cache. An art file that cannot be read is reported once and gives a
// transparent pixmap.
QPixmap art(const QString &name, QSize logicalSize, qreal devicePixelRatio);
QString artPath(const QString &name);

// A label at its fixed place, named by its designer name. Without a font it takes the
// window's.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  const QFont *font = nullptr);
// Fills its box with the window colour behind the window-text colour.
void setOpaque(QWidget *widget);

// The skin windows' own colours: their panels are fixed light art, so their text, boxes and
// option buttons stay dark on light whatever palette the desktop hands the program. Every
// role of every colour group is set, so a later desktop palette or theme change never
// reaches them.
QPalette skinPalette();

} // namespace Skin
