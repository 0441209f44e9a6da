#include "ui/dialogs/MessageBox.h"

#include "ui/Fonts.h"
#include "ui/SecondaryWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>

namespace {
// QMessageBox sizes itself to its text only when it is shown, after it has been placed: it is centred on its owner
// again once it has its size, and kept on the owner's screen.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner && owner->isVisible())
            CentreOnOwner(*this, *owner);
    }
};
}  // namespace

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Title bars often use a larger font than the windows do; the icon and up to three buttons take about eight
    // lines' height of the bar's width.
    return metrics.horizontalAdvance(title) * 3 / 2 + 8 * metrics.height();
}

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text)
{
    CentredMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // At the scale of the window it belongs to: a full-screen game shows its boxes as large.
    const double scale = Scaling::Of(owner);
    if (scale != 1.0)
        box.setFont(ScaledFont(QApplication::font(), scale));
    // The box is as wide as its layout needs: a row of that width makes room for the whole title. It is added last,
    // as a change of the box's parts lays the box out anew.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        int wanted = ScaledPixels(TitleBarWidth(title), scale);
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
            wanted = qMin(wanted, screen->availableGeometry().width() * 3 / 4);
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(wanted - margins.left() - margins.right(), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}
