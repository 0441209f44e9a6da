// A game played on the real main window: what "BEGIN NEW GAME" puts on screen, the wrong-answer box, the places
// and sizes of the pots and the leprechaun, long texts that must stay readable, and a pause that waits in the event
// loop instead of spinning.

#include "support/Bank.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/ModalBoxes.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {
// The time of day carried on by a monotonic clock from a chosen start, counting how often it is read.
class RunningClock final : public TimeSource {
public:
    explicit RunningClock(double start) : start_(start) { elapsed_.start(); }
    double TimeOfDay() override
    {
        ++reads;
        return start_ + static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    }
    int reads = 0;

private:
    double start_;
    QElapsedTimer elapsed_;
};

class GamePlay : public Form1Fixture {
protected:
    // The bank is read from the working directory at start-up; 0.999 draws the pool's last record and leaves the
    // answers in file order, so the correct answer is on the first button.
    void Start(const QByteArray& questions, TimeSource& time)
    {
        dir.Write("mirel.qtn", questions);
        random.fallback = 0.999;
        Launch(time);
    }
    void Start(const QByteArray& questions) { Start(questions, clock); }
    QWidget* Widget(Control c, int16_t i = 0) const { return rig->form.ControlWidget(c, i); }
    AnswerButton* Answer(int16_t i) const { return static_cast<AnswerButton*>(Widget(Control::btnAnswer, i)); }
    QLabel* Label(Control c) const { return static_cast<QLabel*>(Widget(c)); }
    void Begin() const { static_cast<QPushButton*>(Widget(Control::btnBegin))->click(); }
};

TEST_F(GamePlay, BeginShowsTheQuestionFrameWithTheFilledAnswers)
{
    Start(QuestionFile({{"Which planet is the red one?", "Mars", "Venus", "", "Jupiter"}}));
    Begin();
    EXPECT_FALSE(Widget(Control::btnBegin)->isVisible());
    EXPECT_TRUE(Widget(Control::lblMessage)->isVisible());
    EXPECT_EQ(Label(Control::lblMessage)->text(), "Select the best answer.");
    EXPECT_FALSE(Widget(Control::Command1)->isEnabled());
    EXPECT_TRUE(Widget(Control::Frame2)->isVisible());
    EXPECT_TRUE(Widget(Control::lblQuestion)->isVisible());
    EXPECT_EQ(Label(Control::lblQuestion)->text(), "\nWhich planet is the red one?");
    const char* captions[] = {nullptr, "Mars", "Venus", nullptr, "Jupiter"};
    for (int16_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(Answer(i)->isVisible(), captions[i] != nullptr) << i;
        if (captions[i]) {
            EXPECT_EQ(Answer(i)->Caption(), captions[i]) << i;
        }
    }
    // The frame covers what lies under it: pots 7 and 9 and one peeking place entirely.
    QWidget* scene = rig->form.centralWidget();
    for (auto [control, index] : {std::pair{Control::Gold, 6}, {Control::Gold, 8}, {Control::lep2, 3}}) {
        QWidget* picture = Widget(control, static_cast<int16_t>(index));
        picture->show();
        for (QPoint corner : {picture->geometry().topLeft(), picture->geometry().bottomRight()}) {
            QWidget* top = scene->childAt(corner);
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(top == Widget(Control::Frame2) || Widget(Control::Frame2)->isAncestorOf(top))
                << picture->objectName().toStdString();
        }
    }
}

TEST_F(GamePlay, TheWrongAnswerBoxShowsTheCorrectAnswerAsPlainText)
{
    Start(QuestionFile({{"Which spice goes with salt?", "Salt & <b>pepper</b>", "Sugar", "Flour", "Rice"}}));
    Begin();
    rig->game.AwardPot();  // a pot to lose
    ASSERT_TRUE(Widget(Control::Gold, 0)->isVisible());

    QString title, text;
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    bool potsWhileOpen = false;
    WithModalBox([&] { Answer(3)->click(); },
                 [&](QWidget* up) {
                     auto* box = static_cast<QMessageBox*>(up);
                     title = box->windowTitle();
                     text = box->text();
                     format = box->textFormat();
                     icon = box->icon();
                     for (QAbstractButton* b : box->buttons())
                         buttons << (box->standardButton(b) == QMessageBox::Ok ? "Ok" : b->text());
                     potsWhileOpen = Widget(Control::Gold, 0)->isVisible();
                     box->button(QMessageBox::Ok)->click();
                 },
                 "the wrong-answer box", [](QWidget* box) { return qobject_cast<QMessageBox*>(box) != nullptr; });

    EXPECT_EQ(title, "WRONG!  The correct answer is:");
    EXPECT_EQ(text, "Salt & <b>pepper</b>");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QStringList({"Ok"}));
    EXPECT_TRUE(potsWhileOpen);
    // Closed: the pots are gone and the same question is asked again.
    EXPECT_FALSE(Widget(Control::Gold, 0)->isVisible());
    EXPECT_FALSE(Widget(Control::Leprechaun)->isVisible());
    EXPECT_TRUE(Widget(Control::Frame2)->isVisible());
    EXPECT_TRUE(Widget(Control::lblQuestion)->isVisible());
    EXPECT_EQ(rig->state.turnsUsed, 1);
    EXPECT_EQ(rig->state.questionFresh, 0);
}

TEST_F(GamePlay, PotsAndPeekingPlacesWhereDesigned)
{
    Start(QuestionFile({{"A question for the pictures?", "yes", "no", "", ""}}));
    const QRect pots[15] = {{242, 400, 162, 105}, {284, 316, 87, 65}, {687, 295, 98, 96},  {24, 264, 60, 43},
                            {280, 256, 78, 59},   {504, 212, 54, 53}, {339, 216, 54, 29},  {197, 313, 81, 61},
                            {407, 202, 64, 44},   {261, 220, 60, 37}, {368, 264, 81, 73},  {90, 304, 90, 67},
                            {19, 315, 68, 51},    {168, 375, 103, 72}, {23, 376, 132, 109}};
    const QRect places[13] = {{117, 119, 52, 65}, {173, 240, 63, 40}, {23, 165, 34, 64},  {537, 144, 51, 71},
                              {761, 149, 34, 64}, {27, 529, 63, 40},  {-21, 138, 52, 65}, {742, 224, 63, 40},
                              {565, 527, 76, 43}, {136, 514, 103, 41}, {8, 525, 103, 41}, {398, 512, 103, 41},
                              {653, 436, 200, 150}};
    for (int16_t k = 0; k < 15; ++k)
        EXPECT_EQ(Widget(Control::Gold, k)->geometry(), pots[k]) << "Gold(" << k << ")";
    for (int16_t i = 0; i < 13; ++i)
        EXPECT_EQ(Widget(Control::lep2, i)->geometry(), places[i]) << "lep2(" << i << ")";

    // The caught leprechaun stands at 400,329 in the size of the frame the game picks.
    Game& game = rig->game;
    random.script = {0.0};
    game.AwardPot();
    QWidget* leprechaun = Widget(Control::Leprechaun);
    EXPECT_TRUE(leprechaun->isVisible());
    EXPECT_EQ(leprechaun->geometry(), QRect(400, 329, 150, 150));
    const QSize sizes[9] = {{150, 150}, {150, 150}, {150, 150}, {150, 150}, {200, 150},
                            {200, 150}, {200, 150}, {200, 150}, {150, 150}};
    for (int frame = 0; frame < 9; ++frame) {
        random.script = {(frame + 0.5) / 9.0};
        game.AnimateTick();
        EXPECT_EQ(leprechaun->geometry(), QRect(QPoint(400, 329), sizes[frame])) << "frame " << frame;
    }
    // Pots appear one by one from Gold(0).
    for (int16_t k = 0; k < 15; ++k)
        EXPECT_EQ(Widget(Control::Gold, k)->isVisible(), k == 0) << k;
}

TEST_F(GamePlay, LongTextsOfARealFileAreShownWhole)
{
    const QString question = QString("Which of the following long-winded descriptions of the night sky names the "
                                      "planet that shows a reddish colour? ")
                                 .repeated(4) +
                             "Which planet is it?";
    const QString answer = "The fourth planet from the sun, named after the Roman god of war and known for its "
                           "rust-coloured dust, which the winds carry around it";
    ASSERT_GT(question.size(), 400);
    Start(QuestionFile({{"A short one for later?", "yes", "no", "", ""},
                        {question, answer, "Venus", "<b>Saturn</b>", "Jupiter"}}));
    Begin();
    auto* label = static_cast<QuestionLabel*>(Widget(Control::lblQuestion));
    ASSERT_EQ(label->Caption(), "\r" + question);
    EXPECT_EQ(label->text(), question);  // whole, without the blank line above it
    EXPECT_EQ(label->Shown().font.pixelSize(), 13);
    EXPECT_GT(label->height(), 33);
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_EQ(label->accessibleName(), question);
    AnswerButton* button = Answer(1);
    EXPECT_EQ(button->ShownText(), answer);
    EXPECT_EQ(button->ShownFont().pixelSize(), 13);
    EXPECT_TRUE(button->ShowsAll());
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_EQ(button->accessibleName(), "Answer 1: " + answer);
    EXPECT_EQ(Answer(3)->accessibleName(), "Answer 3: <b>Saturn</b>");
    EXPECT_EQ(Answer(3)->text(), "<b>Saturn</b>");

    // A text too long to be shown whole has it all in its tooltip, as typed, never as markup, and wrapped rather
    // than cut at the screen's edge.
    const QString marked = "<b>Bold</b> & bright: " + QString("a very long answer ").repeated(200);
    rig->form.SetCaption(Control::btnAnswer, 2, marked);
    ASSERT_FALSE(Answer(2)->ShowsAll());
    ASSERT_EQ(Answer(2)->toolTip(), marked);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), Answer(2)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Answer(2), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("&lt;b&gt;Bold&lt;/b&gt; &amp; bright")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(GamePlay, ThePauseWaitsInTheEventLoopWithoutSpinning)
{
    // Begun a moment before midnight, so that the pause runs across it.
    RunningClock time(86399.0);
    Start(QuestionFile({{"Second question of the pause?", "two", "x", "y", "z"},
                        {"Which spice goes with salt?", "Salt & pepper", "Sugar", "Flour", "Rice"}}),
          time);
    Begin();
    ASSERT_EQ(Answer(1)->Caption(), "Salt & pepper");
    EXPECT_EQ(Answer(1)->text(), "Salt && pepper");

    bool inThePause = false;
    QTimer::singleShot(0, [&] {  // runs as soon as the handler lets events in
        inThePause = !Widget(Control::Frame2)->isVisible() && rig->state.clockRunning == 1;
    });
    const int readsBefore = time.reads;
    QElapsedTimer took;
    took.start();
    Answer(1)->click();  // right: the stored text is compared, not the escaped caption
    const int reads = time.reads - readsBefore;
    std::printf("[ figures  ] pause after a correct answer: %lld ms, %d clock reads\n",
                static_cast<long long>(took.elapsed()), reads);

    EXPECT_TRUE(inThePause);
    EXPECT_EQ(rig->state.score, 150);
    EXPECT_EQ(rig->state.currentQuestion, "Second question of the pause?");
    EXPECT_TRUE(Widget(Control::Frame2)->isVisible());
    EXPECT_TRUE(Widget(Control::Leprechaun)->isVisible());
    // Waiting in the event loop reads the clock a few times (once per tick at most); spinning would read it
    // millions of times in two seconds.
    EXPECT_LT(reads, 50);
}

// Hands out numbers like a generator and, at the first one, runs a hook: a way into the middle of a tick.
class HookedRandom final : public RandomSource {
public:
    std::function<void()> atFirstNumber;
    int numbers = 0;
    void Reseed() override {}
    double Next() override
    {
        ++numbers;
        if (auto hook = std::exchange(atFirstNumber, nullptr))
            hook();
        return 0.5;
    }
};

TEST(GamePlayTimer, TicksGoOnWhileATickWaitsInANestedLoop)
{
    // A game that runs out of time asks for the player's name from inside the tick; the leprechaun must go on
    // moving meanwhile, so the next ticks have to get through while that tick waits.
    ScopedWorkDir dir;
    FakeClock clock;
    HookedRandom random;
    Form1Rig rig(clock, random);
    rig.form.Timer1()->setInterval(20);
    int nestedTicks = -1;
    bool done = false;
    random.atFirstNumber = [&] {  // the first tick's animation
        const int before = random.numbers;
        QEventLoop modal;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (random.numbers > before)
                modal.quit();
        });
        poll.start(5);
        QTimer::singleShot(kWaitBound, &modal, &QEventLoop::quit);  // bounded: a missing tick fails, never hangs
        modal.exec();
        nestedTicks = random.numbers - before;
        done = true;
    };
    QEventLoop outer;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done)
            outer.quit();
    });
    check.start(5);
    QTimer::singleShot(2 * kWaitBound, &outer, &QEventLoop::quit);
    outer.exec();
    ASSERT_TRUE(done);
    EXPECT_GE(nestedTicks, 1);
}
}  // namespace
