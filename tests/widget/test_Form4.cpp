// The options window: its layout and captions, the preselection from the fields, a choice taking effect the moment
// it is made, one window at most, and what opening it does to a running game.

#include "engine/GameState.h"
#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/dialogs/Form4.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Tests the options window alone, over a bare owner and a GameState, and then inside the main
// window. Clicks on its radio buttons write turnsPerGame and gameLength straight into the state,
// so the tests compare buttons and fields without pressing "OK" first. Qt deletes a closed window
// later, through a posted event; this helper delivers the pending deletions at once, and a test
// must call it after closing and before it checks that a window is gone. The tests in the main
// window add a watcher that closes unexpected modal boxes.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Members are destroyed in reverse order, so the slot goes before the owner and the state that its
// window works with.
class Form4Test : public ::testing::Test {
protected:
    GameState st;
    QWidget owner;
    // Remembers the open window, which is how a second opening finds it again instead of making
    // another.
    WindowSlot<Form4> options;

    void SetUp() override
    {
        st.gameTitle = "Quillimor by Vellmar";
        // Ten pots and 180 seconds preselect Option2 and Option5.
        st.turnsPerGame = 10;
        st.gameLength = 180;
        owner.setGeometry(50, 60, 400, 300);
        owner.show();
    }
    void TearDown() override
    {
        // Close just posts the deletion; the next call carries it out while owner and st still
        // exist.
        options.Close();
        DeleteClosedWindows();
    }
    QDialog* Open()
    {
        OpenOptionsWindow(options, &owner, st);
        return Window();
    }
    // The open window; a closed one waits for Qt to delete it and no longer counts.
    QDialog* Window() const
    {
        for (QDialog* window : owner.findChildren<QDialog*>("Form4"))
            if (window->isVisible())
                return window;
        return nullptr;
    }
    // Needs a visible window, since the result of Window() is used unchecked. i runs from 1 to 7.
    QRadioButton* Option(int i) const { return Window()->findChild<QRadioButton*>(QString("Option%1").arg(i)); }
    // Captions of the checked buttons in the order of their numbers, so the pots come before the
    // length. The list is empty when no button matches the fields. The leading space in a caption
    // such as " 3 minutes" belongs to it.
    QStringList Checked() const
    {
        QStringList names;
        for (int i = 1; i <= 7; ++i)
            if (Option(i)->isChecked())
                names << Option(i)->text();
        return names;
    }
};

TEST_F(Form4Test, LayoutAsDesigned)
{
    QDialog* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Quillimor by Vellmar--Options");
    EXPECT_EQ(window->size(), QSize(305, 172));
    // The sizable frame with its title, window menu, minimise, maximise and close boxes.
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(window->windowFlags().testFlag(hint)) << hint;
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(window->isModal());

    // The parent matters as much as the place: radio buttons with the same parent exclude one
    // another, so Option1 to Option3 and Option4 to Option7 form two separate choices.
    struct Place {
        const char* name;
        const char* parent;
        const char* caption;
        QRect rect;
    };
    for (const Place& p : {Place{"Frame1", "Form4", "Number of Pots of Gold", {8, 8, 137, 121}},
                           Place{"Frame2", "Form4", "Length of Game", {168, 8, 129, 121}},
                           Place{"Option1", "Frame1", " 5 pots of gold", {16, 24, 105, 17}},
                           Place{"Option2", "Frame1", "10 pots of gold", {16, 56, 115, 17}},
                           Place{"Option3", "Frame1", "15 pots of gold", {16, 87, 111, 17}},
                           Place{"Option4", "Frame2", " 1 minute", {8, 24, 105, 17}},
                           Place{"Option5", "Frame2", " 3 minutes", {8, 48, 97, 17}},
                           Place{"Option6", "Frame2", " 5 minutes", {8, 72, 105, 17}},
                           Place{"Option7", "Frame2", "10 minutes", {8, 96, 97, 17}},
                           Place{"Command1", "Form4", "OK", {112, 136, 73, 25}}}) {
        QWidget* widget = window->findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), p.parent) << p.name;
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
        // Splits the entries in two: a group box has a title, and the others must be buttons, or
        // the cast below would be wrong.
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            EXPECT_EQ(box->title(), p.caption);
        else
            EXPECT_EQ(static_cast<QAbstractButton*>(widget)->text(), p.caption) << p.name;
    }
    auto* ok = window->findChild<QPushButton*>("Command1");
    EXPECT_FALSE(ok->isDefault());
    // In a dialog a push button is autoDefault unless told otherwise, and Enter would then press
    // "OK".
    EXPECT_FALSE(ok->autoDefault());
}

TEST_F(Form4Test, TabOrderStartsOnOk)
{
    QDialog* window = Open();
    QStringList order;
    // The focus chain is a ring, so the walk ends when it is back at the window. Widgets without
    // an object name are left out.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (!w->objectName().isEmpty())
            order << w->objectName();
    EXPECT_EQ(order, QStringList({"Frame1", "Frame2", "Command1", "Option1", "Option2", "Option3", "Option4",
                                  "Option5", "Option6", "Option7"}));
    // The frames come first in the chain but take no focus themselves, so the focus starts on
    // "OK".
    EXPECT_EQ(window->focusWidget(), window->findChild<QWidget*>("Command1"));
}

TEST_F(Form4Test, OpensCentredOnItsOwner)
{
    QDialog* window = Open();
    const QPoint offset = window->frameGeometry().center() - owner.frameGeometry().center();
    // Allows two pixels in sum over both axes, as centres are rounded to whole pixels.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(Form4Test, PreselectsFromTheFieldsWithoutWritingThem)
{
    struct Case {
        int16_t turns, length;
        QStringList checked;
    };
    // Lengths are in seconds: 60 is " 1 minute" and 600 is "10 minutes". 7 and 90 match no button,
    // so nothing is checked, and 15 with 45 checks the pots alone.
    for (const Case& c : {Case{10, 180, {"10 pots of gold", " 3 minutes"}}, Case{5, 60, {" 5 pots of gold", " 1 minute"}},
                          Case{15, 600, {"15 pots of gold", "10 minutes"}}, Case{10, 300, {"10 pots of gold", " 5 minutes"}},
                          Case{7, 90, {}}, Case{15, 45, {"15 pots of gold"}}}) {
        st.turnsPerGame = c.turns;
        st.gameLength = c.length;
        Open();
        EXPECT_EQ(Checked(), c.checked) << c.turns << " " << c.length;
        EXPECT_EQ(st.turnsPerGame, c.turns);
        EXPECT_EQ(st.gameLength, c.length);
        // Reselecting an open window from other values also clears what no longer matches.
        st.turnsPerGame = 7;
        st.gameLength = 90;
        Open();
        // Qt does not let the checked button of an exclusive group be unchecked by a plain
        // setChecked(false), so reaching an empty choice takes more than that in the window.
        EXPECT_EQ(Checked(), QStringList());
        // Without closing here, the next case would reselect in the open window instead of testing
        // a new one.
        options.Close();
        DeleteClosedWindows();
    }
}

TEST_F(Form4Test, AChoiceTakesEffectAtOnce)
{
    struct Case {
        int option;
        int16_t turns, length;
    };
    // Each case starts from 10 and 180 and may change one field at most: Option3 gives 15 and 180,
    // Option6 gives 10 and 300. Option2 and Option5 are already checked, and clicking them must
    // change nothing.
    for (const Case& c : {Case{1, 5, 180}, Case{2, 10, 180}, Case{3, 15, 180}, Case{4, 10, 60}, Case{5, 10, 180},
                          Case{6, 10, 300}, Case{7, 10, 600}}) {
        st.turnsPerGame = 10;
        st.gameLength = 180;
        Open();
        Option(c.option)->click();
        EXPECT_EQ(st.turnsPerGame, c.turns) << "Option" << c.option;
        EXPECT_EQ(st.gameLength, c.length) << "Option" << c.option;
        options.Close();
        DeleteClosedWindows();
    }
}

TEST_F(Form4Test, FifteenPotsStayAfterTheCloseBox)
{
    Open();
    Option(3)->click();
    EXPECT_EQ(st.turnsPerGame, 15);
    // A QPointer turns null when its window is deleted; a plain pointer would dangle and could not
    // be tested.
    QPointer<QDialog> window = Window();
    window->close();  // the close box, no "OK"
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(st.turnsPerGame, 15);
    EXPECT_EQ(st.gameLength, 180);
    Open();
    EXPECT_EQ(Checked(), QStringList({"15 pots of gold", " 3 minutes"}));
}

TEST_F(Form4Test, ArrowKeysChooseToo)
{
    Open();
    Window()->activateWindow();
    // Lets the activation take effect; a button in an inactive window does not get the focus that
    // the assertion below requires.
    QCoreApplication::processEvents();
    Option(5)->setFocus();
    ASSERT_TRUE(Option(5)->hasFocus());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Down moves from Option5 to Option6 and checks it, which writes 300 seconds as a click would.
    QApplication::sendEvent(Option(5), &down);
    EXPECT_TRUE(Option(6)->isChecked());
    EXPECT_EQ(st.gameLength, 300);
    EXPECT_EQ(st.turnsPerGame, 10);  // the other frame is its own group
    EXPECT_TRUE(Option(2)->isChecked());
}

// "OK" is neither default nor cancel button: Enter leaves the window open; Esc closes it as the close box does, and
// the choice made stays.
TEST_F(Form4Test, EnterLeavesItOpenAndEscapeClosesIt)
{
    Open();
    // Two different keys for Qt: Return on the main block and Enter on the keypad.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Window()->focusWidget(), &press);  // the focus is on "OK"
        DeleteClosedWindows();
        // Had the key closed the window, Window() would be null here, and the next round would use
        // it.
        ASSERT_NE(Window(), nullptr) << key;
        EXPECT_TRUE(Window()->isVisible()) << key;
    }
    Option(3)->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The button has no use for Escape, so the key passes on to its parent, the dialog, which
    // closes.
    QApplication::sendEvent(Window()->focusWidget(), &escape);
    DeleteClosedWindows();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(st.turnsPerGame, 15);
}

TEST_F(Form4Test, OneWindowAtMostAndEveryOpeningAfterOkStartsAfresh)
{
    QDialog* first = Open();
    // A mark on the window: loading it again would put the proper title back.
    first->setWindowTitle("changed");
    st.gameTitle = "Another title";
    EXPECT_EQ(Open(), first);  // Form_Load does not run again
    EXPECT_EQ(first->windowTitle(), "changed");
    EXPECT_EQ(owner.findChildren<QDialog*>("Form4").size(), 1);

    QPointer<QDialog> old = first;
    first->findChild<QPushButton*>("Command1")->click();
    // A new opening right after "OK" must not find the closed window, even before Qt has deleted it.
    QDialog* second = Open();
    // The first window has not been deleted yet, so its address cannot have been reused and a
    // different pointer proves a new window.
    EXPECT_NE(second, old.data());
    // The new title shows that the window was loaded again and took the title now in the state.
    EXPECT_EQ(second->windowTitle(), "Another title--Options");
    DeleteClosedWindows();
    EXPECT_TRUE(old.isNull());
    // findChildren also counts closed windows until they are deleted, so this check has to follow
    // DeleteClosedWindows.
    EXPECT_EQ(owner.findChildren<QDialog*>("Form4").size(), 1);
}

TEST_F(Form4Test, CloseClosesOnlyWhatIsOpen)
{
    options.Close();  // nothing open: nothing happens
    QPointer<QDialog> window = Open();
    options.Close();
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
}

// Closes every modal box that opens and keeps its title, so that a box that should not appear fails the test
// instead of blocking it.
class ModalWatch {
public:
    ModalWatch()
    {
        // A modal box runs an event loop of its own, in which this timer still fires; that is how
        // a box that blocks the test can be closed.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Noted before the close, after which the window may no longer exist.
                titles << modal->windowTitle();
                modal->close();
            }
        });
        timer_.start(10);
    }
    QStringList titles;

private:
    QTimer timer_;
};

class Form4InGame : public Form1Fixture {
protected:
    ModalWatch modals;

    void SetUp() override
    {
        dir.Write("mirel.qtn", QuestionFile(NumberedBank(6)));
        // The fake clock stands at this time unless a test moves it, so no playing time is used
        // up.
        clock.now = 1000.0;
        Launch();
    }
    GameState& St() { return rig->state; }
    void Begin() { rig->form.findChild<QPushButton*>("btnBegin")->click(); }
    QDialog* Options() const { return rig->form.findChild<QDialog*>("Form4"); }
};

TEST_F(Form4InGame, OpeningItEndsTheGameWithoutAPrompt)
{
    Begin();
    ASSERT_EQ(St().clockRunning, 1);
    // Good enough for the table, had the game ended normally.
    St().correctCount = 6;
    St().score = 20000;
    St().timeBonus = 0;
    rig->form.findChild<QAction*>("mnuGameLength")->trigger();
    EXPECT_EQ(St().clockRunning, 0);
    EXPECT_EQ(St().highScoreCheck, 0);
    ASSERT_NE(Options(), nullptr);
    EXPECT_TRUE(Options()->isVisible());
    EXPECT_EQ(Options()->windowTitle(), "Quillimor by Vellmar--Options");
    EXPECT_FALSE(rig->form.ControlWidget(Control::Frame2)->isVisible());
    EXPECT_TRUE(rig->form.ControlWidget(Control::btnBegin)->isVisible());
    // No modal box was seen by the watcher; the next line rules out one that is still open.
    EXPECT_EQ(modals.titles, QStringList());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Form4InGame, FormLoadHidesTheQuestionFrame)
{
    Begin();
    ASSERT_TRUE(rig->form.ControlWidget(Control::Frame2)->isVisible());
    rig->form.OpenOptions();
    EXPECT_FALSE(rig->form.ControlWidget(Control::Frame2)->isVisible());
    // Opened again while it is open, the window is not made again, so the frame stays as it is.
    rig->form.ControlWidget(Control::Frame2)->show();
    // The frame was shown by hand just before, so a second load would be noticed by its hiding the
    // frame again.
    rig->form.OpenOptions();
    EXPECT_TRUE(rig->form.ControlWidget(Control::Frame2)->isVisible());
}

TEST_F(Form4InGame, AGameStartedWhileItIsOpenFollowsTheChoices)
{
    // Opened before the game begins, because opening the window during a game would end it.
    rig->form.findChild<QAction*>("mnuGameLength")->trigger();
    ASSERT_NE(Options(), nullptr);
    Begin();
    ASSERT_EQ(St().clockRunning, 1);
    const int32_t endTime = St().endTime;
    Options()->findChild<QRadioButton*>("Option3")->click();  // 15 pots of gold
    Options()->findChild<QRadioButton*>("Option4")->click();  //  1 minute
    // Called directly instead of waiting a second for the timer. This tick brings the new number
    // of pots to the label: 15, with none used yet.
    rig->game.Timer1_Timer();
    EXPECT_EQ(rig->form.findChild<QLabel*>("lblTurnsLeft")->text(), "15");
    EXPECT_EQ(St().endTime, endTime);  // fixed when the game started
    // 500 for each of the 180 seconds the game started with, 90000 in all; had the new length
    // counted, 60 seconds would give 30000.
    EXPECT_EQ(St().timeBonus, 180 * 500);
    EXPECT_EQ(St().clockRunning, 1);
    EXPECT_TRUE(Options()->isVisible());
}

TEST_F(Form4InGame, ExitClosesIt)
{
    rig->form.findChild<QAction*>("mnuGameLength")->trigger();
    // Held in a QPointer, so that after Exit and the pending deletion it shows that the window is
    // really gone and not just hidden.
    QPointer<QDialog> window = Options();
    rig->form.findChild<QAction*>("mnuExit")->trigger();
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
}
}  // namespace
