#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

// The game's pictures are vector sources in the resources (":/pictures/NAME.svg"), rendered when first shown, for
// each size and screen scale, into Qt's pixmap cache. A picture that is missing renders as a plain block in its
// fallback colour, so the windows keep their layout whatever happens to the resources.
class Pictures {
public:
    // The picture's own size in pixels, or an empty size when it is missing. It reads the picture's source, so a
    // caller that needs it again keeps it.
    static QSize NaturalSize(const QString& name);
    // The picture rendered to fill size (stretched), for a screen scale of dpr.
    static QPixmap Render(const QString& name, QSize size, qreal dpr, QColor fallback = QColor(82, 255, 82));
    // The picture as a window icon, rendered at the sizes a title bar and a task bar ask for; no icon at all when the
    // picture is missing.
    static QIcon Icon(const QString& name);
    // The picture's vector source, for a window that draws it afresh at every paint instead of keeping a pixmap of
    // it; none when the picture is missing.
    static std::unique_ptr<QSvgRenderer> Source(const QString& name);
};
