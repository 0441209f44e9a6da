#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

// A picture control of the main window: shows one picture either at its natural size from the top-left corner or
// stretched over the whole control, and reports a click.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    enum class Drawing { Natural, Stretched };

    // geometry is the designed one, drawn at the window's scale.
    PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Drawing drawing);

    void SetPicture(const QString& name);
    const QString& Picture() const { return picture_; }
    // Whether a click does anything: assistive tools offer such a picture as a button.
    bool IsClickable() const;
    // A click from an assistive tool; a hidden picture cannot be clicked.
    void Press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
    std::optional<QSize> naturalSize_;  // the picture's, read when it is first drawn
    Drawing drawing_;
    bool pressed_ = false;
};
