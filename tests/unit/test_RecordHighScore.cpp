// Entering a final score into the high-score table: the entry test, the carrying insertion, the name prompt for
// every new entry, the save and the high-score window, and a save that fails: the player is told which file and
// why, the old file stays as it was, and the window shows the table in memory.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
// Sets up a score table and a finished game in memory, calls RecordHighScore and checks the table,
// the prompts, the windows and the score file. Harness joins these: SetTable fills the slots,
// EndWith sets the final state and makes the call, and the rig's screen supplies the typed names
// and records what was shown. ScopedWorkDir must come before Harness, whose constructor already
// loads the score file by its bare name. Callbacks on the screen check the order of events while a
// prompt or message box is open.
const QString kBlankName(20, QLatin1Char(' '));
const QString kCaption = QStringLiteral("OpenHighScores Quillimor by Vellmar Scores--mirel.scr");

struct Harness : GameRig {
    // The score file name must be set before LoadScores, which fills the table from that file.
    Harness()
    {
        st.gameTitle = QStringLiteral("Quillimor by Vellmar");
        st.scoreFile = QStringLiteral("mirel.scr");
        game.LoadScores();
    }
    // "A:100 B:50" into slots 0, 1, ...; the other slots keep their defaults.
    void SetTable(const char* entries)
    {
        // The list must hold no more than fifteen entries, and a name can hold neither a blank nor
        // a colon, since those separate entries and fields. Only memory changes; the score file
        // keeps what it held.
        size_t i = 0;
        for (const QString& entry : QString::fromLatin1(entries).split(' ', Qt::SkipEmptyParts)) {
            st.highNames[i] = entry.section(':', 0, 0);
            st.highScores[i] = static_cast<int16_t>(entry.section(':', 1).toInt());
            ++i;
        }
    }
    // A name of twenty blanks, the default, reads as "_", while an empty name stays empty: after a
    // cancelled prompt the slot shows ":100", not "_:100".
    QString Table() const
    {
        QStringList out;
        for (size_t i = 0; i < 15; ++i)
            out << (st.highNames[i] == kBlankName ? QStringLiteral("_") : st.highNames[i]) + ':' +
                       QString::number(st.highScores[i]);
        return out.join(' ');
    }
    // The bonus of 55 and the check flag of 1 are nonzero so that a test can tell whether
    // RecordHighScore reset them or left them alone.
    void EndWith(int32_t score, int16_t correct)
    {
        st.score = score;
        st.timeBonus = 55;
        st.correctCount = correct;
        st.highScoreCheck = 1;
        game.RecordHighScore();
    }
};

// The table written out in full, defaults as "_:0".
std::string Full(const char* entries)
{
    QStringList out = QString::fromLatin1(entries).split(' ', Qt::SkipEmptyParts);
    // Padding lets a case list only the slots it fills: "Ann:1650" becomes that entry and fourteen
    // times "_:0".
    while (out.size() < 15)
        out << "_:0";
    return out.join(' ').toStdString();
}

// The score has a blank where a minus sign would stand, as in " 1650" against "-10", so a positive
// score follows two blanks in the prompt.
QString Prompt(const char* signBlankScore)
{
    return QStringLiteral("Your score of ") + QLatin1String(signBlankScore) +
           QStringLiteral(" adds your name to the high score list\rEnter your name:");
}

// Fifteen entries P1..P15 scoring 1500, 1400, ... 100.
const char* const kFull = "P1:1500 P2:1400 P3:1300 P4:1200 P5:1100 P6:1000 P7:900 P8:800 P9:700 P10:600 P11:500 "
                          "P12:400 P13:300 P14:200 P15:100";
// The last two slots tie at 100, so a carried P14 cannot displace P15.
const char* const kFullTiedAtTheEnd = "P1:1500 P2:1400 P3:1300 P4:1200 P5:1100 P6:1000 P7:900 P8:800 P9:700 "
                                      "P10:600 P11:500 P12:400 P13:300 P14:100 P15:100";

struct InsertCase {
    const char* name;
    const char* table;
    // Wider than a table entry, so that a final score above 32767 can be tried.
    int32_t score;
    std::vector<QString> names;  // typed into the prompts, in order
    const char* after;
    std::vector<const char*> prompts;  // sign-blank scores shown, in order
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class Insertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, CarriesEntriesDown)
{
    const InsertCase& c = GetParam();
    ScopedWorkDir dir;
    Harness h;
    h.SetTable(c.table);
    h.screen.inputAnswers.assign(c.names.begin(), c.names.end());
    // Five correct answers are enough to enter; the refused case with four shows the limit.
    h.EndWith(c.score, 5);
    EXPECT_EQ(h.Table().toStdString(), Full(c.after));
    ASSERT_EQ(h.screen.inputBoxes.size(), c.prompts.size());
    for (size_t k = 0; k < c.prompts.size(); ++k) {
        EXPECT_EQ(h.screen.inputBoxes[k].first, "High Score");
        EXPECT_EQ(h.screen.inputBoxes[k].second, Prompt(c.prompts[k]));
    }
    EXPECT_EQ(h.st.score, 0);
    EXPECT_EQ(h.st.timeBonus, 0);
    EXPECT_EQ(h.st.highScoreCheck, 0);
    EXPECT_EQ(h.screen.log, QStringList({kCaption}));
    EXPECT_TRUE(h.screen.messageBoxes.empty()) << "a save that works says nothing";
}

// A new score goes below equal ones, and the entry it displaces is carried down by the same rule.
// With 70 into A:100 B:50 C:50 D:30, Neo takes B's slot, B passes the equal C and takes D's, and D
// moves to the fifth. With 101 into the table tied at its end, Neo takes P14's slot and P14, not
// above P15, drops out. A slot already named "***" is asked for too, with its own score: " 250",
// then " 200". A score of 40000 is entered and shown as 32767.
INSTANTIATE_TEST_SUITE_P(
    RecordHighScore, Insertion,
    ::testing::Values(
        InsertCase{"IntoAnEmptyTable", "", 1650, {"Ann"}, "Ann:1650", {" 1650"}},
        InsertCase{"AtTheTop", "A:100 B:50", 200, {"Neo"}, "Neo:200 A:100 B:50", {" 200"}},
        InsertCase{"InTheMiddle", "A:300 B:200 C:100", 150, {"Neo"}, "A:300 B:200 Neo:150 C:100", {" 150"}},
        InsertCase{"BelowEveryEqualScore", "A:300 B:200 C:200 D:100", 200, {"Neo"},
                   "A:300 B:200 C:200 Neo:200 D:100", {" 200"}},
        InsertCase{"CarriedEntryPassesBelowEqualOnes", "A:100 B:50 C:50 D:30", 70, {"Neo"},
                   "A:100 Neo:70 C:50 B:50 D:30", {" 70"}},
        InsertCase{"FifteenthPlaceDropsTheLast", kFull, 101, {"Neo"},
                   "P1:1500 P2:1400 P3:1300 P4:1200 P5:1100 P6:1000 P7:900 P8:800 P9:700 P10:600 P11:500 "
                   "P12:400 P13:300 P14:200 Neo:101",
                   {" 101"}},
        InsertCase{"TiedLastTwoDropTheFourteenth", kFullTiedAtTheEnd, 101, {"Neo"},
                   "P1:1500 P2:1400 P3:1300 P4:1200 P5:1100 P6:1000 P7:900 P8:800 P9:700 P10:600 P11:500 "
                   "P12:400 P13:300 Neo:101 P15:100",
                   {" 101"}},
        InsertCase{"MarkerTypedAsANameIsAskedAgain", "A:300 ***:200 C:100", 250, {"Neo", "Old"},
                   "A:300 Neo:250 Old:200 C:100", {" 250", " 200"}},
        InsertCase{"CancelLeavesAnEmptyName", "A:300", 100, {}, "A:300 :100", {" 100"}},
        InsertCase{"NegativeScoresInSignForm",
                   "X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50", -10,
                   {"Neo"},
                   "Neo:-10 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50 X:-50",
                   {"-10"}},
        InsertCase{"ScoreBeyondTheTableEntersAsItsLargest", "A:300", 40000, {"Neo"}, "Neo:32767 A:300",
                   {" 32767"}}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* table;
    int32_t score;
    int16_t correct;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, ChangesNothing)
{
    const RefusedCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "old file\r\n");
    Harness h;
    h.SetTable(c.table);
    // Taken after SetTable, so the comparison does not depend on what loading "old file" put into
    // the table.
    const QString before = h.Table();
    h.EndWith(c.score, c.correct);
    EXPECT_EQ(h.Table(), before);
    EXPECT_EQ(h.st.score, c.score);
    EXPECT_EQ(h.st.timeBonus, 55);
    EXPECT_EQ(h.st.highScoreCheck, 1);
    EXPECT_TRUE(h.screen.inputBoxes.empty());
    EXPECT_TRUE(h.screen.log.isEmpty());
    EXPECT_EQ(dir.Read("mirel.scr"), "old file\r\n");
}

// The score must be above the fifteenth entry, not equal to it: 100 against 100 is refused, as is
// 0 against an empty slot's 0. The first case would enter by its score and is refused for its four
// correct answers.
INSTANTIATE_TEST_SUITE_P(
    RecordHighScore, Refused,
    ::testing::Values(RefusedCase{"TopScoreWithFourCorrect", "A:300", 5000, 4},
                      RefusedCase{"EqualToTheLastEntry", kFull, 100, 10},
                      RefusedCase{"BelowTheLastEntry", kFull, 99, 10},
                      RefusedCase{"ZeroIntoAnEmptyTable", "", 0, 10},
                      RefusedCase{"NegativeIntoAnEmptyTable", "", -5, 10},
                      RefusedCase{"AboveTheLargestFullTable",
                                  "A:32767 A:32767 A:32767 A:32767 A:32767 A:32767 A:32767 A:32767 A:32767 "
                                  "A:32767 A:32767 A:32767 A:32767 A:32767 A:32767",
                                  32767, 10}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(RecordHighScore, ScoreAboveAFullTableOfTheLargestEntersNothingButStillSaves)
{
    // The entry test sees the real score; the table entry it would make ties with every slot and falls off the end.
    ScopedWorkDir dir;
    Harness h;
    for (size_t i = 0; i < 15; ++i) {
        h.st.highNames[i] = "Max";
        h.st.highScores[i] = 32767;
    }
    h.EndWith(40000, 5);
    EXPECT_TRUE(h.screen.inputBoxes.empty());
    EXPECT_EQ(h.st.highNames[14], "Max");
    // The score is reset and the window opens as after a real entry, though no name was asked for.
    EXPECT_EQ(h.st.score, 0);
    EXPECT_EQ(h.screen.log, QStringList({kCaption}));
    EXPECT_EQ(dir.Read("mirel.scr"), QByteArray("Max\r\n 32767 \r\n").repeated(15));
}

TEST(RecordHighScore, FirstEntrySavedAfterThePromptThenTheWindowShows)
{
    ScopedWorkDir dir;
    Harness h;  // start-up made an empty score file
    ASSERT_EQ(dir.Read("mirel.scr"), QByteArray());
    h.screen.inputAnswers = {"Ann"};
    // Runs while the name prompt is open: the score is already reset, but nothing has been saved
    // or shown yet.
    h.screen.onInputBox = [&] {
        EXPECT_EQ(dir.Read("mirel.scr"), QByteArray()) << "the marker is never written";
        EXPECT_TRUE(h.screen.log.isEmpty());
        EXPECT_EQ(h.st.score, 0);
    };
    h.EndWith(1650, 10);
    // An entry is a name line and a number line, the number with a sign blank before it and a
    // blank after; the fourteen unused slots are written as twenty blanks and 0.
    EXPECT_EQ(dir.Read("mirel.scr"),
              "Ann\r\n 1650 \r\n" + QByteArray("                    \r\n 0 \r\n").repeated(14));
    EXPECT_EQ(h.screen.log, QStringList({kCaption}));
}

TEST(RecordHighScore, NewScoreFileReceivesTheTableReadFromTheOldOne)
{
    ScopedWorkDir dir;
    dir.Write("mirel.scr", "Bob\r\n 900 \r\n");
    Harness h;
    // Changed after loading, so Bob comes from mirel.scr while the save goes to geo.scr.
    h.st.scoreFile = "geo.scr";
    h.screen.inputAnswers = {"Ann"};
    h.EndWith(1000, 6);
    EXPECT_EQ(dir.Read("mirel.scr"), "Bob\r\n 900 \r\n");
    EXPECT_TRUE(dir.Read("geo.scr").startsWith("Ann\r\n 1000 \r\nBob\r\n 900 \r\n"));
    EXPECT_EQ(h.screen.log, QStringList({"OpenHighScores Quillimor by Vellmar Scores--geo.scr"}));
}

// What stands in the way of a save, and what the player is told of it.
struct UnwritableCase {
    const char* name;
    const char* scoreFile;
    const char* readOnly;  // made read-only while the game ends: "" the folder, or a file in it; nullptr nothing
    const char* why;
};
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableScorePath : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableScorePath, TellsThePlayerKeepsTheOldFileAndShowsTheTableInMemory)
{
    const UnwritableCase& c = GetParam();
    ScopedWorkDir dir;
    const QByteArray old = "Bob\r\n 900 \r\n" + QByteArray("                    \r\n 0 \r\n").repeated(14);
    dir.Write("mirel.scr", old);
    QDir(dir.Path(QString())).mkdir("folder.scr");
    // With a file inside, the folder would visibly lose content if the save replaced or removed
    // it.
    dir.Write("folder.scr/inside", "kept");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("fifo.scr")).constData(), 0600), 0);
    const auto listing = [&] {
        // Hidden shows a leftover dot file, and System is what makes QDir list the FIFO.
        return QDir(dir.Path(QString()))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    const QStringList before = listing();
    Harness h;
    h.st.scoreFile = c.scoreFile;
    h.screen.inputAnswers = {"Ann"};
    h.screen.onMessageBox = [&] {
        EXPECT_TRUE(h.screen.log.isEmpty()) << "the player is told before the table shows";
    };
    {
        // The lock lasts only for this block, so the checks below run with write access restored.
        std::optional<ReadOnlyPath> lock;
        if (c.readOnly) {
            lock.emplace(dir.Path(QString::fromLatin1(c.readOnly)));
            if (!lock->Active())
                GTEST_SKIP() << "this file system cannot make a file read-only";
        }
        h.EndWith(1000, 6);
    }
    using Box = std::pair<QString, QString>;
    // Exactly one box is expected. Passing both values to a single arg() call keeps a percent
    // marker in either of them from being replaced.
    EXPECT_EQ(h.screen.messageBoxes,
              std::vector<Box>({{"Scores Not Saved", QStringLiteral("The score file \"%1\" could not be written: %2. "
                                                                    "The new score stays in the table only until the "
                                                                    "game is closed.")
                                                         .arg(QString::fromLatin1(c.scoreFile),
                                                              QString::fromLatin1(c.why))}}));
    EXPECT_EQ(h.screen.log, QStringList({"OpenHighScores Quillimor by Vellmar Scores--" + QString(c.scoreFile)}));
    EXPECT_EQ(h.st.highNames[0], "Ann") << "the table in memory keeps the new entry";
    EXPECT_EQ(h.st.highNames[1], "Bob");
    // A failed save still completes the entry: the flag is cleared as after a good one.
    EXPECT_EQ(h.st.highScoreCheck, 0);
    EXPECT_EQ(dir.Read("mirel.scr"), old);
    EXPECT_EQ(dir.Read("folder.scr/inside"), "kept");
    struct stat fifo {};
    // lstat does not follow links, so only a FIFO still standing at that path itself passes.
    EXPECT_TRUE(::lstat(QFile::encodeName(dir.Path("fifo.scr")).constData(), &fifo) == 0 && S_ISFIFO(fifo.st_mode));
    EXPECT_EQ(listing(), before) << "nothing is made, nothing is left behind";
}

// The folder's permission counts as well as the file's: in the first case only the folder is made
// read-only, yet saving over the existing mirel.scr is refused. A missing folder is reported, not
// created.
INSTANTIATE_TEST_SUITE_P(
    RecordHighScore, UnwritableScorePath,
    ::testing::Values(UnwritableCase{"ReadOnlyFolder", "mirel.scr", "", "the folder is read-only"},
                      UnwritableCase{"ReadOnlyFile", "mirel.scr", "mirel.scr", "the file is read-only"},
                      UnwritableCase{"NewFileInAReadOnlyFolder", "geo.scr", "", "the folder is read-only"},
                      UnwritableCase{"FolderInItsPlace", "folder.scr", nullptr, "a folder, not a file"},
                      UnwritableCase{"FifoInItsPlace", "fifo.scr", nullptr, "a named pipe (FIFO), not a file"},
                      UnwritableCase{"MissingFolder", "gone/mirel.scr", nullptr, "no such folder"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

TEST(RecordHighScore, TheNextSaveThatWorksSaysNothing)
{
    ScopedWorkDir dir;
    // Built before the folder is made read-only, because start-up creates the score file.
    Harness h;
    h.screen.inputAnswers = {"Ann", "Bea"};
    {
        ReadOnlyPath lock(dir.Path(QString()));
        if (!lock.Active())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        h.EndWith(1000, 6);
    }
    ASSERT_EQ(h.screen.messageBoxes.size(), 1u);
    // The folder is writable again, and this save also carries Ann's entry, which the failed one
    // had left only in memory.
    h.EndWith(2000, 6);
    EXPECT_EQ(h.screen.messageBoxes.size(), 1u);
    EXPECT_TRUE(dir.Read("mirel.scr").startsWith("Bea\r\n 2000 \r\nAnn\r\n 1000 \r\n"));
}
}  // namespace
