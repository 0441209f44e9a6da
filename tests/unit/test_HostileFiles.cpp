// Files that are not what the game expects, as an attacker or an unlucky user leaves them: a FIFO, a device or a
// socket in the place of every file the game reads, and sparse files of gigabytes. Start-up never waits and keeps
// its defaults, nothing is printed on the console, and each reader keeps and reads no more than its file's budget.

#include "engine/GameState.h"
#include "engine/Game.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileCheck.h"
#include "platform/FileBudgets.h"
#include "support/ConsoleWatch.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kReadChunk = 64 * 1024;  // the readers' buffer: how far past a budget a read may reach

// A sparse file: `head`, then NUL bytes up to `size`, with a CR every `step` bytes; a few kilobytes on disk.
void WriteSparse(const QString& path, const QByteArray& head, qint64 size, qint64 step)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(head);
    ASSERT_TRUE(file.resize(size));
    for (qint64 at = step; at < size; at += step) {
        ASSERT_TRUE(file.seek(at));
        file.write("\r");
    }
}

struct SpecialCase {
    const char* name;
    const char* file;      // the file the game reads that is no regular file
    const char* settings;  // the settings file, when the case needs one
    std::function<void(const QString&)> make;
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

const auto kFifo = [](const QString& path) { MakeFifo(path); };
const auto kDevice = [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); };
const auto kLoop = [](const QString& path) { ASSERT_TRUE(QFile::link(QFileInfo(path).fileName(), path)); };

class SpecialFileAtStartUp : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFileAtStartUp, NeverWaitsAndKeepsTheDefaults)
{
    const SpecialCase& c = GetParam();
    ScopedWorkDir dir;
    if (c.settings)
        dir.Write("Mirel.ini", c.settings);
    c.make(dir.Path(c.file));
    const ConsoleWatch console;
    GameRig rig;
    rig.game.Form_Load();  // a FIFO that were opened would hold this call for ever

    EXPECT_EQ(rig.st.questionCount, 0);
    EXPECT_EQ(rig.st.highNames[0], QString(20, QLatin1Char(' ')));
    EXPECT_EQ(rig.st.highScores[0], 0);
    EXPECT_EQ(rig.screen.mainCaption, "Quillimor by Vellmar");
    EXPECT_TRUE(rig.screen.messageBoxes.empty());
    EXPECT_TRUE(ConsoleWatch::Seen().isEmpty()) << ConsoleWatch::Seen().join('\n').toStdString();
    // The special file is still what it was, and nothing took its place.
    EXPECT_FALSE(QFileInfo(dir.Path(c.file)).isFile() && !QFileInfo(dir.Path(c.file)).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(
    HostileFiles, SpecialFileAtStartUp,
    ::testing::Values(SpecialCase{"QuestionFileIsAFifo", "mirel.qtn", nullptr, kFifo},
                      SpecialCase{"ScoreFileIsAFifo", "mirel.scr", nullptr, kFifo},
                      SpecialCase{"SettingsFileIsAFifo", "Mirel.ini", nullptr, kFifo},
                      SpecialCase{"FileNamedByQuizIsAFifo", "other.qtn", "quiz: other.qtn\r\n", kFifo},
                      SpecialCase{"QuestionFileIsADevice", "mirel.qtn", nullptr, kDevice},
                      SpecialCase{"ScoreFileIsADevice", "mirel.scr", nullptr, kDevice},
                      SpecialCase{"SettingsFileIsADevice", "Mirel.ini", nullptr, kDevice},
                      SpecialCase{"ScoreFileIsALoopOfLinks", "mirel.scr", nullptr, kLoop}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST(HostileFiles, AnEmptyQuizLineNamesNoFileAndSaysNothing)
{
    ScopedWorkDir dir;
    dir.Write("Mirel.ini", "quiz:\r\n");
    dir.Write("mirel.qtn", "Question one?\r\nright\r\nwrong\r\nwrong\r\nwrong\r\n");
    const ConsoleWatch console;
    GameRig rig;
    rig.game.Form_Load();
    EXPECT_EQ(rig.st.questionFile, "");
    EXPECT_EQ(rig.st.questionCount, 0);
    EXPECT_TRUE(ConsoleWatch::Seen().isEmpty()) << ConsoleWatch::Seen().join('\n').toStdString();
}

TEST(HostileFiles, QuestionFileOfTwoGigabytesIsReadOnlyToItsBudget)
{
    ScopedWorkDir dir;
    WriteSparse(dir.Path("mirel.qtn"), "Question one?\r\nright\r\n", qint64(2) << 30, 64 * kMiB);
    GameRig rig;
    const qint64 before = BytesRead();
    rig.game.Form_Load();
    const qint64 read = BytesRead() - before;
    // What fits in the budget is kept: one record, whose third line is the first 16 MiB less the two lines before.
    EXPECT_EQ(rig.st.questionCount, 1);
    EXPECT_EQ(rig.st.questions[1], "Question one?");
    EXPECT_EQ(rig.st.answers[1][1], "right");
    EXPECT_EQ(rig.st.answers[1][2].size(), FileBudget::kQuestionFile - 22);
    EXPECT_TRUE(rig.st.answers[1][3].isEmpty());
    EXPECT_LE(read, FileBudget::kQuestionFile + kReadChunk);
}

TEST(HostileFiles, ScoreFileOfAGigabyteIsReadOnlyToItsBudget)
{
    ScopedWorkDir dir;
    WriteSparse(dir.Path("mirel.scr"), "Ann\r\n 1400 \r\n", qint64(1) << 30, 64 * kMiB);
    GameRig rig;
    rig.st.scoreFile = QStringLiteral("mirel.scr");
    const qint64 before = BytesRead();
    rig.game.LoadScores();
    const qint64 read = BytesRead() - before;
    EXPECT_EQ(rig.st.highNames[0], "Ann");
    EXPECT_EQ(rig.st.highScores[0], 1400);
    // The next name runs into the budget; it has no score line, so it keeps 0, and the rest keep their defaults.
    EXPECT_EQ(rig.st.highNames[1].size(), FileBudget::kScoreFile - 13);
    EXPECT_EQ(rig.st.highScores[1], 0);
    EXPECT_EQ(rig.st.highNames[2], QString(20, QLatin1Char(' ')));
    EXPECT_LE(read, FileBudget::kScoreFile + kReadChunk);
    EXPECT_EQ(QFileInfo(dir.Path("mirel.scr")).size(), qint64(1) << 30);  // reading changes nothing

    // What lies past the budget is not lost to a save either: a file too large to copy moves aside as it is, and
    // back when the save then fails.
    {
        const FileSizeLimit limit(64);
        EXPECT_FALSE(rig.game.SaveScores());
    }
    EXPECT_EQ(QFileInfo(dir.Path("mirel.scr")).size(), qint64(1) << 30);
    EXPECT_FALSE(QFileInfo::exists(dir.Path("mirel.scr.bak")));
    ASSERT_EQ(rig.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(rig.screen.messageBoxes[0].first, "Scores Not Saved");
    const qint64 readBeforeSave = BytesRead();
    ASSERT_TRUE(rig.game.SaveScores());
    EXPECT_LE(BytesRead() - readBeforeSave, FileBudget::kScoreFile + kReadChunk);
    EXPECT_EQ(QFileInfo(dir.Path("mirel.scr.bak")).size(), qint64(1) << 30);
    ASSERT_EQ(rig.screen.messageBoxes.size(), 2u);
    EXPECT_EQ(rig.screen.messageBoxes[1].first, "Old Scores Kept");
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Ann\r\n 1400 \r\n"));
}

TEST(HostileFiles, SettingsFileWithAFiftyMegabyteAboutLineKeepsOnlyItsBudget)
{
    ScopedWorkDir dir;
    dir.Write("Mirel.ini", "gametitle: Early\r\nabout: " + QByteArray(50 * kMiB, 'a') + "\r\nquiz: late.qtn\r\n");
    GameRig rig;
    rig.st.questionFile = QStringLiteral("mirel.qtn");
    const qint64 before = BytesRead();
    rig.game.ReadSettings();
    const qint64 read = BytesRead() - before;
    EXPECT_EQ(rig.st.gameTitle, "Early");
    ASSERT_TRUE(rig.st.aboutDescriptionSet);
    EXPECT_EQ(rig.st.aboutDescription, QString(FileBudget::kSettingsFile - 18 - 7, QLatin1Char('a')));
    EXPECT_EQ(rig.st.questionFile, "mirel.qtn");  // the line past the budget is never read
    EXPECT_LE(read, FileBudget::kSettingsFile + kReadChunk);
}

TEST(HostileFiles, CheckerRunOnTwoGigabytesReadsOnlyTheBudget)
{
    ScopedWorkDir dir;
    WriteSparse(dir.Path("big.qtn"), "Question one?\r\nright\r\n", qint64(2) << 30, 64 * kMiB);
    const qint64 before = BytesRead();
    const QuestionFileReport report = CheckQuestionFile(dir.Path("big.qtn"));
    const qint64 read = BytesRead() - before;
    ASSERT_TRUE(report.readable);
    EXPECT_EQ(report.questionCount, 1);
    std::vector<QuestionFileFinding::Kind> kinds;
    for (const QuestionFileFinding& f : report.findings)
        kinds.push_back(f.kind);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), QuestionFileFinding::Kind::PastReadBudget), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), QuestionFileFinding::Kind::NulBytes), kinds.end());
    EXPECT_LE(read, FileBudget::kQuestionFile + kReadChunk);
}

TEST(HostileFiles, CheckerSaysWhatAFileReallyIs)
{
    ScopedWorkDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("fifo.qtn")).constData(), 0600), 0);
    QFile::link("loop.qtn", dir.Path("loop.qtn"));
    struct Case {
        QString path;
        const char* error;
    };
    for (const Case& c : {Case{dir.Path("fifo.qtn"), "a named pipe (FIFO), not a file"},
                          Case{"/dev/zero", "a device, not a file"},
                          Case{dir.Path("loop.qtn"), "a loop of symbolic links"}}) {
        const QuestionFileReport report = CheckQuestionFile(c.path);
        EXPECT_FALSE(report.readable) << c.path.toStdString();
        EXPECT_EQ(report.error, c.error) << c.path.toStdString();
    }
}
}  // namespace
