#include "windows/skinstyle.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Skin {

int pixelsForPoints(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QFont font(const QString &family, double points, bool bold, bool italic)
{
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
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3@%4")
                            .arg(name)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    QSvgRenderer renderer(artPath(name));
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace Skin
