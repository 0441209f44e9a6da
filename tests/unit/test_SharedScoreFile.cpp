// Two games open in one folder, each with its own state and window, on one score file. Each save takes the lock
// beside the file and reads the file again when the other game has written it since, so that the second save keeps
// the first one's entry; a game alone saves exactly what its table holds. A score that no longer makes the table
// read again, a lock held by a game that is still saving, a lock left by a game that died, a file changed without
// a change of size or time, and a score file chosen after start-up that another game wrote.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLockFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {
const QString kBlankName(20, QLatin1Char(' '));
const QByteArray kDefaultEntryBytes = "                    \r\n 0 \r\n";
using Box = std::pair<QString, QString>;

// "A:100 B:50" for the entries that are not defaults, best first.
QString TableOf(const GameState& st)
{
    QStringList out;
    for (size_t i = 0; i < 15; ++i) {
        if (st.highNames[i] != kBlankName || st.highScores[i] != 0)
            out << st.highNames[i] + ':' + QString::number(st.highScores[i]);
    }
    return out.join(' ');
}

// One game: its own state, window and start-up reading of mirel.scr in the current folder.
struct Player : GameRig {
    Player()
    {
        st.gameTitle = QStringLiteral("Quillimor by Vellmar");
        st.scoreFile = QStringLiteral("mirel.scr");
        game.LoadScores();
    }
    void EndWith(int32_t score, const QString& name)
    {
        screen.inputAnswers = {name};
        st.score = score;
        st.correctCount = 5;
        st.highScoreCheck = 1;
        game.RecordHighScore();
    }
    QString Table() const { return TableOf(st); }
};

// What a game starting now reads from the file.
QString FileTable()
{
    Player reader;
    return reader.Table();
}

QStringList Listing(const ScopedWorkDir& dir)
{
    return QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray Entries(const char* first, int n)
{
    QByteArray bytes = first;
    for (int k = 1; k <= n; ++k)
        bytes += QStringLiteral("Top %1\r\n 2000 \r\n").arg(k).toUtf8();
    return bytes;
}

struct TwoGamesCase {
    const char* name;
    int32_t first;   // Ann's score, saved by the first game
    int32_t second;  // Bea's, saved by the second game afterwards
    const char* table;
};
void PrintTo(const TwoGamesCase& c, std::ostream* os) { *os << c.name; }

class TwoGames : public ::testing::TestWithParam<TwoGamesCase> {};

TEST_P(TwoGames, TheSecondSaveKeepsTheFirstGamesEntry)
{
    const TwoGamesCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "Old\r\n 500 \r\n");
    Player first;
    Player second;
    first.EndWith(c.first, "Ann");
    second.EndWith(c.second, "Bea");
    const QString both = QString::fromLatin1(c.table) + " Old:500";
    EXPECT_EQ(FileTable(), both);
    EXPECT_EQ(second.Table(), both) << "the high-score window shows the table as saved";
    EXPECT_EQ(second.screen.log, QStringList({"OpenHighScores Quillimor by Vellmar Scores--mirel.scr"}));
    EXPECT_TRUE(first.screen.messageBoxes.empty());
    EXPECT_TRUE(second.screen.messageBoxes.empty());
    EXPECT_EQ(Listing(dir), QStringList({"mirel.scr"})) << "no copy, and no lock left behind";

    // And back: the first game's next entry keeps the second game's.
    first.EndWith(600, "Cal");
    EXPECT_EQ(FileTable(), QString::fromLatin1(c.table) + " Cal:600 Old:500");
    EXPECT_EQ(first.Table(), FileTable());
}

INSTANTIATE_TEST_SUITE_P(
    SharedScoreFile, TwoGames,
    ::testing::Values(TwoGamesCase{"SecondScoresLower", 1000, 900, "Ann:1000 Bea:900"},
                      TwoGamesCase{"SecondScoresHigher", 900, 1000, "Bea:1000 Ann:900"},
                      TwoGamesCase{"EqualScoresKeepTheFirstSavedAbove", 1000, 1000, "Ann:1000 Bea:1000"}),
    [](const ::testing::TestParamInfo<TwoGamesCase>& info) { return std::string(info.param.name); });

TEST(SharedScoreFile, AGameAloneSavesWhatItsTableHolds)
{
    // Nobody else writes the file, so it is never read again: what the table holds (here an entry that the file
    // never had) is what goes into it, each time.
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "Old\r\n 500 \r\n");
    Player alone;
    alone.st.highNames[1] = QStringLiteral("Only in memory");
    alone.st.highScores[1] = 400;
    alone.EndWith(1000, "Ann");
    alone.EndWith(900, "Bea");
    EXPECT_EQ(FileTable(), "Ann:1000 Bea:900 Old:500 Only in memory:400");
    EXPECT_EQ(alone.Table(), FileTable());
    EXPECT_TRUE(alone.screen.messageBoxes.empty());
    EXPECT_EQ(Listing(dir), QStringList({"mirel.scr"}));
}

TEST(SharedScoreFile, AScoreThatTheTableSavedMeanwhileNoLongerAdmitsIsNotEntered)
{
    ScopedWorkDir dir;
    Player first;
    Player second;
    // Fifteen better scores saved by the other game before this one ends: no prompt, nothing to say, nothing saved.
    dir.Write("mirel.scr", Entries("", 15));
    second.EndWith(1000, "Bea");
    EXPECT_TRUE(second.screen.inputBoxes.empty());
    EXPECT_TRUE(second.screen.messageBoxes.empty());
    EXPECT_TRUE(second.screen.log.isEmpty());
    EXPECT_EQ(second.st.highNames[0], "Top 1");
    EXPECT_EQ(dir.Read("mirel.scr"), Entries("", 15));

    // Saved while the player types the name: the score no longer makes the table, and the player is told so.
    dir.Write("mirel.scr", "");
    Player third;
    third.screen.onInputBox = [&] { dir.Write("mirel.scr", Entries("", 15)); };
    third.EndWith(1000, "Cal");
    ASSERT_EQ(third.screen.inputBoxes.size(), 1u);
    EXPECT_EQ(third.screen.messageBoxes,
              std::vector<Box>({{"High Scores Changed",
                                 "Another game has saved higher scores in \"mirel.scr\" in the meantime, so the "
                                 "score of 1000 no longer makes the high-score list."}}));
    EXPECT_EQ(third.Table(), FileTable());
    EXPECT_EQ(third.st.highNames[14], "Top 15");
    EXPECT_EQ(third.screen.log, QStringList({"OpenHighScores Quillimor by Vellmar Scores--mirel.scr"}));
}

TEST(SharedScoreFile, ALockThatCannotBeHadIsToldAndTheEntryGoesIntoTheNextSave)
{
    ScopedWorkDir dir;
    Player first;
    Player second;
    {
        QLockFile saving(dir.Path("mirel.scr.lock"));  // a game that is still saving
        ASSERT_TRUE(saving.tryLock(0));
        second.EndWith(1000, "Ann");
    }
    EXPECT_EQ(second.screen.messageBoxes,
              std::vector<Box>({{"Scores Not Saved",
                                 "The score file \"mirel.scr\" could not be written: another game is still saving it "
                                 "(lock file \"mirel.scr.lock\"). The new score stays in the table only until the "
                                 "game is closed."}}));
    EXPECT_EQ(dir.Read("mirel.scr"), QByteArray());
    EXPECT_EQ(second.Table(), "Ann:1000") << "the window shows the table in memory";
    EXPECT_EQ(second.screen.log, QStringList({"OpenHighScores Quillimor by Vellmar Scores--mirel.scr"}));

    // The other game saves meanwhile; this game's next save takes in its file and both of this game's entries.
    first.EndWith(900, "Bea");
    second.EndWith(800, "Cal");
    EXPECT_EQ(FileTable(), "Ann:1000 Bea:900 Cal:800");
    EXPECT_EQ(second.Table(), FileTable());
    EXPECT_EQ(second.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(Listing(dir), QStringList({"mirel.scr"}));
}

TEST(SharedScoreFile, ALockLeftByAGameThatDiedIsTakenOver)
{
    ScopedWorkDir dir;
    Player alone;
    const QString lockName = dir.Path("mirel.scr.lock");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockName);
        ::_exit(lock.tryLock(0) ? 0 : 1);  // dies holding it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(dir.Exists("mirel.scr.lock"));
    alone.EndWith(1000, "Ann");
    EXPECT_TRUE(alone.screen.messageBoxes.empty());
    EXPECT_EQ(FileTable(), "Ann:1000");
    EXPECT_EQ(Listing(dir), QStringList({"mirel.scr"}));
}

TEST(SharedScoreFile, AChangeThatKeepsTheSizeAndTheTimeIsSeenAllTheSame)
{
    ScopedWorkDir dir;
    const QByteArray before = "Ann\r\n 1000 \r\n" + kDefaultEntryBytes.repeated(14);
    const QByteArray after = "Bob\r\n 1000 \r\n" + kDefaultEntryBytes.repeated(14);
    dir.Write("mirel.scr", before);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.Path("mirel.scr")).constData(), &info), 0);
    Player alone;
    // Written within the file system's time resolution, by a program that leaves the same size.
    dir.Write("mirel.scr", after);
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.Path("mirel.scr")).constData(), times, 0), 0);
    alone.EndWith(500, "Cal");
    EXPECT_EQ(FileTable(), "Bob:1000 Cal:500");
}

TEST(SharedScoreFile, AFileWrittenMeanwhileInWindows1252IsSavedSoAgain)
{
    ScopedWorkDir dir;
    Player alone;
    dir.Write("mirel.scr", "Zo\xEB\r\n 900 \r\n");  // by the game on the original platform
    alone.EndWith(500, "Cal");
    EXPECT_EQ(dir.Read("mirel.scr"), "Zo\xEB\r\n 900 \r\nCal\r\n 500 \r\n" + kDefaultEntryBytes.repeated(13));
}

TEST(SharedScoreFile, WhatNowStandsInPlaceOfTheFileIsNoTableToTakeIn)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "Old\r\n 500 \r\n");
    Player alone;
    QFile::remove(dir.Path("mirel.scr"));
    ASSERT_TRUE(QDir(dir.Path(QString())).mkdir("mirel.scr"));
    alone.EndWith(1000, "Ann");
    EXPECT_EQ(alone.Table(), "Ann:1000 Old:500") << "the table in memory stays";
    ASSERT_EQ(alone.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(alone.screen.messageBoxes[0].first, "Scores Not Saved");
    EXPECT_TRUE(alone.screen.messageBoxes[0].second.contains("a folder, not a file"));
}

TEST(SharedScoreFile, AFileChosenAfterStartUpKeepsWhatEachGameFoundInIt)
{
    // Neither game has read geo.scr: each puts its table into it and keeps what it found there, never over a copy.
    ScopedWorkDir dir;
    dir.Write("geo.scr", "Geo\r\n 700 \r\n");
    Player first;
    Player second;
    first.st.scoreFile = second.st.scoreFile = QStringLiteral("geo.scr");
    first.EndWith(1000, "Ann");
    const QByteArray firstSaved = dir.Read("geo.scr");
    second.EndWith(900, "Bea");
    EXPECT_EQ(dir.Read("geo.scr.bak"), "Geo\r\n 700 \r\n");
    EXPECT_EQ(dir.Read("geo.scr.1.bak"), firstSaved);
    EXPECT_TRUE(dir.Read("geo.scr").startsWith("Bea\r\n 900 \r\n"));
    ASSERT_EQ(second.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(second.screen.messageBoxes[0].second,
              "Not all of the score file \"geo.scr\" was in the high-score table, so the old file was kept as "
              "\"geo.scr.1.bak\".");
    // From then on the second game knows the file: the first game's next save reads it again.
    first.EndWith(800, "Cal");
    EXPECT_TRUE(dir.Read("geo.scr").startsWith("Bea\r\n 900 \r\nCal\r\n 800 \r\n"));
}
}  // namespace
