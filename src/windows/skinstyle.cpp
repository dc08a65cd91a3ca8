/*
 * Collects the shared skin helpers. They map point sizes to pixel sizes at 96 dpi, map font
 * families onto Liberation faces, and render SVG art from resources into cached pixmaps. They also
 * build labels and make widgets paint an opaque background.
 */
#include "windows/skinstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace Skin {

int pixelsForPoints(double points)
{
    // Uses a 96 dpi screen: 12 points give 16 pixels, 8.25 give 11, and 27.75 give 37 after
    // rounding.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont font(const QString &family, double points, bool bold, bool italic)
{
    // Every family except Arial Narrow maps to Liberation Sans, so the "MS Sans Serif" and "Arial"
    // requests get the same face.
    QString face = QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Arial Narrow"))
        face = QStringLiteral("Liberation Sans Narrow");
    QFont f(face);
    f.setStyleHint(QFont::SansSerif);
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
    // The limit is only ever raised here, never lowered below a larger value set elsewhere.
    if (QPixmapCache::cacheLimit() < CacheKilobytes)
        QPixmapCache::setCacheLimit(CacheKilobytes);

    // The key holds the name, the logical size and the pixel ratio, so each size and display scale
    // has its own cached pixmap.
    const QString key = QStringLiteral("korvalo-art:%1@%2x%3@%4")
                            .arg(name)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    // The pixmap is made in device pixels. For example, 105 by 41 at ratio 2 gives 210 by 82, and
    // setDevicePixelRatio then makes it paint at 105 by 41 logical pixels.
    pixmap = QPixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(artPath(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    } else {
        qWarning("korvalo: cannot read the picture %s", qPrintable(artPath(name)));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A missing picture is cached too, so it is reported once and not looked for at every paint.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Unlike MainWindow's local helper, the font here is optional; a null pointer leaves the font
// inherited from the parent.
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
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
    widget->setForegroundRole(QPalette::WindowText);
}

} // namespace Skin
