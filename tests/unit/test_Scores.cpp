// The score file: what LoadScores makes of files of every shape (short, long, cut, damaged, other line ends) and
// whether it took in all of the file, the exact bytes SaveScores writes, the old file it keeps (under a name nothing
// has taken) before it replaces one that the table does not hold whole, the leftovers of earlier saves it removes,
// and saves that cannot write.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "store/ScoreFile.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <optional>
#include <utility>
#include <vector>

namespace {
const QString kBlankName(20, QLatin1Char(' '));
const QByteArray kDefaultEntryBytes = "                    \r\n 0 \r\n";

struct Harness : GameRig {
    Harness() { st.scoreFile = QStringLiteral("mirel.scr"); }
};

// n entries "Player k" with 2000 - 100 k points, as the game writes them.
QByteArray Entries(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k)
        bytes += QStringLiteral("Player %1\r\n %2 \r\n").arg(k).arg(2000 - 100 * k).toUtf8();
    return bytes;
}
std::vector<std::pair<QString, int16_t>> Expected(int n)
{
    std::vector<std::pair<QString, int16_t>> entries;
    for (int k = 1; k <= n; ++k)
        entries.emplace_back(QStringLiteral("Player %1").arg(k), static_cast<int16_t>(2000 - 100 * k));
    return entries;
}
std::vector<std::pair<QString, int16_t>> Then(std::vector<std::pair<QString, int16_t>> a,
                                               const std::vector<std::pair<QString, int16_t>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LoadCase {
    const char* name;
    QByteArray bytes;
    std::vector<std::pair<QString, int16_t>> entries;      // slots from 0 on; the rest of 0..14 keep the defaults
    std::optional<std::pair<QString, int16_t>> spare;     // slot 15, when the file reaches it
    bool whole;  // the table holds all the file holds, so that a save gives back every line of it
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadScoresFile : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadScoresFile, FillsTheTable)
{
    const LoadCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", c.bytes);
    Harness h;
    // What an earlier table held must not survive, except in the spare slot that the defaults leave alone.
    for (size_t i = 0; i < 16; ++i) {
        h.st.highNames[i] = QStringLiteral("stale");
        h.st.highScores[i] = 7;
    }
    h.game.LoadScores();
    for (size_t i = 0; i < 15; ++i) {
        const auto want = i < c.entries.size() ? c.entries[i] : std::make_pair(kBlankName, int16_t(0));
        EXPECT_EQ(h.st.highNames[i], want.first) << "slot " << i;
        EXPECT_EQ(h.st.highScores[i], want.second) << "slot " << i;
    }
    const auto spare = c.spare.value_or(std::make_pair(QStringLiteral("stale"), int16_t(7)));
    EXPECT_EQ(h.st.highNames[15], spare.first);
    EXPECT_EQ(h.st.highScores[15], spare.second);
    EXPECT_EQ(dir.Read("mirel.scr"), c.bytes) << "reading never rewrites the file";
}

const QString kKeptTitle = QStringLiteral("Old Scores Kept");
const QString kKeptText = QStringLiteral("Not all of the score file \"mirel.scr\" was in the high-score table, so the "
                                         "old file was kept as \"mirel.scr.bak\".");

// Before a save replaces a file that the table does not hold whole, the old file is kept beside it and the player
// is told, once; a file the table holds whole is replaced without a word and without a copy.
TEST_P(LoadScoresFile, SavingKeepsWhatTheTableDoesNotHold)
{
    const LoadCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", c.bytes);
    Harness h;
    h.game.LoadScores();
    EXPECT_EQ(h.st.scoreFilesInTable, c.whole ? QStringList({"mirel.scr"}) : QStringList());
    ASSERT_TRUE(h.game.SaveScores());
    using Box = std::pair<QString, QString>;
    const std::vector<Box> told = c.whole ? std::vector<Box>() : std::vector<Box>({{kKeptTitle, kKeptText}});
    EXPECT_EQ(h.screen.messageBoxes, told);
    EXPECT_EQ(dir.Exists("mirel.scr.bak"), !c.whole);
    if (!c.whole) {
        EXPECT_EQ(dir.Read("mirel.scr.bak"), c.bytes);
    }
    // From now on the file holds the table: the next save replaces it without a word and leaves the copy alone.
    h.st.highNames[0] = QStringLiteral("Next");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(h.screen.messageBoxes, told);
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Next\r\n"));
    if (!c.whole) {
        EXPECT_EQ(dir.Read("mirel.scr.bak"), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, LoadScoresFile,
    ::testing::Values(
        LoadCase{"EmptyFile", "", {}, std::nullopt, true},
        LoadCase{"FourteenEntries", Entries(14), Expected(14), std::nullopt, true},
        LoadCase{"FifteenEntries", Entries(15), Expected(15), std::nullopt, true},
        LoadCase{"SixteenthGoesToTheSpareSlot", Entries(16), Expected(15), std::make_pair("Player 16", 400), true},
        LoadCase{"SixteenthWithoutItsScoreLine", Entries(15) + "Player 16", Expected(15),
                 std::make_pair("Player 16", 0), true},
        LoadCase{"SeventeenthFindsNoRoom", Entries(17), Expected(15), std::make_pair("Player 16", 400), false},
        LoadCase{"EmptyLineAfterFifteenIsASixteenthName", Entries(15) + "\r\n", Expected(15),
                 std::make_pair("", 0), true},
        LoadCase{"LoneLfAfterFifteen", Entries(15) + "\n", Expected(15), std::make_pair("\n", 0), false},
        LoadCase{"SixteenthWithTextAfterItsScore", Entries(15) + "Player 16\r\n 400 points\r\n", Expected(15),
                 std::make_pair("Player 16", 400), false},
        LoadCase{"CutBetweenNameAndScore", Entries(3) + "Dana\r\n", Then(Expected(3), {{"Dana", 0}}), std::nullopt,
                 true},
        LoadCase{"CutWithoutTheLastLineEnd", Entries(2) + "Dana", Then(Expected(2), {{"Dana", 0}}), std::nullopt,
                 true},
        LoadCase{"NonNumericScoreEndsTheReading", Entries(2) + "Dana\r\nlots\r\n" + Entries(3),
                 Then(Expected(2), {{"Dana", 0}}), std::nullopt, false},
        LoadCase{"ScoreOutOfRangeEndsTheReading", Entries(1) + "Dana\r\n 32768 \r\nEve\r\n 5 \r\n",
                 Then(Expected(1), {{"Dana", 0}}), std::nullopt, false},
        LoadCase{"EmptyScoreLineEndsTheReading", "Dana\r\n\r\nEve\r\n 5 \r\n", {{"Dana", 0}}, std::nullopt, false},
        LoadCase{"BadScoreOnTheLastLine", Entries(2) + "Dana\r\nx\r\n", Then(Expected(2), {{"Dana", 0}}),
                 std::nullopt, false},
        LoadCase{"ScoreLineForms",
                 "a\r\n-40 \r\nb\r\n7\r\nc\r\n   12\t\r\nd\r\n-32768\r\ne\r\n 32767 \r\nf\r\n 0012 \r\n",
                 {{"a", -40}, {"b", 7}, {"c", 12}, {"d", -32768}, {"e", 32767}, {"f", 12}},
                 std::nullopt, true},
        LoadCase{"TextAfterTheScoreIsNotKept", "a\r\n 12 points\r\nb\r\n 3.9 \r\n", {{"a", 12}, {"b", 3}},
                 std::nullopt, false},
        LoadCase{"NamesAreTakenWhole", "  Ann  \r\n 1650 \r\n\r\n 10 \r\n", {{"  Ann  ", 1650}, {"", 10}},
                 std::nullopt, true},
        LoadCase{"CrOnlyLineEnds", QByteArray(Entries(3)).replace("\r\n", "\r"), Expected(3), std::nullopt, true},
        LoadCase{"LfOnlyFileIsOneCutEntry", "Ann\n 1650 \nBob\n 1200 \n", {{"Ann\n 1650 \nBob\n 1200 \n", 0}},
                 std::nullopt, false},
        LoadCase{"LfInsideAScoreLine", "Ann\r\n 1650 \nBob\r\n", {{"Ann", 1650}}, std::nullopt, false},
        LoadCase{"Windows1252Name", "Zo\xEB\r\n 900 \r\n", {{QString::fromUtf8("Zo\xC3\xAB"), 900}}, std::nullopt,
                 true},
        LoadCase{"ByteOrderMarkIsNoPartOfTheName", "\xEF\xBB\xBF" "Ann\r\n 5 \r\n", {{"Ann", 5}}, std::nullopt,
                 true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(Scores, FifteenWellFormedEntriesSaveBackByteForByte)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", Entries(15));
    Harness h;
    h.game.LoadScores();
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(dir.Read("mirel.scr"), Entries(15));
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"mirel.scr"}));
    EXPECT_TRUE(h.screen.messageBoxes.empty());
}

// What stands beside the score file before the save, and where its old contents go: never over anything already
// there, but under the first backup name that nothing has taken.
struct BackupCase {
    const char* name;
    QByteArray bytes;
    std::vector<const char*> present;  // there before the save: files, "folder:NAME" or "link:NAME" (a dangling link)
    const char* keptAs;                // nullptr: the file is read as the table defines it, saved without a copy
};
void PrintTo(const BackupCase& c, std::ostream* os) { *os << c.name; }

class ScoreBackup : public ::testing::TestWithParam<BackupCase> {};

TEST_P(ScoreBackup, KeepsTheOldFileUnderAFreeNameOrNotAtAll)
{
    const BackupCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", c.bytes);
    QStringList expected{"mirel.scr"};
    for (const char* entry : c.present) {
        const QString what = QString::fromLatin1(entry);
        const QString name = what.section(':', -1);
        if (what.startsWith("folder:"))
            ASSERT_TRUE(QDir(dir.Path(QString())).mkdir(name));
        else if (what.startsWith("link:"))
            ASSERT_TRUE(QFile::link("nowhere", dir.Path(name)));
        else
            dir.Write(name, "an older copy of " + name.toUtf8());
        expected << name;
    }
    if (c.keptAs)
        expected << QString::fromLatin1(c.keptAs);
    expected.sort();
    Harness h;
    h.game.LoadScores();
    ASSERT_TRUE(h.game.SaveScores());
    using Box = std::pair<QString, QString>;
    EXPECT_EQ(h.screen.messageBoxes,
              c.keptAs ? std::vector<Box>({{kKeptTitle, QStringLiteral("Not all of the score file \"mirel.scr\" was "
                                                                       "in the high-score table, so the old file was "
                                                                       "kept as \"%1\".")
                                                            .arg(QString::fromLatin1(c.keptAs))}})
                       : std::vector<Box>());
    const auto listing = [&] {
        return QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                   QDir::System, QDir::Name);
    };
    EXPECT_EQ(listing(), expected);
    if (c.keptAs) {
        EXPECT_EQ(dir.Read(QString::fromLatin1(c.keptAs)), c.bytes);
    }
    for (const char* entry : c.present) {
        const QString what = QString::fromLatin1(entry);
        if (!what.contains(':')) {
            EXPECT_EQ(dir.Read(what), "an older copy of " + what.toUtf8()) << "left as it was";
        }
    }
    EXPECT_FALSE(dir.Exists("nowhere")) << "nothing is written through a link";
    // The file holds the table now: the next save replaces it without another copy or word.
    h.st.highNames[0] = QStringLiteral("Next");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(h.screen.messageBoxes.size(), c.keptAs ? 1u : 0u);
    EXPECT_EQ(listing(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreBackup,
    ::testing::Values(
        BackupCase{"FifteenEntries", Entries(15), {}, nullptr},
        BackupCase{"FifteenEntriesBesideAnOldCopy", Entries(15), {"mirel.scr.bak"}, nullptr},
        BackupCase{"SixteenEntries", Entries(16), {}, nullptr},
        BackupCase{"EmptyLastLine", Entries(15) + "\r\n", {}, nullptr},
        BackupCase{"EmptyLastLineAfterThree", Entries(3) + "\r\n", {}, nullptr},
        BackupCase{"CutShortInAName", Entries(3) + "Da", {}, nullptr},
        BackupCase{"CutShortInAScoreLine", Entries(3) + "Dana\r\n 1", {}, nullptr},
        BackupCase{"SeventeenthEntry", Entries(17), {}, "mirel.scr.bak"},
        BackupCase{"ScoreOutOfRange", Entries(2) + "Dana\r\n 99999 \r\n", {}, "mirel.scr.bak"},
        BackupCase{"LfLineEnds", "Ann\n 1650 \n", {}, "mirel.scr.bak"},
        BackupCase{"AnOldCopyIsThere", Entries(17), {"mirel.scr.bak"}, "mirel.scr.1.bak"},
        BackupCase{"TwoOldCopiesAreThere", Entries(17), {"mirel.scr.bak", "mirel.scr.1.bak"}, "mirel.scr.2.bak"},
        BackupCase{"TheFirstFreeNameIsTaken", Entries(17), {"mirel.scr.1.bak"}, "mirel.scr.bak"},
        BackupCase{"AFolderHasTheName", Entries(17), {"folder:mirel.scr.bak"}, "mirel.scr.1.bak"},
        BackupCase{"ADanglingLinkHasTheName", Entries(17), {"link:mirel.scr.bak"}, "mirel.scr.1.bak"}),
    [](const ::testing::TestParamInfo<BackupCase>& info) { return std::string(info.param.name); });

TEST(Scores, EachCaseOfAPartlyReadFileKeepsACopyOfItsOwn)
{
    ScopedWorkDir dir;
    const QByteArray first = Entries(2) + "Dana\r\n 99999 \r\n";
    const QByteArray second = Entries(17);
    dir.Write("mirel.scr", first);
    for (int run = 1; run <= 3; ++run) {
        if (run == 3)
            dir.Write("mirel.scr", second);
        Harness h;  // a new start of the game
        h.game.LoadScores();
        ASSERT_TRUE(h.game.SaveScores());
        EXPECT_EQ(h.screen.messageBoxes.size(), run == 2 ? 0u : 1u) << "run " << run;
        EXPECT_EQ(dir.Read("mirel.scr.bak"), first) << "run " << run;
    }
    EXPECT_EQ(dir.Read("mirel.scr.1.bak"), second);
    EXPECT_FALSE(dir.Exists("mirel.scr.2.bak"));
}

TEST(Scores, AScoreFileChosenLaterIsKeptBeforeTheTableReplacesIt)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", Entries(3));
    dir.Write("geo.scr", "Geo\r\n 700 \r\n");
    Harness h;
    h.game.LoadScores();
    // The table read from mirel.scr goes into geo.scr, whose own entries the table never held.
    h.st.scoreFile = QStringLiteral("geo.scr");
    ASSERT_TRUE(h.game.SaveScores());
    using Box = std::pair<QString, QString>;
    const std::vector<Box> told{{kKeptTitle, "Not all of the score file \"geo.scr\" was in the high-score table, so "
                                             "the old file was kept as \"geo.scr.bak\"."}};
    EXPECT_EQ(h.screen.messageBoxes, told);
    EXPECT_EQ(dir.Read("geo.scr.bak"), "Geo\r\n 700 \r\n");
    EXPECT_TRUE(dir.Read("geo.scr").startsWith(Entries(3)));
    // Back to the file the table came from: it holds nothing the table does not.
    h.st.scoreFile = QStringLiteral("mirel.scr");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(h.screen.messageBoxes, told);
    EXPECT_FALSE(dir.Exists("mirel.scr.bak"));
    // A chosen file that is missing or empty holds nothing to keep.
    dir.Write("empty.scr", "");
    for (const char* name : {"new.scr", "empty.scr"}) {
        h.st.scoreFile = QString::fromLatin1(name);
        ASSERT_TRUE(h.game.SaveScores());
        EXPECT_FALSE(dir.Exists(h.st.scoreFile + ".bak"));
    }
    EXPECT_EQ(h.screen.messageBoxes, told);
}

TEST(Scores, AnOldFileThatCannotBeKeptIsNotReplaced)
{
    ScopedWorkDir dir;
    const QByteArray partial = Entries(17);
    dir.Write("mirel.scr", partial);
    Harness h;
    h.game.LoadScores();
    {
        const FileSizeLimit limit(64);  // the copy cannot be written whole
        EXPECT_FALSE(h.game.SaveScores());
    }
    using Box = std::pair<QString, QString>;
    EXPECT_EQ(h.screen.messageBoxes,
              std::vector<Box>({{"Scores Not Saved",
                                 "The score file \"mirel.scr\" could not be written: the old file could not first be "
                                 "kept as \"mirel.scr.bak\" (the file would be larger than the system allows). The "
                                 "new score stays in the table only until the game is closed."}}));
    EXPECT_EQ(dir.Read("mirel.scr"), partial);
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"mirel.scr"}))
        << "nothing is left of the copy that failed";
}

TEST(Scores, AKeptCopyStaysWhenTheSaveThenFails)
{
    ScopedWorkDir dir;
    const QByteArray partial = "Ann\r\n 5 points\r\n";
    dir.Write("mirel.scr", partial);
    Harness h;
    h.game.LoadScores();
    {
        const FileSizeLimit limit(64);  // the copy fits, the whole table does not
        EXPECT_FALSE(h.game.SaveScores());
    }
    ASSERT_EQ(h.screen.messageBoxes.size(), 2u);
    EXPECT_EQ(h.screen.messageBoxes[0], std::make_pair(kKeptTitle, kKeptText));
    EXPECT_EQ(h.screen.messageBoxes[1].first, "Scores Not Saved");
    EXPECT_EQ(dir.Read("mirel.scr"), partial);
    EXPECT_EQ(dir.Read("mirel.scr.bak"), partial);
    // The copy is made: the next save replaces the file without another copy or word.
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(h.screen.messageBoxes.size(), 2u);
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Ann\r\n 5 \r\n"));
    EXPECT_EQ(dir.Read("mirel.scr.bak"), partial);
}

TEST(Scores, ASaveThatWorksRemovesTheLeftoversOfEarlierSaves)
{
    ScopedWorkDir dir;
    const QStringList leftovers{"mirel.scr.QzXwVb", "mirel.scr.bak.PlMkOj"};
    const QStringList others{"geo.scr.QzXwVb", "mirel.scr.Backup", "mirel.scr.bak", "mirel.scr.backup"};
    for (const QString& name : leftovers + others)
        dir.Write(name, "Ann\r\n 1 \r\n");
    Harness h;
    h.game.LoadScores();
    const auto listing = [&] { return QDir(dir.Path(QString())).entryList(QDir::Files | QDir::Hidden); };
    {
        const FileSizeLimit limit(64);  // a save that fails removes nothing
        EXPECT_FALSE(h.game.SaveScores());
    }
    EXPECT_EQ(listing().size(), leftovers.size() + others.size() + 1);
    ASSERT_TRUE(h.game.SaveScores());
    QStringList expected = others + QStringList({"mirel.scr"});
    expected.sort();
    EXPECT_EQ(listing(), expected);
}

TEST(Scores, MissingFileIsCreatedEmptyAndFolderInItsPlaceIsLeftAlone)
{
    ScopedWorkDir dir;
    Harness h;
    h.game.LoadScores();
    EXPECT_TRUE(dir.Exists("mirel.scr"));
    EXPECT_EQ(dir.Read("mirel.scr"), QByteArray());
    EXPECT_EQ(h.st.highNames[0], kBlankName);

    // A folder in the file's place, and a file in a missing folder: the defaults, and nothing made.
    QDir(dir.Path(QString())).mkdir("folder.scr");
    h.st.scoreFile = "folder.scr";
    h.st.highNames[0] = "stale";
    h.game.LoadScores();
    EXPECT_EQ(h.st.highNames[0], kBlankName);
    EXPECT_TRUE(QFileInfo(dir.Path("folder.scr")).isDir());
    h.st.scoreFile = "no/such/folder/x.scr";
    h.game.LoadScores();
    EXPECT_FALSE(dir.Exists("no"));
    EXPECT_EQ(h.st.highNames[14], kBlankName);
}

TEST(Scores, SavesTheDefaultTableByteForByte)
{
    ScopedWorkDir dir;
    Harness h;
    h.game.LoadScores();
    h.game.SaveScores();
    EXPECT_EQ(dir.Read("mirel.scr"), kDefaultEntryBytes.repeated(15));
}

TEST(Scores, SavesEntriesInPrintFormWithLineBreaksInNamesAsBlanks)
{
    ScopedWorkDir dir;
    Harness h;
    h.game.LoadScores();
    h.st.highNames[0] = "Ann";
    h.st.highScores[0] = 1650;
    h.st.highNames[1] = "two\r\nlines\n";
    h.st.highScores[1] = 40;
    h.st.highNames[2] = "";
    h.st.highScores[2] = -40;
    h.st.highNames[3] = QString::fromUtf8("Zo\xC3\xAB & <b>");
    h.st.highScores[3] = -32768;
    h.st.highNames[15] = "never saved";
    h.game.SaveScores();
    EXPECT_EQ(dir.Read("mirel.scr"),
              "Ann\r\n 1650 \r\ntwo  lines \r\n 40 \r\n\r\n-40 \r\nZo\xC3\xAB & <b>\r\n-32768 \r\n" +
                  kDefaultEntryBytes.repeated(11));
    EXPECT_EQ(h.st.highNames[1], "two\r\nlines\n") << "the table in memory keeps the name as entered";

    // Read back, every entry is where it was.
    h.game.LoadScores();
    EXPECT_EQ(h.st.highNames[0], "Ann");
    EXPECT_EQ(h.st.highNames[1], "two  lines ");
    EXPECT_EQ(h.st.highScores[1], 40);
    EXPECT_EQ(h.st.highNames[2], "");
    EXPECT_EQ(h.st.highScores[2], -40);
    EXPECT_EQ(h.st.highNames[3], QString::fromUtf8("Zo\xC3\xAB & <b>"));
    EXPECT_EQ(h.st.highScores[3], -32768);
    EXPECT_EQ(h.st.highNames[4], kBlankName);
}

TEST(Scores, SaveThatCannotWriteMakesNothingAndLeavesNoLitter)
{
    ScopedWorkDir dir;
    Harness h;
    h.game.LoadScores();
    h.st.highNames[0] = "Ann";
    QDir(dir.Path(QString())).mkdir("folder.scr");
    h.st.scoreFile = "folder.scr";
    h.game.SaveScores();
    EXPECT_TRUE(QFileInfo(dir.Path("folder.scr")).isDir());
    h.st.scoreFile = "no/such/folder/x.scr";
    h.game.SaveScores();
    EXPECT_FALSE(dir.Exists("no"));
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"folder.scr", "mirel.scr"}));
    EXPECT_EQ(dir.Read("mirel.scr"), QByteArray());
    EXPECT_EQ(h.st.highNames[0], "Ann");
}

// A score file made on the original platform is in Windows-1252 (a line that is not valid UTF-8 tells so); it is
// written back so while every name fits, and in UTF-8, the game's own encoding, otherwise.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    const char* added;  // UTF-8 of the name put into slot 1 before the save
    QByteArray saved;   // the first two entries as saved; the defaults follow
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ScoreFileEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ScoreFileEncoding, IsKeptWhileEveryNameFits)
{
    const EncodingCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", c.bytes);
    Harness h;
    h.game.LoadScores();
    h.st.highNames[1] = QString::fromUtf8(c.added);
    h.st.highScores[1] = 800;
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_EQ(dir.Read("mirel.scr"), c.saved + kDefaultEntryBytes.repeated(13));
    EXPECT_TRUE(h.screen.messageBoxes.empty());
    // Read back, the names are what was saved.
    const QString first = h.st.highNames[0];
    h.game.LoadScores();
    EXPECT_EQ(h.st.highNames[0], first);
    EXPECT_EQ(h.st.highNames[1], QString::fromUtf8(c.added));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreFileEncoding,
    ::testing::Values(
        EncodingCase{"Windows1252StaysSo", "Zo\xEB\r\n 900 \r\n", "\xC3\x85sa \xE2\x82\xAC",
                     "Zo\xEB\r\n 900 \r\n\xC5sa \x80\r\n 800 \r\n"},
        EncodingCase{"ANameOutsideWindows1252MakesItUtf8", "Zo\xEB\r\n 900 \r\n", "\xE6\x97\xA5",
                     "Zo\xC3\xAB\r\n 900 \r\n\xE6\x97\xA5\r\n 800 \r\n"},
        // Its Windows-1252 bytes would read as the UTF-8 of another name.
        EncodingCase{"ANameWhoseWindows1252BytesAreUtf8MakesItUtf8", "Zo\xEB\r\n 900 \r\n", "\xC3\x83\xC2\xA9",
                     "Zo\xC3\xAB\r\n 900 \r\n\xC3\x83\xC2\xA9\r\n 800 \r\n"},
        EncodingCase{"OneWindows1252LineAmongUtf8OnesMakesItWindows1252",
                     "Zo\xC3\xAB\r\n 900 \r\nB\xF6rk\r\n 800 \r\n", "Bj\xC3\xB6rk",
                     "Zo\xEB\r\n 900 \r\nBj\xF6rk\r\n 800 \r\n"},
        EncodingCase{"Utf8StaysUtf8", "Zo\xC3\xAB\r\n 900 \r\n", "\xC3\x85sa",
                     "Zo\xC3\xAB\r\n 900 \r\n\xC3\x85sa\r\n 800 \r\n"},
        EncodingCase{"AsciiIsUtf8", "Zoe\r\n 900 \r\n", "\xC3\x85sa", "Zoe\r\n 900 \r\n\xC3\x85sa\r\n 800 \r\n"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(Scores, TheEncodingBelongsToTheFileThatWasReadAndGoesOverToUtf8ForGood)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "Zo\xEB\r\n 900 \r\n");
    Harness h;
    h.game.LoadScores();
    // A file the game never read is written in its own encoding, whatever the table came from.
    h.st.scoreFile = QStringLiteral("geo.scr");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_TRUE(dir.Read("geo.scr").startsWith("Zo\xC3\xAB\r\n"));
    h.st.scoreFile = QStringLiteral("mirel.scr");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Zo\xEB\r\n"));
    // Once a name made it UTF-8, it stays UTF-8, as a file saved by the question editor does.
    h.st.highNames[1] = QString::fromUtf8("\xE6\x97\xA5");
    ASSERT_TRUE(h.game.SaveScores());
    h.st.highNames[1] = QStringLiteral("Ann");
    ASSERT_TRUE(h.game.SaveScores());
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Zo\xC3\xAB\r\n 900 \r\nAnn\r\n"));
}

struct ParseCase {
    const char* line;
    std::optional<int16_t> value;
};

TEST(ScoreFile, ScoreLines)
{
    for (const ParseCase& c : {ParseCase{" 1650 ", 1650}, ParseCase{"-40 ", -40}, ParseCase{"0", 0},
                               ParseCase{"   7", 7}, ParseCase{"-0", 0}, ParseCase{" 12x", 12},
                               ParseCase{" 3.9 ", 3}, ParseCase{"32767", 32767}, ParseCase{"-32768", -32768},
                               ParseCase{"32768", std::nullopt}, ParseCase{"-32769", std::nullopt},
                               ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"", std::nullopt},
                               ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt},
                               ParseCase{"- 5", std::nullopt}, ParseCase{"+5", std::nullopt},
                               ParseCase{"\t 5", 5}, ParseCase{"abc", std::nullopt}}) {
        EXPECT_EQ(ParseScoreLine(QString::fromLatin1(c.line)), c.value) << '"' << c.line << '"';
    }
}

TEST(ScoreFile, PrintForms)
{
    EXPECT_EQ(ScoreLineText(1650), " 1650 ");
    EXPECT_EQ(ScoreLineText(0), " 0 ");
    EXPECT_EQ(ScoreLineText(-40), "-40 ");
    EXPECT_EQ(ScoreLineText(-32768), "-32768 ");
    EXPECT_EQ(SignBlankText(1650), " 1650");
    EXPECT_EQ(SignBlankText(-32768), "-32768");
    EXPECT_EQ(TableScore(40000), 32767);
    EXPECT_EQ(TableScore(-40000), -32768);
    EXPECT_EQ(TableScore(-12), -12);
}
}  // namespace
