// What assistive tools are told about the main window, read through QAccessible as a screen reader would: the status
// values as sentences, the question and the answers in full, the pots and the leprechaun, kept up to date as a game
// starts, is answered, ticks and ends. The peeking leprechaun can be pressed like a button.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QTimer>

namespace {
const QByteArray kQuestions = "Which metal is Au?\r\nGold\r\nSilver\r\nTin & lead\r\n\r\n"
                              "Which planet is red?\r\nMars\r\nVenus\r\nPluto\r\n\r\n";

class Accessibility : public Form1Fixture {
protected:
    void SetUp() override
    {
        dir.Write("mirel.qtn", kQuestions);
        clock.now = 36000.0;
        Launch();
    }

    QAccessibleInterface* Interface(Control control, int16_t index = 0) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(rig->form.ControlWidget(control, index));
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    QString Name(Control control, int16_t index = 0) const
    {
        QAccessibleInterface* iface = Interface(control, index);
        return iface ? iface->text(QAccessible::Name) : QString();
    }
    bool Hidden(Control control, int16_t index = 0) const
    {
        QAccessibleInterface* iface = Interface(control, index);
        return iface && iface->state().invisible;
    }
    // Clicks an answer on screen. The pause after a correct one waits for the clock, so the fake clock is moved on
    // while the pause lets events in.
    void Answer(bool correct)
    {
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [this] { clock.now += 0.5; });
        mover.start(20);
        for (int16_t i = 1; i <= 4; ++i) {
            const QString& shown = rig->game.AnswerShown(i);
            if (!shown.isEmpty() && (shown == rig->state.correctAnswer) == correct) {
                static_cast<QAbstractButton*>(rig->form.ControlWidget(Control::btnAnswer, i))->click();
                return;
            }
        }
        ADD_FAILURE() << "no such answer on screen";
    }
};

TEST_F(Accessibility, StatusBarBeforeTheFirstGame)
{
    EXPECT_EQ(Name(Control::lblTurnsLeft), "Turns left: 0");
    EXPECT_EQ(Name(Control::lblmin), "Time left: 0 minutes 0 seconds");
    EXPECT_EQ(Name(Control::lblsec), "Time left: 0 minutes 0 seconds");
    EXPECT_EQ(Name(Control::lblScore), "Score: 0");
    EXPECT_EQ(Name(Control::lblBonus), "Bonus: 0");
    EXPECT_EQ(Name(Control::btnBegin), "BEGIN NEW GAME");
    EXPECT_EQ(Name(Control::Command1), "Exit");
    EXPECT_EQ(Name(Control::Frame2), "Select the Best Answer");
    EXPECT_TRUE(Hidden(Control::Frame2));
}

TEST_F(Accessibility, PotsAndLeprechaunSayWhatTheyAre)
{
    EXPECT_EQ(Name(Control::Gold, 0), "Pot of gold 1");
    EXPECT_EQ(Name(Control::Gold, 2), "Pot of gold 3");
    EXPECT_EQ(Name(Control::Gold, 14), "Pot of gold 15");
    EXPECT_EQ(Interface(Control::Gold, 2)->role(), QAccessible::Graphic);
    EXPECT_EQ(Name(Control::lep2, 3), "The leprechaun peeks out from behind the right tree");
    QSet<QString> places;
    for (int16_t i = 0; i < 13; ++i) {
        const QString name = Name(Control::lep2, i);
        EXPECT_TRUE(name.startsWith("The leprechaun peeks")) << name.toStdString();
        places.insert(name);
        EXPECT_EQ(Interface(Control::lep2, i)->role(), QAccessible::Button);
    }
    EXPECT_EQ(places.size(), 13);  // every place is told apart
    EXPECT_EQ(Name(Control::Leprechaun), "The caught leprechaun dances on the meadow");
}

TEST_F(Accessibility, NamesFollowAGame)
{
    rig->game.btnBegin_Click();
    EXPECT_FALSE(Hidden(Control::Frame2));
    EXPECT_EQ(Name(Control::lblQuestion), rig->state.currentQuestion);  // without the blank line above it
    for (int16_t i = 1; i <= 3; ++i)
        EXPECT_EQ(Name(Control::btnAnswer, i), QStringLiteral("Answer %1: ").arg(i) + rig->game.AnswerShown(i));
    EXPECT_TRUE(Hidden(Control::btnAnswer, 4));
    QStringList answers;
    for (int16_t i = 1; i <= 3; ++i)
        answers << Name(Control::btnAnswer, i);
    EXPECT_TRUE(answers.join('|').contains(": Tin & lead"));  // the text as it is, "&" and all

    clock.now += 1.0;  // one second of the three minutes has gone
    rig->game.Timer1_Timer();
    EXPECT_EQ(Name(Control::lblmin), "Time left: 2 minutes 59 seconds");
    EXPECT_EQ(Name(Control::lblsec), "Time left: 2 minutes 59 seconds");
    EXPECT_EQ(Name(Control::lblTurnsLeft), "Turns left: 10");
    EXPECT_EQ(Name(Control::lblBonus), "Bonus: 8950");

    // A correct answer: the score, the first pot and the caught leprechaun; then the next question.
    const QString first = rig->state.currentQuestion;
    Answer(true);
    EXPECT_EQ(Name(Control::lblScore), "Score: 150");
    EXPECT_FALSE(Hidden(Control::Gold, 0));
    EXPECT_TRUE(Hidden(Control::Gold, 1));
    EXPECT_FALSE(Hidden(Control::Leprechaun));
    EXPECT_NE(Name(Control::lblQuestion), first);
    EXPECT_EQ(Name(Control::lblQuestion), rig->state.currentQuestion);

    // Ended from the options: the emptied labels say so.
    rig->game.mnuGameLength_Click();
    EXPECT_EQ(Name(Control::lblTurnsLeft), "Turns left: none");
    EXPECT_EQ(Name(Control::lblmin), "Time left: none");
    EXPECT_EQ(Name(Control::lblBonus), "Bonus: none");
    EXPECT_EQ(Name(Control::lblScore), "Score: " + QString::number(rig->state.score));  // with its bonus
    EXPECT_TRUE(Hidden(Control::Frame2));
}

TEST_F(Accessibility, TimeLeftInWords)
{
    struct Case {
        const char* minutes;
        const char* seconds;
        const char* name;
    };
    for (const Case& c :
         {Case{"2", "59", "Time left: 2 minutes 59 seconds"}, Case{"1", "1", "Time left: 1 minute 1 second"},
          Case{"0", "5", "Time left: 0 minutes 5 seconds"}, Case{"10", "0", "Time left: 10 minutes 0 seconds"},
          Case{"-1", "-1", "Time left: none"}, Case{"", "", "Time left: none"}}) {
        rig->form.SetCaption(Control::lblmin, 0, QLatin1String(c.minutes));
        rig->form.SetCaption(Control::lblsec, 0, QLatin1String(c.seconds));
        EXPECT_EQ(Name(Control::lblmin), c.name) << c.minutes << " " << c.seconds;
        EXPECT_EQ(Name(Control::lblsec), c.name);
    }
}

TEST_F(Accessibility, LongTextsAreNamedInFull)
{
    const QString longAnswer = QString("a very long answer ").repeated(60).trimmed();
    rig->form.SetCaption(Control::btnAnswer, 2, longAnswer);
    EXPECT_EQ(Name(Control::btnAnswer, 2), "Answer 2: " + longAnswer);
    rig->form.SetCaption(Control::lblQuestion, 0, "\r<b>Bold?</b> " + longAnswer);
    EXPECT_EQ(Name(Control::lblQuestion), "<b>Bold?</b> " + longAnswer);  // without the blank line above it
}

TEST_F(Accessibility, PressingThePeekingLeprechaunCatchesHim)
{
    rig->game.Timer1_Timer();  // the first tick shows him at one place
    int16_t peeking = -1;
    for (int16_t i = 0; i < 13; ++i)
        if (!Hidden(Control::lep2, i))
            peeking = i;
    ASSERT_GE(peeking, 0);
    const int16_t elsewhere = static_cast<int16_t>((peeking + 1) % 13);

    auto press = [this](int16_t i) {
        QAccessibleActionInterface* action = Interface(Control::lep2, i)->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
    };
    press(elsewhere);  // a place where he is not: nothing happens, as with a click there
    EXPECT_EQ(rig->state.leprechaunCaught, 0);
    press(peeking);
    EXPECT_EQ(rig->state.leprechaunCaught, 1);
    EXPECT_EQ(rig->state.score, 100);
    EXPECT_FALSE(Hidden(Control::Leprechaun));
    EXPECT_FALSE(Hidden(Control::Gold, 0));
    EXPECT_TRUE(Interface(Control::Gold, 0)->actionInterface() == nullptr ||
                Interface(Control::Gold, 0)->actionInterface()->actionNames().isEmpty());
}
}  // namespace
