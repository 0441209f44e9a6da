// The message box, as the wrong-answer box uses it: its title, plain-text message and single OK button, wide enough
// for the whole title in a window manager's title bar, and wrapping a long message on the screen.

#include "support/ModalBoxes.h"
#include "support/QtPrinters.h"
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <functional>

namespace {
const QString kTitle = QStringLiteral("WRONG!  The correct answer is:");

// Shows the box over owner and runs look on it once it is up, then presses OK.
void WhileShown(QWidget* owner, const QString& title, const QString& text, const std::function<void(QMessageBox&)>& look)
{
    WithModalBox([&] { ShowMessageBox(owner, title, text); },
                 [&](QWidget* up) {
                     auto& box = static_cast<QMessageBox&>(*up);
                     look(box);
                     box.button(QMessageBox::Ok)->click();
                 },
                 "the message box", [](QWidget* box) { return qobject_cast<QMessageBox*>(box) && box->isVisible(); });
}

TEST(MessageBox, TitleTextAndOneOkAsDesigned)
{
    QWidget owner;
    owner.show();
    WhileShown(&owner, kTitle, "Salt & <b>pepper</b>", [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), kTitle);
        EXPECT_EQ(box.text(), "Salt & <b>pepper</b>");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButton(box.buttons().first()), QMessageBox::Ok);
        EXPECT_TRUE(box.isModal());
    });
}

TEST(MessageBox, WideEnoughForItsTitleAndWrapsALongAnswer)
{
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    // The title as a title bar may show it: in a bold font up to a third larger than the program's, beside an icon
    // and three buttons of about the bar's height each.
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPixelSize(QFontInfo(bold).pixelSize() * 4 / 3);
    const int titleBar = QFontMetrics(bold).horizontalAdvance(kTitle) + 4 * 24;
    const QRect screen = owner.screen()->availableGeometry();

    const QString longAnswer =
        QString("The border between Canada and the state of Washington, along the middle of the strait ").repeated(3);
    ASSERT_GE(longAnswer.size(), 200);
    struct Case {
        const char* name;
        QString text;
        bool wraps;
    };
    for (const Case& c : {Case{"a short answer", "Mekong", false}, Case{"a long answer", longAnswer, true}}) {
        SCOPED_TRACE(c.name);
        WhileShown(&owner, kTitle, c.text, [&](QMessageBox& box) {
            EXPECT_GE(box.width(), titleBar);
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.x() << "," << box.y() << " " << box.width();
            // Centred on the main window, as a box is.
            EXPECT_LE(qAbs(box.frameGeometry().center().x() - owner.frameGeometry().center().x()), 2);
            QLabel* label = nullptr;
            for (QLabel* candidate : box.findChildren<QLabel*>())
                if (candidate->text() == c.text)
                    label = candidate;
            ASSERT_NE(label, nullptr);
            const int lines = label->height() / label->fontMetrics().lineSpacing();
            EXPECT_EQ(lines > 1, c.wraps) << label->height();
            EXPECT_LE(label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, c.text).height(),
                      label->contentsRect().height());
        });
    }
}
}  // namespace
