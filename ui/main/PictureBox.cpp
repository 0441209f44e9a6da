/*
 * Draws a picture control and turns mouse or assistive-tool presses into its clicked signal.
 * SetPicture only stores a name and asks for a repaint; paintEvent then measures and renders the
 * picture. The accessible wrapper takes its role and its press action from IsClickable, so both
 * follow whether anything is connected to clicked.
 */
#include "ui/main/PictureBox.h"

#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A picture is a graphic to a screen reader; one that reacts to a click is a button it can press.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return Box()->IsClickable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        return Box()->IsClickable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Box()->Press();
    }

private:
    PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* MakePictureAccessible(const QString& className, QObject* object)
{
    // Null for other classes leaves them to Qt's remaining factories; the name check is also what
    // makes the cast valid.
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Drawing drawing)
    : QWidget(parent), drawing_(drawing)
{
    // A static local runs its initializer once, so the first box installs the factory for all
    // later ones.
    static const bool accessible = (QAccessible::installFactory(MakePictureAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(objectName);
    Scaling::Place(*this, geometry);
    hide();
}

bool PictureBox::IsClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)); }

void PictureBox::Press()
{
    if (isVisible())
        emit clicked();
}

void PictureBox::SetPicture(const QString& name)
{
    if (name == picture_)
        return;
    picture_ = name;
    // The cached size belongs to the old picture; kept, it would draw the new one at the wrong
    // size.
    naturalSize_.reset();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isEmpty())
        return;
    QPainter painter(this);
    QSize size = this->size();
    if (drawing_ == Drawing::Natural) {
        if (!naturalSize_)
            naturalSize_ = Pictures::NaturalSize(picture_);
        // Drawn from its source at the size it is shown at: its own times the window's scale.
        if (naturalSize_->isValid())
            size = ScaledSize(*naturalSize_, Scaling::Of(this));
    }
    painter.drawPixmap(0, 0, Pictures::Render(picture_, size, devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held resets this, which cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging out of the box before letting go gives no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
