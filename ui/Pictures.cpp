#include "ui/Pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {
QSvgRenderer* Renderer(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(name);
    if (it == renderers.end()) {
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
        // A missing picture is drawn as a plain block, without a warning for every paint.
        auto renderer = QFile::exists(path) ? std::make_shared<QSvgRenderer>(path) : std::make_shared<QSvgRenderer>();
        it = renderers.insert(name, renderer);
    }
    return it.value()->isValid() ? it.value().get() : nullptr;
}
}  // namespace

QSize Pictures::NaturalSize(const QString& name)
{
    QSvgRenderer* renderer = Renderer(name);
    return renderer ? renderer->defaultSize() : QSize();
}

QPixmap Pictures::Render(const QString& name, QSize size, qreal dpr, QColor fallback)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(fallback);
    if (QSvgRenderer* renderer = Renderer(name)) {
        QPainter painter(&pixmap);
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon Pictures::Icon(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
