/*
 * Supplies what the skin windows draw with. Fonts are sized in pixels from points at 96 per inch
 * and mapped onto Liberation faces. Art is rendered from SVG resources into transparent pixmaps at
 * the device pixel ratio and kept in the global pixmap cache, so repeated paints reuse it. Labels
 * are built with fixed geometry and an optional font, and the palette fixes every colour role for
 * the active, inactive and disabled groups.
 */
#include "skin/skinstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>
#include <iterator>

namespace Skin {

int pixelsForPoints(double points)
{
    // Converts at 96 pixels per 72 points and rounds to nearest: 8.25 points gives exactly 11
    // pixels.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont font(const QString &family, double points, bool bold, bool italic)
{
    // Every family becomes Liberation Sans except Arial Narrow, which maps to its narrow
    // Liberation counterpart.
    QString face = QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Arial Narrow"))
        face = QStringLiteral("Liberation Sans Narrow");
    QFont f(face);
    f.setStyleHint(QFont::SansSerif);
    // A pixel size, unlike a point size, keeps text the same size whatever dots per inch the
    // screen reports.
    f.setPixelSize(pixelsForPoints(points));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont standardFont()
{
    return font(QStringLiteral("MS Sans Serif"), 8.25);
}

QString artPath(const QString &name)
{
    return QStringLiteral(":/art/%1.svg").arg(name);
}

QPixmap art(const QString &name, QSize logicalSize, qreal devicePixelRatio)
{
    // Room for every picture of the program at a display scale of 2, so none is drawn twice.
    constexpr int CacheKilobytes = 32 * 1024;
    // Only raises the shared cache limit, and never lowers one that was set larger elsewhere.
    if (QPixmapCache::cacheLimit() < CacheKilobytes)
        QPixmapCache::setCacheLimit(CacheKilobytes);

    // Size and ratio are in the key, so the same picture at another size or display scale is
    // rendered separately.
    const QString key = QStringLiteral("korvalo-art:%1@%2x%3@%4")
                            .arg(name)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    // Physical pixels: a 300 by 200 logical size at ratio 1.5 gives 450 by 300.
    pixmap = QPixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(artPath(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stretches the picture to fill the whole pixmap.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    } else {
        qWarning("korvalo: cannot read the picture %s", qPrintable(artPath(name)));
    }
    // With the ratio set, painters draw the pixmap at its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A missing picture is cached too, so it is reported once and not looked for at every paint.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
                  Qt::Alignment alignment, const QFont *font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    if (font)
        label->setFont(*font);
    return label;
}

void setOpaque(QWidget *widget)
{
    // Fills the widget with the palette's Window colour, so it hides the art beneath instead of
    // letting it show through.
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
    widget->setForegroundRole(QPalette::WindowText);
}

QPalette skinPalette()
{
    // The toolkit's own light colours, which the art was drawn against: the opaque labels' grey,
    // black text, white text boxes.
    struct RoleColours
    {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    };
    static constexpr RoleColours Roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    static_assert(std::size(Roles) == QPalette::NColorRoles);
    QPalette palette;
    for (const RoleColours &r : Roles) {
        const QColor normal = QColor::fromRgba(r.normal);
        // Active and Inactive share colours, so a window looks the same with or without focus;
        // only Disabled differs.
        palette.setColor(QPalette::Active, r.role, normal);
        palette.setColor(QPalette::Inactive, r.role, normal);
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

} // namespace Skin
