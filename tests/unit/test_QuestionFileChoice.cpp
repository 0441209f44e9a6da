// A click on a file in the question-file chooser: the full path of the question file (one separator only at the
// root), the label text, and the bare score file name cut at the first dot of the file name.

#include "engine/QuestionFileChoice.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// Feeds folder and file names to ChooseQuestionFile and compares the three strings it returns. The
// ChoiceCase rows give the expected path and score file, and the expected label is derived from
// that path. A separate test compares results with one another, to show which parts of the input
// the score file name depends on.
struct ChoiceCase {
    const char* name;
    const char* folder;
    const char* file;
    const char* questionFile;
    const char* scoreFile;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, GivesPathLabelAndScoreFile)
{
    const ChoiceCase& c = GetParam();
    const QuestionFileChoice choice = ChooseQuestionFile(QString::fromUtf8(c.folder), QString::fromUtf8(c.file));
    EXPECT_EQ(choice.questionFile, QString::fromUtf8(c.questionFile));
    EXPECT_EQ(choice.label, "quiz: " + QString::fromUtf8(c.questionFile));
    EXPECT_EQ(choice.scoreFile, QString::fromUtf8(c.scoreFile));
}

// The first dot decides: "my.quiz.qtn" gives "my.scr", but when that dot is the first character
// nothing is cut, and ".hidden.qtn" gives ".hidden.qtn.scr". The lambda names each test after its
// case, so case names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ChooseQuestionFile, Choice,
    ::testing::Values(
        ChoiceCase{"InAFolder", "/home/ann/quiz", "history.qtn", "/home/ann/quiz/history.qtn", "history.scr"},
        ChoiceCase{"AtTheRoot", "/", "trivia.dat", "/trivia.dat", "trivia.scr"},
        ChoiceCase{"SeveralDots", "/q", "my.quiz.qtn", "/q/my.quiz.qtn", "my.scr"},
        ChoiceCase{"TwoDotsInARow", "/q", "a..b.dat", "/q/a..b.dat", "a.scr"},
        ChoiceCase{"OneLetterBeforeTheDot", "/q", "x.qtn", "/q/x.qtn", "x.scr"},
        ChoiceCase{"LeadingDotOnly", "/q", ".qtn", "/q/.qtn", ".qtn.scr"},
        ChoiceCase{"LeadingDotAndMoreDots", "/q", ".hidden.qtn", "/q/.hidden.qtn", ".hidden.qtn.scr"},
        ChoiceCase{"UpperCaseKept", "/q", "HISTORY.QTN", "/q/HISTORY.QTN", "HISTORY.scr"},
        ChoiceCase{"DotsInTheFolderDoNotCount", "/home/ann/old.quizzes", "birds.dat", "/home/ann/old.quizzes/birds.dat",
                   "birds.scr"},
        ChoiceCase{"BlanksAndAccentsKept", "/q/Mes quiz", "Géo grafía.qtn", "/q/Mes quiz/Géo grafía.qtn",
                   "Géo grafía.scr"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ChooseQuestionFile, SameNameBeforeTheFirstDotSharesOneScoreFile)
{
    const QString score = ChooseQuestionFile("/a", "history.qtn").scoreFile;
    EXPECT_EQ(ChooseQuestionFile("/a", "history.dat").scoreFile, score);
    // The folder plays no part, so equally named files in different folders share one score file
    // name.
    EXPECT_EQ(ChooseQuestionFile("/b/c", "history.qtn").scoreFile, score);
    EXPECT_EQ(ChooseQuestionFile("/", "history.old.dat").scoreFile, score);
    EXPECT_NE(ChooseQuestionFile("/a", "History.qtn").scoreFile, score);  // letter case is kept, not folded
}
}  // namespace
