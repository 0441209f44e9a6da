// The modal input box of the name prompt: the prompt as plain text on two lines, the initial text, what OK, Cancel
// and the close box give back, and events that go on while it is open.

#include "support/ModalBoxes.h"
#include "support/QtPrinters.h"
#include "ui/dialogs/InputBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
// Runs the box and acts on it once it is up.
QString RunBox(const QString& prompt, const QString& initial, std::function<void(QDialog&)> act)
{
    // The owner and the result live in this frame, which outlasts the box: the first callback
    // blocks in ShowInputBox until the box closes, and only then is `typed` assigned. So `act` has
    // to close the box or set up something that will. The cast to QDialog relies on the last
    // callback, which accepts nothing but a QDialog.
    QWidget owner;
    owner.show();
    QString typed;
    WithModalBox([&] { typed = ShowInputBox(&owner, QStringLiteral("High Score"), prompt, initial); },
                 [&](QWidget* box) { act(static_cast<QDialog&>(*box)); }, "the input box",
                 [](QWidget* box) { return qobject_cast<QDialog*>(box) != nullptr; });
    return typed;
}

QPushButton* Button(QDialog& box, QDialogButtonBox::StandardButton which)
{
    return box.findChild<QDialogButtonBox*>()->button(which);
}

TEST(InputBox, ShowsThePromptAsPlainTextOnTwoLines)
{
    // Tags, an entity, a lone ampersand and a double space would each look different if the label
    // read the prompt as rich text; the carriage return is the line break under test.
    const QString prompt =
        QStringLiteral("Your score of  1650 adds your name to the high score list\rEnter your name: <b>&amp;</b> &x");
    QString title, shown, initial;
    // Starts at values the test does not expect, so the checks below fail if the callback never
    // runs.
    Qt::TextFormat format = Qt::RichText;
    bool modal = false;
    RunBox(prompt, QStringLiteral("start"), [&](QDialog& box) {
        title = box.windowTitle();
        modal = box.isModal();
        auto* label = box.findChild<QLabel*>(QStringLiteral("Prompt"));
        shown = label->text();
        format = label->textFormat();
        initial = box.findChild<QLineEdit*>()->text();
        EXPECT_EQ(Button(box, QDialogButtonBox::Ok)->text(), "OK");
        EXPECT_EQ(Button(box, QDialogButtonBox::Cancel)->text(), "Cancel");
        box.reject();
    });
    EXPECT_EQ(title, "High Score");
    EXPECT_TRUE(modal);
    // Only the line break differs from what was passed in: \r has become \n.
    EXPECT_EQ(shown,
              "Your score of  1650 adds your name to the high score list\nEnter your name: <b>&amp;</b> &x");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(initial, "start");
}

TEST(InputBox, OkGivesTheTextAsTypedEveryOtherWayOutGivesNothing)
{
    struct Way {
        const char* name;
        std::function<void(QDialog&)> leave;
        QString result;
    };
    // Outer spaces and markup show that the result is neither trimmed nor escaped.
    const QString typed = QStringLiteral("  Ann & <i>Bob</i>  ");
    const auto type = [&](QDialog& box) { box.findChild<QLineEdit*>()->setText(typed); };
    // The cancelling ways type first, so their empty result proves that text was dropped. OK with
    // nothing typed gives the same empty string, so a caller comparing text cannot tell it from
    // Cancel.
    for (const Way& way : {
             Way{"OK", [&](QDialog& box) { type(box); Button(box, QDialogButtonBox::Ok)->click(); }, typed},
             Way{"Enter",
                 [&](QDialog& box) {
                     type(box);
                     // Goes to the line edit, as a typed key would; the dialog's default button
                     // has to answer it.
                     QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                     QApplication::sendEvent(box.findChild<QLineEdit*>(), &enter);
                 },
                 typed},
             Way{"Cancel", [&](QDialog& box) { type(box); Button(box, QDialogButtonBox::Cancel)->click(); }, ""},
             Way{"Escape",
                 [&](QDialog& box) {
                     type(box);
                     QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                     QApplication::sendEvent(&box, &escape);
                 },
                 ""},
             Way{"CloseBox", [&](QDialog& box) { type(box); box.close(); }, ""},
             Way{"OkWithNothingTyped", [&](QDialog& box) { Button(box, QDialogButtonBox::Ok)->click(); }, ""},
         }) {
        EXPECT_EQ(RunBox(QStringLiteral("Enter your name:"), QString(), way.leave), way.result) << way.name;
    }
}

TEST(InputBox, TimersGoOnWhileItIsOpen)
{
    // The game's clock ticks through the prompt; here the third tick closes it.
    int ticks = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Equality, so that the box is accepted once even if the timer fires again.
        if (++ticks == 3)
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->accept();
    });
    // The callback starts the timer and returns with the box still open, so RunBox ends only
    // through the third tick, some 30 ms later. Were timers held up by the box, it would not close
    // this way.
    RunBox(QStringLiteral("Enter your name:"), QString(), [&](QDialog&) { tick.start(); });
    EXPECT_EQ(ticks, 3);
}
}  // namespace
