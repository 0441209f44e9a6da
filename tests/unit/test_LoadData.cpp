// Loading the question bank: what questionCount and the slots hold after files of every shape, including files
// that end inside a record, files of other line ends and files longer than the bank.

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
// Both ends are included, so Records(1, 3) gives 15 lines in three records, and a range with from
// above to gives an empty array. A single arg(k) call fills all five %1 marks, so each text names
// its own record: record 2 ends with "wrong c2". That lets a test tell from a slot's text which
// record it came from.
QByteArray Records(int from, int to)
{
    QByteArray bytes;
    for (int k = from; k <= to; ++k)
        bytes += QStringLiteral("Question %1?\r\nright %1\r\nwrong a%1\r\nwrong b%1\r\nwrong c%1\r\n").arg(k).toUtf8();
    return bytes;
}

// The state belongs to the caller, so a second call with the same st shows what a reload
// overwrites and what it leaves from the load before. The returned count is read back from st,
// since a test of the slots needs the same object anyway.
int16_t Load(GameState& st, const ScopedWorkDir& dir, const QByteArray& bytes)
{
    dir.Write("q.qtn", bytes);
    st.questionFile = dir.Path("q.qtn");
    LoadData(st);
    return st.questionCount;
}

// The name becomes the end of the GoogleTest test name, so it must be unique within the suite and
// hold only letters, digits and underscores.
struct CountCase {
    const char* name;
    QByteArray bytes;
    int16_t count;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the same namespace as
// CountCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class QuestionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(QuestionCount, FollowsTheFile)
{
    ScopedWorkDir dir;
    GameState st;
    EXPECT_EQ(Load(st, dir, GetParam().bytes), GetParam().count);
}

// Fewer than two bytes give -1, while a lone line end already counts as one record with an empty
// question. A record counts as soon as its first line begins: three records are 15 lines, so an
// empty 16th line or a cut-off fourth record makes 4. A lone LF ends no line, so the six-line LF
// text is one long question line and gives 1, whereas a lone CR does end a line.
INSTANTIATE_TEST_SUITE_P(
    LoadData, QuestionCount,
    ::testing::Values(CountCase{"EmptyFile", "", -1},
                      CountCase{"OneByte", "x", -1},
                      CountCase{"TwoBytesOfOneLineEnd", "\r\n", 1},
                      CountCase{"ThreeRecords", Records(1, 3), 3},
                      CountCase{"ExactlyOneHundred", Records(1, 100), 100},
                      CountCase{"HundredAndFifty", Records(1, 150), 100},
                      CountCase{"TrailingEmptyLineIsARecord", Records(1, 3) + "\r\n", 4},
                      CountCase{"LastRecordCutShort", Records(1, 3) + "Q4 cut?\r\nright\r\nwrong", 4},
                      CountCase{"LoneLfFileIsOneLine", "q one\nright\nwrong\nwrong\nwrong\nq two\n", 1},
                      CountCase{"CrOnlyLikeCrLf", Records(1, 2).replace("\r\n", "\r"), 2}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The slots count from 1: record k fills questions[k], its correct answer goes to answers[k][1]
// and the wrong ones to answers[k][2] up to answers[k][4].
TEST(LoadData, RecordsLandInTheirSlotsWithBlanksKept)
{
    ScopedWorkDir dir;
    GameState st;
    // The two empty lines are the second and fourth answers of record 1. A loader that skipped
    // them would move "Silver " up to answers[1][2] and take the question of record 2 as an
    // answer, which the checks on both records would show.
    Load(st, dir, "  Which metal is Au?  \r\nGold\r\n\r\nSilver \r\n\r\n" + Records(2, 2));
    EXPECT_EQ(st.questionCount, 2);
    EXPECT_EQ(st.questions[1], "  Which metal is Au?  ");
    EXPECT_EQ(st.answers[1][1], "Gold");
    EXPECT_EQ(st.answers[1][2], "");
    EXPECT_EQ(st.answers[1][3], "Silver ");
    EXPECT_EQ(st.answers[1][4], "");
    EXPECT_EQ(st.questions[2], "Question 2?");
    EXPECT_EQ(st.answers[2][4], "wrong c2");
}

TEST(LoadData, TinyFilesLeaveEverySlotAsItWas)
{
    ScopedWorkDir dir;
    GameState st;
    Load(st, dir, Records(1, 2));
    // The count drops to -1 while the texts of the first load stay, so the count alone tells that
    // there is no bank. The second round starts from the -1 left by the first.
    for (const QByteArray& tiny : {QByteArray(), QByteArray("x")}) {
        EXPECT_EQ(Load(st, dir, tiny), -1);
        EXPECT_EQ(st.questions[1], "Question 1?");
        EXPECT_EQ(st.answers[2][1], "right 2");
    }
}

TEST(LoadData, CutShortRecordKeepsOldAnswersInItsSlot)
{
    ScopedWorkDir dir;
    GameState st;
    Load(st, dir, Records(1, 5));
    // The third record brings only its question and two answers. It is counted all the same, and
    // the slots of its two absent lines are not cleared.
    EXPECT_EQ(Load(st, dir, Records(1, 2) + "Short one?\r\nright\r\nwrong"), 3);
    EXPECT_EQ(st.questions[3], "Short one?");
    EXPECT_EQ(st.answers[3][1], "right");
    EXPECT_EQ(st.answers[3][2], "wrong");
    EXPECT_EQ(st.answers[3][3], "wrong b3");  // left by the earlier load
    EXPECT_EQ(st.answers[3][4], "wrong c3");
}

TEST(LoadData, ReloadOfFewerRecordsKeepsOldSlotsOutsideTheBank)
{
    ScopedWorkDir dir;
    GameState st;
    Load(st, dir, Records(1, 30));
    QByteArray ten;
    for (int k = 1; k <= 10; ++k)
        ten += QStringLiteral("New %1 question\r\nr\r\nw\r\nw\r\nw\r\n").arg(k).toUtf8();
    // Slots 11 to 30 still hold readable questions of the first load, so code that picks a
    // question has to stay within questionCount and cannot go by whether a slot is empty.
    EXPECT_EQ(Load(st, dir, ten), 10);
    EXPECT_EQ(st.questions[10], "New 10 question");
    EXPECT_EQ(st.questions[11], "Question 11?");
    EXPECT_EQ(st.questions[30], "Question 30?");
}

TEST(LoadData, StopsAtTheHundredthRecord)
{
    ScopedWorkDir dir;
    GameState st;
    // The marker is set before the load, in the slot that record 101 would fill. Had the loader
    // gone one record too far, it would read "Question 101?".
    st.questions[101] = "untouched";
    Load(st, dir, Records(1, 150));
    EXPECT_EQ(st.questions[100], "Question 100?");
    EXPECT_EQ(st.questions[101], "untouched");
}

TEST(LoadData, FileThatCannotBeOpenedKeepsTheCount)
{
    ScopedWorkDir dir;
    GameState st;
    EXPECT_EQ(st.questionCount, 0);  // a missing default file at start-up: an empty bank
    // A file that cannot be opened differs from one that is too small: the count stays at what it
    // was, first 0 and later 4, and does not become -1.
    st.questionFile = dir.Path("missing.qtn");
    LoadData(st);
    EXPECT_EQ(st.questionCount, 0);
    Load(st, dir, Records(1, 4));
    st.questionFile = dir.Path("missing.qtn");
    LoadData(st);
    EXPECT_EQ(st.questionCount, 4);
    // An entry of this name does exist, but it is a folder and cannot be opened for reading as a
    // file, so a mere check for existence would not catch this case.
    QDir(dir.Path(QString())).mkdir("folder.qtn");
    st.questionFile = dir.Path("folder.qtn");
    LoadData(st);
    EXPECT_EQ(st.questionCount, 4);
}

// tests/data holds the same four records twice: saved as UTF-8, and as Windows-1252 with accents, the euro sign,
// curly quotes, dashes and the other signs of its 0x80-0x9F range.
TEST(LoadData, Windows1252CopyReadsLikeTheUtf8Original)
{
    const QString data = QStringLiteral(MIREL_SOURCE_DIR "/tests/data/");
    GameState utf8, cp1252;
    utf8.questionFile = data + "accents-utf8.qtn";
    cp1252.questionFile = data + "accents-cp1252.qtn";
    QFile a(utf8.questionFile), b(cp1252.questionFile);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // If an editor saved the fixture again as UTF-8, both files would be the same and the
    // comparisons below would pass without any Windows-1252 text being read.
    ASSERT_NE(a.readAll(), b.readAll()) << "the Windows-1252 fixture must keep its own bytes";
    LoadData(utf8);
    LoadData(cp1252);
    ASSERT_EQ(utf8.questionCount, 4);
    ASSERT_EQ(cp1252.questionCount, 4);
    EXPECT_EQ(cp1252.questions, utf8.questions);
    EXPECT_EQ(cp1252.answers, utf8.answers);
    // The comparisons above would also hold if both files were misread in the same way, so a few
    // texts are checked against fixed characters as well.
    EXPECT_EQ(cp1252.questions[1], "What does \u201c\u00fcber\u201d mean in German?");
    EXPECT_EQ(cp1252.answers[1][1], "Over \u2013 or above");
    EXPECT_EQ(cp1252.answers[2][1], "\u20ac");
    EXPECT_EQ(cp1252.answers[2][4], "\u2030");
    EXPECT_EQ(cp1252.answers[3][1], "Cr\u00e8me br\u00fbl\u00e9e");
    EXPECT_EQ(cp1252.answers[3][4], "\u0160opska \u2014 a salad");
    EXPECT_EQ(cp1252.answers[4][1], "\u2122");
    EXPECT_EQ(cp1252.answers[4][4], "\u017e \u02dc \u0192");
}
}  // namespace
