// The question-file checker: each finding against the smallest file that shows it, by line, with the record count the
// game would load; data quoted safely in the messages; files that cannot be read.

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileCheck.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

#include <ostream>
#include <utility>
#include <vector>

namespace {
using Kind = QuestionFileFinding::Kind;
using Seen = std::vector<std::pair<Kind, qint64>>;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added. The question mark is for a value outside the enumeration.
const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::TinyFile: return "TinyFile";
    case Kind::ShortQuestion: return "ShortQuestion";
    case Kind::EmptyLineAtEnd: return "EmptyLineAtEnd";
    case Kind::EmptyCorrectAnswer: return "EmptyCorrectAnswer";
    case Kind::WrongEqualsCorrect: return "WrongEqualsCorrect";
    case Kind::DuplicateQuestion: return "DuplicateQuestion";
    case Kind::CutShort: return "CutShort";
    case Kind::PastLastRecord: return "PastLastRecord";
    case Kind::NotUtf8: return "NotUtf8";
    case Kind::LoneLineFeed: return "LoneLineFeed";
    case Kind::NulBytes: return "NulBytes";
    case Kind::PastReadBudget: return "PastReadBudget";
    case Kind::NothingToAsk: return "NothingToAsk";
    }
    return "?";
}
}  // namespace

// GoogleTest prints the pairs of a failed comparison through this.
inline void PrintTo(Kind kind, std::ostream* os) { *os << Name(kind); }

namespace {
QByteArray Records(int from, int to)
{
    QByteArray bytes;
    for (int k = from; k <= to; ++k)
        bytes += QStringLiteral("Question %1?\r\nright %1\r\nwrong a%1\r\nwrong b%1\r\nwrong c%1\r\n").arg(k).toUtf8();
    return bytes;
}

// The file stays in dir under the name q.qtn after the check, which lets a test load the very same
// bytes into the game afterwards.
QuestionFileReport Check(const ScopedWorkDir& dir, const QByteArray& bytes)
{
    dir.Write("q.qtn", bytes);
    return CheckQuestionFile(dir.Path("q.qtn"));
}

// The order of the report is kept and not sorted, so a comparison with the result also checks the
// order in which the findings come.
Seen KindsAndLines(const QuestionFileReport& report)
{
    Seen seen;
    for (const QuestionFileFinding& f : report.findings)
        seen.emplace_back(f.kind, f.line);
    return seen;
}

// A line of 0 in the findings means that the finding is about the file as a whole. The other lines
// count from 1.
struct FileCase {
    const char* name;
    QByteArray bytes;
    Seen findings;
    int16_t questionCount;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class CheckerFindings : public ::testing::TestWithParam<FileCase> {};

TEST_P(CheckerFindings, ReportsWhatThePlayerWouldMeetByLine)
{
    ScopedWorkDir dir;
    const QuestionFileReport report = Check(dir, GetParam().bytes);
    // If the file could not be read there is nothing to compare, so the test stops here and shows
    // the reason.
    ASSERT_TRUE(report.readable) << report.error.toStdString();
    EXPECT_EQ(KindsAndLines(report), GetParam().findings);
    for (const QuestionFileFinding& f : report.findings)
        EXPECT_FALSE(f.message.isEmpty());

    // The checker's count is the game's own.
    GameState st;
    // The count is compared with a real load as well as with the table, so a change in the loader
    // that the checker does not follow fails here, even if the table was adapted to only one of
    // them.
    st.questionFile = dir.Path("q.qtn");
    LoadData(st);
    EXPECT_EQ(report.questionCount, st.questionCount);
    EXPECT_EQ(report.questionCount, GetParam().questionCount);
}

// These three bytes are the UTF-8 byte order mark. A file of nothing else is too long to be a tiny
// file but has no text left after the mark, so its count is 0 and not -1.
const QByteArray kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    QuestionFileCheck, CheckerFindings,
    ::testing::Values(
        FileCase{"CleanFile", Records(1, 3), {}, 3},
        FileCase{"CleanWithoutFinalLineEnd", Records(1, 2).chopped(2), {}, 2},
        FileCase{"CleanWithCrAloneLineEnds", Records(1, 2).replace("\r\n", "\r"), {}, 2},
        FileCase{"CleanWithByteOrderMark", kBom + Records(1, 2), {}, 2},
        FileCase{"FewerChoicesAreFine", "Is the sea salty?\r\nYes\r\nNo\r\n\r\n\r\n", {}, 1},
        FileCase{"EmptyFile", "", {{Kind::TinyFile, 0}}, -1},
        FileCase{"OneByteFile", "x", {{Kind::TinyFile, 0}}, -1},
        FileCase{"ShortQuestion", "Why?\r\nA\r\nB\r\nC\r\nD\r\n" + Records(2, 2), {{Kind::ShortQuestion, 1}}, 2},
        FileCase{"FiveCharactersAreEnough", "Why?!\r\nA\r\nB\r\nC\r\nD\r\n", {}, 1},
        FileCase{"EmptyQuestionLine", Records(1, 1) + "\r\nA\r\nB\r\nC\r\nD\r\n", {{Kind::ShortQuestion, 6}}, 2},
        FileCase{"EmptyLineAfterTheLastRecord", Records(1, 2) + "\r\n", {{Kind::EmptyLineAtEnd, 11}}, 3},
        FileCase{"OnlyALineEnd", "\r\n", {{Kind::EmptyLineAtEnd, 1}, {Kind::NothingToAsk, 0}}, 1},
        FileCase{"EmptyCorrectAnswer", "Question one?\r\n\r\nB\r\nC\r\nD\r\n", {{Kind::EmptyCorrectAnswer, 2}}, 1},
        FileCase{"WrongAnswerEqualsCorrect",
                 Records(1, 1) + "Capital of France?\r\nParis\r\nparis\r\nParis\r\n\r\n",
                 {{Kind::WrongEqualsCorrect, 9}},
                 2},
        FileCase{"SameQuestionTwice", Records(1, 2) + " Question 1? \r\nr\r\nw\r\nw\r\nw\r\n",
                 {{Kind::DuplicateQuestion, 11}}, 3},
        FileCase{"LastRecordCutShort", Records(1, 1) + "Question two?\r\nright\r\nwrong", {{Kind::CutShort, 6}}, 2},
        FileCase{"LastRecordOnlyItsQuestion", Records(1, 1) + "Question two?", {{Kind::CutShort, 6}}, 2},
        FileCase{"RecordsPastTheHundredth", Records(1, 102) + "extra", {{Kind::PastLastRecord, 501}}, 100},
        FileCase{"ExactlyAHundred", Records(1, 100), {}, 100},
        FileCase{"LineNotUtf8", Records(1, 1) + "Caf\xE9 or tea?\r\nTea\r\nCaf\xE9\r\n\r\n\r\n",
                 {{Kind::NotUtf8, 6}, {Kind::NotUtf8, 8}}, 2},
        FileCase{"LoneLineFeedInsideALine", "Question one?\nstill line one\r\nA\r\nB\r\nC\r\nD\r\n",
                 {{Kind::LoneLineFeed, 1}}, 1},
        FileCase{"LineFeedOnlyFileIsOneLine", "Question one?\nA\nB\nC\nD\n",
                 {{Kind::LoneLineFeed, 1}, {Kind::CutShort, 1}}, 1},
        FileCase{"NoQuestionCanBeAsked", "Why\r\nA\r\nB\r\nC\r\nD\r\nHow\r\nA\r\nB\r\nC\r\nD\r\n",
                 {{Kind::ShortQuestion, 1}, {Kind::ShortQuestion, 6}, {Kind::NothingToAsk, 0}}, 2},
        FileCase{"OnlyAByteOrderMark", kBom, {{Kind::NothingToAsk, 0}}, 0},
        FileCase{"SeveralInOneRecordInLineOrder", "Q?\r\n\r\n\r\nx\xE9\r\n",
                 {{Kind::ShortQuestion, 1}, {Kind::CutShort, 1}, {Kind::EmptyCorrectAnswer, 2}, {Kind::NotUtf8, 4},
                  {Kind::NothingToAsk, 0}},
                 1}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(QuestionFileCheck, MessagesQuoteTheFileSafely)
{
    ScopedWorkDir dir;
    // A terminal escape, a wrong answer with a lone LF, and a line read as Windows-1252.
    const QuestionFileReport report =
        Check(dir, "\x1b[2J\r\nok\r\nx\r\ny\r\nz\r\nQuestion two?\r\nA\nB\r\nA\nB\r\n\r\n\r\nGr\xFC\xDF Gott?\r\n");
    QStringList messages;
    for (const QuestionFileFinding& f : report.findings) {
        messages << f.message;
        // A raw escape character would act on the terminal that shows the message, and a raw line
        // end would break one finding into several lines.
        EXPECT_FALSE(f.message.contains(QChar(0x1b)));
        EXPECT_FALSE(f.message.contains(QLatin1Char('\n')));
        EXPECT_FALSE(f.message.contains(QLatin1Char('\r')));
    }
    const QString all = messages.join(QLatin1Char('|'));
    // The control character must show up as its written code, so the player can still see what the
    // file holds.
    EXPECT_TRUE(all.contains(QStringLiteral("\"\\u{001b}[2J\""))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"A\\nB\""))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("\"Gr\xC3\xBC\xC3\x9F Gott?\""))) << all.toStdString();
    // A long text is cut in the message, not in the report's line.
    const QuestionFileReport longLine = Check(dir, "Q?" + QByteArray(500, '\x80') + "\r\n");
    ASSERT_FALSE(longLine.findings.empty());
    EXPECT_LT(longLine.findings.front().message.size(), 200);
}

TEST(QuestionFileCheck, FilesThatCannotBeRead)
{
    ScopedWorkDir dir;
    const QuestionFileReport missing = CheckQuestionFile(dir.Path("missing.qtn"));
    // A file that cannot be read is told by this flag and the error text, not by a finding, so
    // callers must look at the flag before they take an empty list of findings for a good file.
    EXPECT_FALSE(missing.readable);
    EXPECT_EQ(missing.error, "no such file");
    // A folder gets a message of its own, apart from that of a missing file, because the name does
    // exist.
    QDir(dir.Path(QString())).mkdir("folder.qtn");
    const QuestionFileReport folder = CheckQuestionFile(dir.Path("folder.qtn"));
    EXPECT_FALSE(folder.readable);
    EXPECT_EQ(folder.error, "a folder, not a file");
    EXPECT_TRUE(folder.findings.empty());
}

TEST(QuestionFileCheck, LeavesTheFolderAsItWas)
{
    // The game's start-up creates a missing score file; the checker uses only the loader and writes nothing.
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", Records(1, 2));
    // The name is relative and is looked up in the current folder, so a file written beside it by
    // the checker would land in the folder listed below.
    CheckQuestionFile(QStringLiteral("mirel.qtn"));
    // Hidden entries are listed too, so a leftover file whose name starts with a dot would also
    // fail the comparison.
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"mirel.qtn"}));
}
}  // namespace
