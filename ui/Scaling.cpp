/*
 * Keeps the unscaled geometry, font and client size as dynamic properties on the widgets and
 * computes what is shown from them, so repeated changes of scale add up no rounding errors. The
 * scale itself sits on the top-level window. Place, SetFont and SetClientSize record a design and
 * apply it at that scale; Apply stores a new scale and replays the records. SetOrigin moves
 * nothing by itself, so it must precede the Place or Apply that is to use it.
 */
#include "ui/Scaling.h"

#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kScale[] = "mirelScale";
constexpr char kRect[] = "mirelDesignedRect";
constexpr char kFont[] = "mirelDesignedFont";
constexpr char kSize[] = "mirelDesignedSize";
constexpr char kFixed[] = "mirelDesignedFixed";
constexpr char kOrigin[] = "mirelOrigin";

QRect Scaled(const QWidget& control, const QRect& designed, double scale)
{
    const QWidget* container = control.parentWidget();
    const QVariant origin = container ? container->property(kOrigin) : QVariant();
    return ScaledRect(designed, scale).translated(origin.isValid() ? origin.toPoint() : QPoint());
}

void Resize(QWidget& window, const QSize& size, bool fixed)
{
    // setFixedSize moves the minimum and maximum together, so a fixed window can still take a new
    // size when its scale changes.
    if (fixed) {
        window.setFixedSize(size);
        return;
    }
    window.resize(size);
}
}  // namespace

double Scaling::Of(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    const QVariant scale = window ? window->property(kScale) : QVariant();
    return scale.isValid() ? scale.toDouble() : 1.0;
}

void Scaling::Place(QWidget& control, const QRect& designed)
{
    control.setProperty(kRect, designed);
    control.setGeometry(Scaled(control, designed, Of(&control)));
}

void Scaling::SetOrigin(QWidget& container, const QPoint& origin) { container.setProperty(kOrigin, origin); }

QRect Scaling::Designed(const QWidget& control)
{
    const QVariant designed = control.property(kRect);
    return designed.isValid() ? designed.toRect() : control.geometry();
}

void Scaling::SetFont(QWidget& control, const QFont& designed)
{
    control.setProperty(kFont, designed);
    control.setFont(ScaledFont(designed, Of(&control)));
}

void Scaling::SetClientSize(QWidget& window, const QSize& designed, bool fixed)
{
    window.setProperty(kSize, designed);
    window.setProperty(kFixed, fixed);
    Resize(window, ScaledSize(designed, Of(&window)), fixed);
}

void Scaling::Apply(QWidget& window, double scale)
{
    // Read before the property is overwritten: at scale 1 it tells a window coming back from
    // another scale, whose font must be reset, from one never scaled.
    const double before = Of(&window);
    window.setProperty(kScale, scale);
    const QVariant font = window.property(kFont);
    if (font.isValid())
        window.setFont(ScaledFont(font.value<QFont>(), scale));
    else if (scale != 1.0)
        window.setFont(ScaledFont(QApplication::font(), scale));
    else if (before != 1.0)
        window.setFont(QFont());  // the application's font again, as it was never set
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window)
            continue;  // a window of its own, which is drawn at the scale it is given
        const QVariant rect = control->property(kRect);
        if (rect.isValid())
            control->setGeometry(Scaled(*control, rect.toRect(), scale));
        const QVariant designed = control->property(kFont);
        if (designed.isValid())
            control->setFont(ScaledFont(designed.value<QFont>(), scale));
    }
    const QVariant size = window.property(kSize);
    if (size.isValid())
        Resize(window, ScaledSize(size.toSize(), scale), window.property(kFixed).toBool());
}
