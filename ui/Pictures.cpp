/*
 * Turns named SVG resources into pixmaps and icons, reading a source again only when the pixmap
 * cache has no match. Render and Icon look in the cache first and go to Source on a miss;
 * NaturalSize goes to Source at every call. Source answers null for a picture it cannot use, and
 * each caller turns that into its own result.
 */
#include "ui/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
QString ResourcePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }
}  // namespace

QSize Pictures::NaturalSize(const QString& name)
{
    const std::unique_ptr<QSvgRenderer> renderer = Source(name);
    return renderer ? renderer->defaultSize() : QSize();
}

QPixmap Pictures::Render(const QString& name, QSize size, qreal dpr, QColor fallback)
{
    // The fallback is part of the key because it is painted into the pixmap, also behind
    // transparent parts of a picture.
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
    // A missing picture is drawn as a plain block; the block is cached like any picture.
    if (const std::unique_ptr<QSvgRenderer> renderer = Source(name)) {
        QPainter painter(&pixmap);
        // The target is in logical units, since the pixmap carries dpr: 100x50 at dpr 2 fills
        // 200x100 pixels.
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

std::unique_ptr<QSvgRenderer> Pictures::Source(const QString& name)
{
    // Looked for first, so that a missing picture makes no warning.
    const QString source = ResourcePath(name);
    if (!QFile::exists(source))
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(source);
    // A file that exists but does not parse as SVG counts as missing too.
    return renderer->isValid() ? std::move(renderer) : nullptr;
}

QIcon Pictures::Icon(const QString& name)
{
    QIcon icon;
    std::unique_ptr<QSvgRenderer> renderer;
    for (const int side : {16, 32, 48, 64}) {
        const QString key = QStringLiteral("icon:%1@%2").arg(name).arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            // Drawn from one reading of the source, as Qt's own icon engine would draw each size of it.
            if (!renderer && !(renderer = Source(name)))
                return QIcon();
            // Keeps the proportions: a 200x100 source gives 16x8 for side 16.
            QImage image(renderer->defaultSize().scaled(side, side, Qt::KeepAspectRatio),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer->render(&painter);
            painter.end();
            pixmap = QPixmap::fromImage(image);
            QPixmapCache::insert(key, pixmap);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}
