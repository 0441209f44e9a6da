#include "ui/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
QString Source(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }
}  // namespace

QSize Pictures::NaturalSize(const QString& name)
{
    const QString source = Source(name);
    if (!QFile::exists(source))
        return QSize();
    const QSvgRenderer renderer(source);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap Pictures::Render(const QString& name, QSize size, qreal dpr, QColor fallback)
{
    const QString key = QStringLiteral("picture:%1@%2x%3@%4#%5")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(fallback.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(fallback);
    // A missing picture is drawn as a plain block, without a warning; the block is cached like any picture.
    const QString source = Source(name);
    if (QFile::exists(source)) {
        QSvgRenderer renderer(source);
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon Pictures::Icon(const QString& name)
{
    const QString source = Source(name);
    return QFile::exists(source) ? QIcon(source) : QIcon();
}
