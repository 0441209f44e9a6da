// The question frame with texts of real question files: texts that fit keep the designed places and sizes; longer
// ones make their controls grow downward, never out of the client area; every question of up to 600 characters and
// every answer of up to 200 is shown whole at 11 px or more (13 px whenever that fits), and only longer texts are
// cut, in their middle, keeping their start and their end.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>

#include <array>

namespace {
// A text of exactly `length` characters of ordinary words between a start and an end that tell a cut in the middle
// from one at either end: "Q begins ... ends Q?".
QString Words(int length, const QString& tag, bool capitals)
{
    const QString head = tag + QStringLiteral(" begins");
    const QString tail = QStringLiteral(" ends ") + tag + QLatin1Char('?');
    QString middle;
    while (head.size() + middle.size() + tail.size() < length)
        middle += QStringLiteral(" where does the long river below the old town of the valley empty into the sea");
    middle.truncate(qMax(0, length - static_cast<int>(head.size() + tail.size())));
    if (middle.endsWith(QLatin1Char(' ')))
        middle.back() = QLatin1Char('x');
    const QString text = head + middle + tail;
    return capitals ? text.toUpper() : text;
}

enum class Cut { Nothing, Question, Answers, Both };

struct Case {
    const char* name;
    int question, answer;  // lengths
    int answers;           // buttons shown, from the first
    bool capitals;
    bool designed;         // every control at its designed place and size
    int pixels;            // of every text: 13, or 0 for a smaller size, or -1 for any size from 11 to 13
    Cut cut;
};

const Case kCases[] = {
    // fits
    {"short texts", 40, 20, 4, false, true, 13, Cut::Nothing},
    {"two short answers", 40, 20, 2, false, true, 13, Cut::Nothing},
    // grows
    {"two-line answers", 40, 90, 4, false, false, 13, Cut::Nothing},
    {"a question as long as the longest of a real file", 432, 12, 4, false, false, 13, Cut::Nothing},
    // at the limit
    {"600 and four times 200", 600, 200, 4, false, false, -1, Cut::Nothing},
    {"600 and four times 200 in capitals", 600, 200, 4, true, false, -1, Cut::Nothing},
    {"600 and two answers of 200", 600, 200, 2, true, false, -1, Cut::Nothing},
    // beyond it: smaller first, cut in the middle only where even that does not fit
    {"a question of 1500", 1500, 20, 4, false, false, 0, Cut::Nothing},
    {"a question of 3000", 3000, 20, 4, false, false, -1, Cut::Question},
    {"answers of 1500", 100, 1500, 4, false, false, -1, Cut::Answers},
    {"everything of 20000", 20000, 20000, 4, true, false, -1, Cut::Both},
};

class QuestionFrameTest : public Form1Fixture {
protected:
    void SetUp() override { Launch(); }

    QWidget* Widget(Control control, int16_t index = 0) const { return rig->form.ControlWidget(control, index); }
    QuestionLabel* Question() const { return static_cast<QuestionLabel*>(Widget(Control::lblQuestion)); }
    AnswerButton* Answer(int16_t i) const { return static_cast<AnswerButton*>(Widget(Control::btnAnswer, i)); }

    // As the game puts a question on screen.
    void Show(const QString& question, const std::array<QString, 5>& answers)
    {
        Screen& screen = rig->form;
        screen.SetCaption(Control::lblQuestion, 0, QStringLiteral("\r") + question);
        screen.SetVisible(Control::lblQuestion, 0, true);
        screen.SetVisible(Control::Frame2, 0, true);
        for (int16_t i = 1; i <= 4; ++i) {
            const QString& text = answers[static_cast<size_t>(i)];
            if (!text.isEmpty())
                screen.SetCaption(Control::btnAnswer, i, text);
            screen.SetVisible(Control::btnAnswer, i, !text.isEmpty());
        }
    }
};

// A shown text: whole and drawn in its control when within its limit, cut in its middle otherwise, never below 11 px.
void ExpectShown(const QString& full, const TextFit& fit, int limit, QRect room, const std::string& what)
{
    EXPECT_GE(fit.font.pixelSize(), 11) << what;
    EXPECT_LE(fit.font.pixelSize(), 13) << what;
    EXPECT_LE(WrappedText::Height(fit.shown, fit.font, room.width()), room.height()) << what;
    if (full.size() <= limit) {
        EXPECT_TRUE(fit.complete) << what;
        EXPECT_EQ(fit.shown.startsWith(QLatin1Char('\n')) ? fit.shown.mid(1) : fit.shown, full) << what;
        return;
    }
    if (fit.complete)
        return;  // room enough even for this
    EXPECT_TRUE(fit.shown.contains(QChar(0x2026))) << what;
    EXPECT_TRUE(fit.shown.startsWith(full.left(full.indexOf(QStringLiteral(" begins"), 0, Qt::CaseInsensitive) + 7))) << what;
    EXPECT_TRUE(fit.shown.endsWith(full.mid(full.lastIndexOf(QStringLiteral(" ends "), -1, Qt::CaseInsensitive) + 1))) << what;
    EXPECT_LT(fit.shown.size(), full.size()) << what;
}

// The whole text (of a huge one, its first thousands of characters) in the tooltip of a text that is cut; none else.
void ExpectTooltip(const QString& full, const QString& tooltip, bool shownWhole)
{
    if (shownWhole) {
        EXPECT_TRUE(tooltip.isEmpty());
        return;
    }
    EXPECT_GE(tooltip.size(), qMin(full.size(), qsizetype(4000)));
    EXPECT_TRUE(tooltip == full || full.startsWith(tooltip.chopped(1)));
}

void ExpectSize(int pixels, const QFont& font, const std::string& what)
{
    if (pixels > 0) {
        EXPECT_EQ(font.pixelSize(), pixels) << what;
    } else if (pixels == 0) {
        EXPECT_LT(font.pixelSize(), 13) << what;
    }
}

TEST_F(QuestionFrameTest, TextsFitGrowOrAreCutInTheMiddleByTheirLengths)
{
    const QRect client(QPoint(0, 0), rig->form.centralWidget()->size());
    ASSERT_EQ(client.size(), QSize(792, 554));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString question = Words(c.question, QStringLiteral("Q"), c.capitals);
        std::array<QString, 5> answers{};
        for (int i = 1; i <= c.answers; ++i)
            answers[static_cast<size_t>(i)] = Words(c.answer, QStringLiteral("A%1").arg(i), c.capitals);
        Show(question, answers);

        QWidget* frame = Widget(Control::Frame2);
        EXPECT_TRUE(client.contains(frame->geometry())) << frame->height();
        EXPECT_EQ(frame->geometry().topLeft(), QPoint(168, 40));
        if (c.designed) {
            EXPECT_EQ(frame->geometry(), QRect(168, 40, 463, 210));
            EXPECT_EQ(Question()->geometry(), QRect(16, 32, 425, 33));
            for (int16_t i = 1; i <= 4; ++i)
                EXPECT_EQ(Answer(i)->geometry(), QRect(16, 72 + 32 * (i - 1), 425, 33)) << i;
        } else {
            EXPECT_GT(frame->height(), 210);
        }
        // The designed spacing, kept as the controls grow: 7 pixels under the question, neighbouring buttons
        // overlapping by a pixel, each control at least its designed size, the frame around them all.
        EXPECT_EQ(Question()->geometry().topLeft(), QPoint(16, 32));
        EXPECT_GE(Question()->height(), 33);
        int top = Question()->geometry().bottom() + 1 + 7;
        for (int16_t i = 1; i <= 4; ++i) {
            const QRect place = Answer(i)->geometry();
            EXPECT_EQ(place.topLeft(), QPoint(16, top)) << i;
            EXPECT_EQ(place.width(), 425) << i;
            EXPECT_GE(place.height(), 33) << i;
            EXPECT_TRUE(frame->rect().contains(place)) << i;
            top = place.bottom();
        }

        const TextFit& shownQuestion = Question()->Shown();
        ExpectShown(question, shownQuestion, 600, Question()->rect().adjusted(3, 0, -3, 0), "the question");
        EXPECT_EQ(Question()->accessibleName(), question);
        ExpectTooltip(question, Question()->toolTip(), shownQuestion.complete);
        EXPECT_EQ(!shownQuestion.complete, c.cut == Cut::Question || c.cut == Cut::Both);
        ExpectSize(c.pixels, shownQuestion.font, "the question");
        for (int16_t i = 1; i <= c.answers; ++i) {
            const QString& answer = answers[static_cast<size_t>(i)];
            AnswerButton* button = Answer(i);
            const TextFit fit{button->ShownFont(), button->ShownText(), button->ShowsAll()};
            ExpectShown(answer, fit, 200, button->rect().adjusted(4, 2, -4, -2), "answer " + std::to_string(i));
            EXPECT_EQ(button->accessibleName(), QStringLiteral("Answer %1: ").arg(i) + answer);
            ExpectTooltip(answer, button->toolTip(), fit.complete);
            EXPECT_EQ(!fit.complete, c.cut == Cut::Answers || c.cut == Cut::Both) << i;
            if (c.pixels != 0) {  // a smaller size is the question's, whose short answers stay at 13 px
                ExpectSize(c.pixels, fit.font, "answer " + std::to_string(i));
            }
        }
    }
    // After the longest texts, a short question is back in the designed frame.
    Show(QStringLiteral("Which planet is red?"), {QString(), "Mars", "Venus", "", "Jupiter"});
    EXPECT_EQ(Widget(Control::Frame2)->geometry(), QRect(168, 40, 463, 210));
    EXPECT_EQ(Question()->geometry(), QRect(16, 32, 425, 33));
    EXPECT_EQ(Question()->text(), "\nWhich planet is red?");
    EXPECT_EQ(Answer(4)->geometry(), QRect(16, 168, 425, 33));
}

TEST_F(QuestionFrameTest, AQuestionTooLongForTheBlankLineFirstGivesUpTheBlankLine)
{
    const QString twoLines = Words(90, QStringLiteral("Q"), false);
    Show(twoLines, {QString(), "yes", "no", "", ""});
    EXPECT_EQ(Question()->geometry(), QRect(16, 32, 425, 33));
    EXPECT_EQ(Question()->text(), twoLines);
    EXPECT_EQ(Question()->Shown().font.pixelSize(), 13);
    EXPECT_TRUE(Question()->toolTip().isEmpty());
}

TEST_F(QuestionFrameTest, TheGrownFrameCoversWhatLiesBeneathIt)
{
    Show(Words(600, QStringLiteral("Q"), false), {QString(), Words(200, "A1", false), Words(200, "A2", false),
                                                  Words(200, "A3", false), Words(200, "A4", false)});
    QWidget* frame = Widget(Control::Frame2);
    ASSERT_GT(frame->geometry().bottom(), 400);
    // The first pot, on the meadow far below the designed frame, is under the grown one.
    QWidget* pot = Widget(Control::Gold, 0);
    pot->show();
    const QPoint inside = pot->geometry().topLeft() + QPoint(2, 2);
    ASSERT_TRUE(frame->geometry().contains(inside));
    QWidget* top = rig->form.centralWidget()->childAt(inside);
    EXPECT_TRUE(top == frame || frame->isAncestorOf(top));
    // The buttons are where a screen reader finds them.
    AnswerButton* last = static_cast<AnswerButton*>(Widget(Control::btnAnswer, 4));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(last);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->rect(), QRect(last->mapToGlobal(QPoint(0, 0)), last->size()));
}

}  // namespace
