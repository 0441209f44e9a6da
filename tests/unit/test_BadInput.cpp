// Files that are not what the game expects: binary files in the place of the question, score and settings files, a
// question file of one enormous line, a sparse question file of a gigabyte, and a score file that cannot be written.
// Whatever they hold, start-up completes, a game can be played to its end, the game never writes a file it only
// reads, and a save that fails leaves the previous score file whole.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/FileBudgets.h"
#include "platform/TextFile.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>
#include <utility>
#include <vector>

namespace {
using Harness = GameRig;

// Records whose four answers are all the same text, so any button is right.
QByteArray AllRight(int count)
{
    QByteArray bytes;
    for (int k = 1; k <= count; ++k) {
        const QByteArray answer = "answer " + QByteArray::number(k);
        bytes += "Question number " + QByteArray::number(k) + "?\r\n";
        for (int i = 0; i < 4; ++i)
            bytes += answer + "\r\n";
    }
    return bytes;
}

// 64 KiB of seeded noise: NULs, lone CRs and LFs, invalid UTF-8, anything.
QByteArray Noise()
{
    std::mt19937 gen(20240611);
    QByteArray bytes(64 * 1024, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen() & 0xFF);
    return bytes;
}

// The program running this test: a real binary of some megabytes.
QByteArray ThisProgram()
{
    QFile self(QStringLiteral("/proc/self/exe"));
    return self.open(QIODevice::ReadOnly) ? self.readAll() : QByteArray();
}

struct BinaryCase {
    const char* name;
    QByteArray (*bytes)();
};
void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }
const BinaryCase kBinaries[] = {{"Noise", &Noise}, {"ElfProgram", &ThisProgram}};
std::string CaseName(const ::testing::TestParamInfo<BinaryCase>& info) { return info.param.name; }

// Plays until the game is over: clicks the answer buttons on screen in turn (so a repeated question is answered
// right sooner or later), with a tick of the clock after every fourth click and whenever no button is shown. The
// clock ends every game within its length, so the loop is bounded.
void PlayToTheEnd(Harness& h)
{
    for (int step = 0; step < 5000 && h.st.clockRunning == 1; ++step) {
        std::vector<int16_t> shown;
        for (int16_t i = 1; i <= 4; ++i)
            if (h.screen.IsVisible(Control::Frame2) && h.screen.IsVisible(Control::btnAnswer, i))
                shown.push_back(i);
        if (!shown.empty())
            h.game.btnAnswer_Click(shown[static_cast<size_t>(step) % shown.size()]);
        if (h.st.clockRunning == 1 && (shown.empty() || step % 4 == 3)) {
            h.clock.now += 1.0;
            h.game.Timer1_Timer();
        }
    }
    ASSERT_EQ(h.st.clockRunning, 0) << "the game did not end";
}

// Every turn answered right: 1500 points and ten correct first answers, enough for the empty table.
void PlayAWinningGame(Harness& h, const QString& name)
{
    h.screen.inputAnswers = {name};
    h.game.btnBegin_Click();
    ASSERT_EQ(h.st.clockRunning, 1);
    PlayToTheEnd(h);
}

class BinaryQuestionFile : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryQuestionFile, LoadsWithinTheBankAndPlaysToTheEnd)
{
    ScopedWorkDir dir;
    const QByteArray bytes = GetParam().bytes();
    ASSERT_GT(bytes.size(), 1000);
    dir.Write("mirel.qtn", bytes);
    Harness h;
    h.game.Form_Load();
    EXPECT_GE(h.st.questionCount, 1);
    EXPECT_LE(h.st.questionCount, 100);
    EXPECT_EQ(h.screen.mainCaption, "Quillimor by Vellmar");
    EXPECT_EQ(dir.Read("mirel.qtn"), bytes);
    // Whatever the records hold, a game either refuses to start or runs to its end.
    h.game.btnBegin_Click();
    PlayToTheEnd(h);
    EXPECT_TRUE(h.screen.IsVisible(Control::btnBegin) || h.st.turnsUsed == 0);
    EXPECT_EQ(dir.Read("mirel.qtn"), bytes);
}
INSTANTIATE_TEST_SUITE_P(BadInput, BinaryQuestionFile, ::testing::ValuesIn(kBinaries), CaseName);

class BinaryScoreFile : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryScoreFile, ReadsIntoTheTableAndIsReplacedOnlyByANewEntry)
{
    ScopedWorkDir dir;
    const QByteArray bytes = GetParam().bytes();
    dir.Write("mirel.qtn", AllRight(12));
    dir.Write("mirel.scr", bytes);
    Harness h;
    h.game.Form_Load();
    EXPECT_EQ(dir.Read("mirel.scr"), bytes) << "start-up must not write the score file";
    EXPECT_EQ(h.st.questionCount, 12);

    PlayAWinningGame(h, "Nuala");
    if (h.screen.inputBoxes.empty()) {
        // Nothing entered: the file is left exactly as it was.
        EXPECT_EQ(dir.Read("mirel.scr"), bytes);
        return;
    }
    // An entry rewrites the whole file in the program's own form: 15 pairs of lines, every line ended by CR LF.
    const QByteArray saved = dir.Read("mirel.scr");
    EXPECT_EQ(saved.count("\r\n"), 30);
    EXPECT_TRUE(saved.endsWith("\r\n"));
    EXPECT_TRUE(saved.contains("Nuala\r\n"));
    // What the table could not take in is not lost: the old file is kept beside it, and the player is told.
    EXPECT_EQ(dir.Read("mirel.scr.bak"), bytes);
    ASSERT_EQ(h.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(h.screen.messageBoxes[0].first, "Old Scores Kept");
}
INSTANTIATE_TEST_SUITE_P(BadInput, BinaryScoreFile, ::testing::ValuesIn(kBinaries), CaseName);

class BinarySettingsFile : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(BinarySettingsFile, StartUpCompletesAndTheFileIsNeverWritten)
{
    ScopedWorkDir dir;
    const QByteArray bytes = GetParam().bytes();
    dir.Write("Mirel.ini", bytes);
    dir.Write("mirel.qtn", AllRight(12));
    Harness h;
    h.game.Form_Load();
    EXPECT_EQ(h.screen.mainCaption, "Quillimor by Vellmar");
    EXPECT_EQ(h.st.scoreFile, "mirel.scr");
    EXPECT_EQ(h.screen.timerInterval, 1000);
    EXPECT_TRUE(h.screen.messageBoxes.empty());
    EXPECT_EQ(dir.Read("Mirel.ini"), bytes);
    EXPECT_TRUE(dir.Exists("mirel.scr"));
}
INSTANTIATE_TEST_SUITE_P(BadInput, BinarySettingsFile, ::testing::ValuesIn(kBinaries), CaseName);

TEST(BadInput, QuestionFileOfOneFiftyMegabyteLine)
{
    ScopedWorkDir dir;
    constexpr qsizetype kLength = 50 * 1024 * 1024;
    QByteArray line(kLength, 'q');
    line[0] = 'W';
    line[kLength - 1] = '?';
    dir.Write("mirel.qtn", line);
    line.clear();
    Harness h;
    h.game.Form_Load();
    ASSERT_EQ(h.st.questionCount, 1);
    // Kept up to the question file's budget; the rest of the file is never read.
    const qsizetype kept = static_cast<qsizetype>(FileBudget::kQuestionFile);
    EXPECT_EQ(h.st.questions[1].size(), kept);
    EXPECT_TRUE(h.st.questions[1].startsWith(QLatin1String("Wqq")));
    // It can be asked: no answers, so no button; the clock ends the game.
    h.game.btnBegin_Click();
    EXPECT_EQ(h.screen.Caption(Control::lblQuestion).size(), kept + 1);
    PlayToTheEnd(h);
}

TEST(BadInput, SparseGigabyteQuestionFileReadsOnlyItsFirstFiveHundredLines)
{
    ScopedWorkDir dir;
    constexpr qint64 kGigabyte = qint64(1) << 30;
    {
        QFile file(dir.Path("mirel.qtn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AllRight(120));  // 120 records, then a hole of NUL bytes up to a gigabyte
        ASSERT_TRUE(file.resize(kGigabyte));
    }
    ASSERT_EQ(QFileInfo(dir.Path("mirel.qtn")).size(), kGigabyte);
    Harness h;
    const qint64 before = BytesRead();
    h.game.Form_Load();
    const qint64 read = BytesRead() - before;
    EXPECT_EQ(h.st.questionCount, 100);
    EXPECT_EQ(h.st.questions[100], "Question number 100?");
    EXPECT_EQ(h.st.answers[100][4], "answer 100");
    EXPECT_EQ(h.st.questions[101], "");
    // The reader streams: it stops after line 500 instead of reading the hole.
    if (before >= 0) {
        EXPECT_LT(read, 4 * 1024 * 1024) << "bytes read at start-up";
    }
}

// A table that an earlier run saved: the 15 entries in the program's form.
QByteArray SavedTable()
{
    QByteArray bytes = "Ann\r\n 1400 \r\nBo\r\n 900 \r\n";
    for (int i = 2; i < 15; ++i)
        bytes += QByteArray(20, ' ') + "\r\n 0 \r\n";
    return bytes;
}

// After the save failed: the player was asked, was told why the file could not be written, the entry is in the
// table in memory, the high-score window shows, and the next game starts as usual.
void ExpectTheGameGoesOn(Harness& h, const char* why)
{
    ASSERT_EQ(h.screen.inputBoxes.size(), 1u);
    EXPECT_EQ(h.screen.inputBoxes[0].first, "High Score");
    EXPECT_EQ(h.st.highNames[0], "Nuala");
    EXPECT_TRUE(h.screen.log.contains("OpenHighScores Quillimor by Vellmar Scores--mirel.scr"))
        << h.screen.log.join(", ").toStdString();
    using Box = std::pair<QString, QString>;
    EXPECT_EQ(h.screen.messageBoxes,
              std::vector<Box>({{"Scores Not Saved", "The score file \"mirel.scr\" could not be written: " +
                                                         QString::fromUtf8(why) +
                                                         ". The new score stays in the table only until the game is "
                                                         "closed."}}));
    EXPECT_EQ(h.st.score, 0);
    h.game.btnBegin_Click();
    EXPECT_EQ(h.st.clockRunning, 1);
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
}

// What the save stands on: a whole-file write that fails part way, as on a full disk, reports it and keeps the old
// file as it was.
TEST(UnwritableScoreFile, WholeFileWriteThatFailsPartWayKeepsTheOldFile)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", SavedTable());
    bool written = true;
    {
        const FileSizeLimit limit(64);
        written = WriteTextFile(dir.Path("mirel.scr"), QStringList(40, QStringLiteral("a line of some length"))).ok;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.Read("mirel.scr"), SavedTable());
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files | QDir::Hidden), QStringList({"mirel.scr"}));
    EXPECT_TRUE(WriteTextFile(dir.Path("mirel.scr"), {"Ann", " 1 "}));  // and without the limit it works
    EXPECT_EQ(dir.Read("mirel.scr"), "Ann\r\n 1 \r\n");
}

TEST(UnwritableScoreFile, FailedWriteLeavesThePreviousFileWhole)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", AllRight(12));
    dir.Write("mirel.scr", SavedTable());
    Harness h;
    h.game.Form_Load();
    ASSERT_EQ(h.st.highNames[0], "Ann");
    {
        const FileSizeLimit limit(64);  // the new table is longer: its write fails part way
        PlayAWinningGame(h, "Nuala");
    }
    EXPECT_EQ(dir.Read("mirel.scr"), SavedTable());
    const QStringList files = QDir(dir.Path(QString())).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList({"mirel.qtn", "mirel.scr"})) << "no half-written copy is left beside it";
    ExpectTheGameGoesOn(h, "the file would be larger than the system allows");
}

TEST(UnwritableScoreFile, ScoreFileThatIsADirectory)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", AllRight(12));
    ASSERT_TRUE(QDir(dir.Path(QString())).mkdir("mirel.scr"));
    QFile inside(dir.Path("mirel.scr/keep.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();
    Harness h;
    h.game.Form_Load();
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(h.st.highNames[static_cast<size_t>(i)], QString(20, ' '));
        EXPECT_EQ(h.st.highScores[static_cast<size_t>(i)], 0);
    }
    PlayAWinningGame(h, "Nuala");
    EXPECT_TRUE(QFileInfo(dir.Path("mirel.scr")).isDir());
    EXPECT_EQ(dir.Read("mirel.scr/keep.txt"), "kept");
    ExpectTheGameGoesOn(h, "a folder, not a file");
}

TEST(UnwritableScoreFile, WorkingDirectoryRemovedDuringTheGame)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", AllRight(12));
    Harness h;
    h.game.Form_Load();
    ASSERT_TRUE(dir.Exists("mirel.scr"));
    ASSERT_TRUE(QDir(dir.Path(QString())).removeRecursively());
    PlayAWinningGame(h, "Nuala");
    EXPECT_FALSE(QFileInfo::exists(dir.Path("mirel.scr")));
    ExpectTheGameGoesOn(h, "no such folder");
}

// A file that begins with two byte-order marks: the second belongs to the first name, and a save keeps it there.
TEST(BadInput, ScoreFileWithTwoByteOrderMarksReadsBackAsSaved)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "\xEF\xBB\xBF\xEF\xBB\xBF" "Ann\r\n 1400 \r\n");
    Harness h;
    h.game.Form_Load();
    ASSERT_EQ(h.st.highNames[0], QChar(0xFEFF) + QString("Ann"));
    h.game.SaveScores();
    Harness again;
    again.game.Form_Load();
    EXPECT_EQ(again.st.highNames[0], h.st.highNames[0]);
    EXPECT_EQ(again.st.highScores[0], 1400);
}

// Question and settings files that are directories read as missing files.
TEST(BadInput, QuestionAndSettingsFilesThatAreDirectories)
{
    ScopedWorkDir dir;
    ASSERT_TRUE(QDir(dir.Path(QString())).mkdir("mirel.qtn"));
    ASSERT_TRUE(QDir(dir.Path(QString())).mkdir("Mirel.ini"));
    Harness h;
    h.game.Form_Load();
    EXPECT_EQ(h.st.questionCount, 0);
    EXPECT_EQ(h.st.questionFile, "mirel.qtn");
    EXPECT_EQ(h.screen.mainCaption, "Quillimor by Vellmar");
    h.game.btnBegin_Click();  // an empty bank starts nothing
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_TRUE(QFileInfo(dir.Path("mirel.qtn")).isDir());
}
}  // namespace
