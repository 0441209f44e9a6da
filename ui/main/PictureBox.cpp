#include "ui/main/PictureBox.h"

#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Drawing drawing)
    : QWidget(parent), drawing_(drawing)
{
    setObjectName(objectName);
    setGeometry(geometry);
    hide();
}

void PictureBox::SetPicture(const QString& name)
{
    if (name == picture_)
        return;
    picture_ = name;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isEmpty())
        return;
    QPainter painter(this);
    QSize size = this->size();
    if (drawing_ == Drawing::Natural) {
        const QSize natural = Pictures::NaturalSize(picture_);
        if (natural.isValid())
            size = natural;
    }
    painter.drawPixmap(0, 0, Pictures::Render(picture_, size, devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
