// Playing by keyboard: keys 1 to 4 press the visible answer buttons exactly as a click does and nothing else; Tab
// and Space reach the buttons; the menus open by their access keys, and the key H that "&High Scores" and "&Help"
// share moves between the two instead of running the command by surprise.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"
#include "ui/dialogs/Form6.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <array>

// The window system's entry for key events, exported by Qt GUI (Qt Test sends its keys through it as well): a key
// sent this way meets shortcuts, access keys, modal windows and the focus exactly like one the player types.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {
// Two records of three answers each, so btnAnswer(4) is always hidden.
const QByteArray kQuestions = "Which metal is Au?\r\nGold\r\nSilver\r\nTin\r\n\r\n"
                              "Which planet is red?\r\nMars\r\nVenus\r\nPluto\r\n\r\n";

// The pause after a correct answer waits on the clock; here it runs in real time, as in the game.
class SteadyClock final : public TimeSource {
public:
    SteadyClock() { elapsed_.start(); }
    double TimeOfDay() override { return 36000.0 + static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer elapsed_;
};

class Keyboard : public Form1Fixture {
protected:
    SteadyClock steady;
    std::array<int, 5> clicks{};  // clicks per answer button, 1..4
    int scores = 0, help = 0;

    void SetUp() override
    {
        dir.Write("mirel.qtn", kQuestions);
        Launch(steady);
        for (int16_t i = 1; i <= 4; ++i)
            QObject::connect(Button(i), &QPushButton::clicked, [this, i] { ++clicks[static_cast<size_t>(i)]; });
        QObject::connect(Action("mnuScores"), &QAction::triggered, [this] { ++scores; });
        QObject::connect(Action("mnuMirelHelp"), &QAction::triggered, [this] { ++help; });
        rig->form.activateWindow();
        WaitFor([this] { return QApplication::activeWindow() == &rig->form; }, "the main window to become active");
        ASSERT_EQ(QApplication::activeWindow(), &rig->form);
    }
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    AnswerButton* Button(int16_t i) const
    {
        return static_cast<AnswerButton*>(rig->form.ControlWidget(Control::btnAnswer, i));
    }
    QAction* Action(const char* name) const { return rig->form.findChild<QAction*>(QLatin1String(name)); }
    QMenu* Menu(const char* name) const { return rig->form.findChild<QMenu*>(QLatin1String(name)); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString(),
             bool autoRepeat = false)
    {
        QWindow* window = rig->form.windowHandle();
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, autoRepeat);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, autoRepeat);
        QApplication::processEvents();
    }
    void Digit(int16_t n, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Key(Qt::Key(Qt::Key_0 + n), modifiers, QString::number(n));
    }
    // As typed: Alt goes down on its own first and comes up last.
    void AltKey(Qt::Key key, const char* letter)
    {
        qt_handleKeyEvent(rig->form.windowHandle(), QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        QApplication::processEvents();
        Key(key, Qt::AltModifier, QLatin1String(letter));
        qt_handleKeyEvent(rig->form.windowHandle(), QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QApplication::processEvents();
    }

    int16_t Position(bool correct) const
    {
        for (int16_t i = 1; i <= 3; ++i)
            if ((rig->game.AnswerShown(i) == rig->state.correctAnswer) == correct)
                return i;
        return 0;
    }
    int TotalClicks() const { return clicks[1] + clicks[2] + clicks[3] + clicks[4]; }

    // The wrong-answer box is modal: open() shows it, and it is closed once it is up, after running `during` while
    // it is open.
    void WithTheBox(const std::function<void()>& open, const std::function<void()>& during)
    {
        WithModalBox(open,
                     [during](QWidget* box) {
                         during();
                         box->close();
                     },
                     "the wrong-answer box");
    }
};

TEST_F(Keyboard, DigitsDoNothingWhileNoQuestionIsOnScreen)
{
    for (int16_t n = 1; n <= 4; ++n)
        Digit(n);
    EXPECT_EQ(TotalClicks(), 0);
    EXPECT_EQ(rig->state.clockRunning, 0);
}

TEST_F(Keyboard, DigitPressesTheVisibleButtonLikeAClick)
{
    rig->game.btnBegin_Click();
    ASSERT_TRUE(Button(1)->isVisible());
    ASSERT_FALSE(Button(4)->isVisible());

    Digit(4);  // the hidden button's key
    EXPECT_EQ(TotalClicks(), 0);
    const int16_t right = Position(true);
    QWindow* window = rig->form.windowHandle();
    const QString text = QString::number(right);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_0 + right, Qt::NoModifier, text);
    QApplication::processEvents();
    // The key is still held when the next question comes up: its repeats answer nothing.
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_0 + right, Qt::NoModifier, text, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_0 + right, Qt::NoModifier, text);
    QApplication::processEvents();
    EXPECT_EQ(TotalClicks(), 1);
    EXPECT_EQ(clicks[static_cast<size_t>(right)], 1);
    // What a click does: the turn, the points, the first pot, and after the pause the next question.
    EXPECT_EQ(rig->state.turnsUsed, 1);
    EXPECT_EQ(rig->state.score, 150);
    EXPECT_TRUE(rig->form.ControlWidget(Control::Gold, 0)->isVisible());
    EXPECT_TRUE(Button(1)->isVisible());
    EXPECT_EQ(rig->state.currentQuestion, "Which planet is red?");
}

TEST_F(Keyboard, WrongAnswerByKeypadAndNoKeyGetsThroughTheBox)
{
    rig->game.btnBegin_Click();
    const int16_t wrong = Position(false);
    ASSERT_GT(wrong, 0);
    int blocked = -1;
    WithTheBox([&] { Digit(wrong, Qt::KeypadModifier); },  // the keypad's digits count too
               [this, &blocked] {
                   const int before = TotalClicks();
                   for (int16_t n = 1; n <= 3; ++n)
                       Digit(n);
                   blocked = TotalClicks() - before;
               });
    EXPECT_EQ(blocked, 0);
    EXPECT_EQ(clicks[static_cast<size_t>(wrong)], 1);
    EXPECT_EQ(rig->state.turnsUsed, 1);
    EXPECT_EQ(rig->state.questionFresh, 0);  // the same question again
    EXPECT_TRUE(Button(1)->isVisible());
    EXPECT_FALSE(Button(4)->isVisible());
    // The box has gone and the keyboard is the main window's again, though no window manager gave it back: the
    // keys work on the question.
    EXPECT_EQ(QApplication::activeWindow(), &rig->form);
    const int16_t right = Position(true);
    Digit(right);
    EXPECT_EQ(clicks[static_cast<size_t>(right)], 1);
}

TEST_F(Keyboard, DigitsPressTheButtonsWhereverLongTextsMovedThem)
{
    rig->game.btnBegin_Click();
    const QRect designed = Button(3)->geometry();
    const QString longer = QString("a wrong answer that runs on and on ").repeated(5);
    rig->form.SetCaption(Control::btnAnswer, 1, longer);
    rig->form.SetCaption(Control::btnAnswer, 2, longer);
    ASSERT_GT(Button(3)->geometry().top(), designed.top());
    Digit(3);
    EXPECT_EQ(clicks[3], 1);
    EXPECT_EQ(TotalClicks(), 1);
}

TEST_F(Keyboard, TabAndSpaceReachTheAnswerButtons)
{
    rig->game.btnBegin_Click();
    // During a question "BEGIN NEW GAME" is hidden and "Exit" disabled: Tab goes round the visible answers only.
    QList<QWidget*> reached;
    for (int n = 0; n < 6; ++n) {
        Key(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    for (QWidget* widget : reached)
        EXPECT_TRUE(widget == Button(1) || widget == Button(2) || widget == Button(3))
            << (widget ? widget->objectName().toStdString() : "no focus");
    EXPECT_TRUE(reached.contains(Button(1)) && reached.contains(Button(2)) && reached.contains(Button(3)));

    for (int tabs = 0; QApplication::focusWidget() != Button(Position(true)); ++tabs) {
        ASSERT_LT(tabs, 10) << "Tab never reached the right answer";
        Key(Qt::Key_Tab);
    }
    Key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(TotalClicks(), 1);
    EXPECT_EQ(rig->state.score, 150);
}

TEST_F(Keyboard, MenusOpenByTheirAccessKeys)
{
    AltKey(Qt::Key_F, "f");
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("mnuFiles"));
    QApplication::activePopupWidget()->close();
    AltKey(Qt::Key_O, "o");
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("mnuOptions"));
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(scores + help, 0);
}

TEST_F(Keyboard, SharedAccessKeyMovesBetweenHighScoresAndHelp)
{
    QMenuBar* bar = rig->form.menuBar();
    QWidget* focusBefore = rig->form.focusWidget();

    AltKey(Qt::Key_H, "h");  // highlights the command, runs nothing
    EXPECT_EQ(bar->activeAction(), Action("mnuScores"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(scores, 0);

    AltKey(Qt::Key_H, "h");  // opens the Help menu
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("mnuHelp"));
    EXPECT_EQ(scores, 0);

    AltKey(Qt::Key_H, "h");  // from the open menu back to the command
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), Action("mnuScores"));
    EXPECT_EQ(scores + help, 0);

    Key(Qt::Key_Return);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
    EXPECT_EQ(rig->form.focusWidget(), focusBefore);  // the main window's keyboard is back where it was
    rig->form.CloseSecondaryWindows();
}

TEST_F(Keyboard, EscapeLetsTheHighlightedCommandGo)
{
    QMenuBar* bar = rig->form.menuBar();
    AltKey(Qt::Key_H, "h");
    ASSERT_EQ(bar->activeAction(), Action("mnuScores"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_FALSE(bar->hasFocus());
    EXPECT_EQ(scores, 0);
    // The bar is at rest again: passing the mouse over a menu title does not open it.
    const QPoint overFiles = bar->actionGeometry(Menu("mnuFiles")->menuAction()).center();
    QMouseEvent move(QEvent::MouseMove, overFiles, bar->mapToGlobal(overFiles), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Keyboard, InsideTheHelpMenuItsOwnKeysStillWork)
{
    AltKey(Qt::Key_H, "h");
    AltKey(Qt::Key_H, "h");
    ASSERT_EQ(QApplication::activePopupWidget(), Menu("mnuHelp"));
    Key(Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));  // "&Help" in the menu
    EXPECT_EQ(help, 1);
    EXPECT_EQ(scores, 0);
}
}  // namespace
