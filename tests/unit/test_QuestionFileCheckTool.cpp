// The built mirel-check program: its exit status for clean, faulty and unreadable files, the "FILE:LINE: message"
// lines (with the file's name as it is, whatever it holds) and the one summary line on stdout, errors on stderr, and
// a working directory left as it was.

#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>

namespace {
// Runs the built mirel-check and compares its exit status, stdout lines and raw stderr with exact
// expected text. Each test writes its files into the fixture's folder and passes names to Start,
// which returns the outcome as a ToolRun. The tests build on the texts kClean and kFaulty, so the
// line numbers, record counts and finding counts they expect must be recounted when either text
// changes.
struct ToolRun {
    // -1 matches no status the tests expect (0, 1 or 2), so a run that never happened cannot pass
    // for a result.
    int exitCode = -1;
    QStringList out;  // stdout lines
    QString err;
};

class CheckTool : public ::testing::Test {
protected:
    ScopedWorkDir dir;

    // Stdout is split without its empty lines, so the final newline adds no entry and a blank line
    // would go unnoticed; stderr stays whole, so the expected text there includes its newlines.
    ToolRun Start(const QStringList& arguments) const
    {
#ifndef MIREL_CHECK_TOOL
        ADD_FAILURE() << "the build did not say where mirel-check is";
        return {};
#else
        const ProgramRun run = RunProgram(QStringLiteral(MIREL_CHECK_TOOL), dir.Path(QString()), arguments);
        return {run.exitCode, run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), run.err};
#endif
    }
};

// A record takes five lines: a question, the correct answer, then three wrong ones, with an empty
// line for a missing answer. The second record has no fourth answer, so this is two records in ten
// lines.
const QByteArray kClean = "Which metal is Au?\r\nGold\r\nSilver\r\nTin\r\nLead\r\n"
                          "Which gas do plants take in?\r\nCarbon dioxide\r\nNeon\r\nHelium\r\n\r\n";
const QByteArray kFaulty = "Capital of France?\r\nParis\r\nRome\r\nParis\r\n\r\nWhy?\r\nA\r\nB\r\nC\r\nD\r\n";

TEST_F(CheckTool, ExitStatusFollowsTheWorstFile)
{
    dir.Write("clean.qtn", kClean);
    dir.Write("faulty.qtn", kFaulty);
    QDir(dir.Path(QString())).mkdir("folder.qtn");
    struct Case {
        QStringList files;
        int exitCode;
    };
    // Status 2 outranks 1, and 1 outranks 0, whatever the order: an unreadable file between a
    // faulty and a clean one still gives 2, and so does a call with no file at all.
    for (const Case& c : {Case{{"clean.qtn"}, 0}, Case{{"faulty.qtn"}, 1}, Case{{"clean.qtn", "faulty.qtn"}, 1},
                          Case{{"missing.qtn"}, 2}, Case{{"faulty.qtn", "missing.qtn", "clean.qtn"}, 2},
                          Case{{"folder.qtn"}, 2}, Case{{}, 2}}) {
        const ToolRun run = Start(c.files);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.files.join(' ').toStdString();
    }
}

TEST_F(CheckTool, PrintsFindingsByLineAndOneSummary)
{
    dir.Write("faulty.qtn", kFaulty);
    const ToolRun run = Start({"faulty.qtn"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(run.out,
              QStringList({"faulty.qtn:4: wrong answer \"Paris\" is the same as the correct answer: choosing it "
                           "counts as correct",
                           "faulty.qtn:6: question shorter than 5 characters: \"Why?\" is never asked",
                           "mirel-check: 1 file checked, 2 records loaded, 2 findings"}));

    dir.Write("clean.qtn", kClean);
    const ToolRun clean = Start({"clean.qtn"});
    EXPECT_EQ(clean.out, QStringList({"mirel-check: 1 file checked, 2 records loaded, nothing found"}));
    EXPECT_TRUE(clean.err.isEmpty());

    dir.Write("empty.qtn", "");
    const ToolRun empty = Start({"empty.qtn"});
    // An empty file has no line to point at, so its message carries the name alone, yet it counts
    // as a finding in the summary.
    EXPECT_EQ(empty.out, QStringList({"empty.qtn: the file is empty: it loads no questions",
                                      "mirel-check: 1 file checked, 0 records loaded, 1 finding"}));
}

TEST_F(CheckTool, UnreadableFilesGoToStderrAndTheOthersAreStillChecked)
{
    dir.Write("clean.qtn", kClean);
    const ToolRun run = Start({"missing.qtn", "clean.qtn"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "mirel-check: missing.qtn: cannot be read: no such file\n");
    EXPECT_EQ(run.out,
              QStringList({"mirel-check: 2 files checked, 2 records loaded, nothing found, 1 file not read"}));

    const ToolRun none = Start({});
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_TRUE(none.err.startsWith("Usage: mirel-check FILE...")) << none.err.toStdString();
    const ToolRun help = Start({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.value(0).startsWith("Usage: mirel-check FILE..."));
    // A file whose name starts with a dash can still be checked after "--".
    dir.Write("-odd.qtn", kClean);
    EXPECT_EQ(Start({"-odd.qtn"}).exitCode, 2);
    EXPECT_EQ(Start({"--", "-odd.qtn"}).exitCode, 0);
}

TEST_F(CheckTool, SaysWhatAFileReallyIsAndChecksTheOthers)
{
    // A FIFO among other files: the checker does not wait for a writer, and goes on with the rest.
    dir.Write("clean.qtn", kClean);
    // The explicit length is needed because a plain literal would end at the NUL, after "Go".
    dir.Write("binary.qtn", QByteArray("Which metal is Au?\r\nGo\0ld\r\nSilver\r\nTin\r\nLead\r\n", 43));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("fifo.qtn")).constData(), 0600), 0);
    // The link's target is its own name, relative to its folder, so resolving it never ends.
    QFile::link("loop.qtn", dir.Path("loop.qtn"));
    const ToolRun run = Start({"fifo.qtn", "clean.qtn", "/dev/zero", "loop.qtn", "binary.qtn"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "mirel-check: fifo.qtn: cannot be read: a named pipe (FIFO), not a file\n"
                       "mirel-check: /dev/zero: cannot be read: a device, not a file\n"
                       "mirel-check: loop.qtn: cannot be read: a loop of symbolic links\n");
    // The 3 records are the 2 of clean.qtn and the one in binary.qtn, which is loaded despite its
    // finding.
    EXPECT_EQ(run.out,
              QStringList({"binary.qtn:2: NUL bytes, which no text file holds: this is binary data, not a question "
                           "file (1 line with NUL bytes)",
                           "mirel-check: 5 files checked, 3 records loaded, 1 finding, 3 files not read"}));
}

TEST_F(CheckTool, FileNamesAreTakenAsTheyAre)
{
    // Place markers and an ampersand in a name are only characters of it.
    const QString name = QStringLiteral("quiz %2 of %1 & 100%.qtn");
    dir.Write(name, kFaulty);
    dir.Write("empty %1.qtn", "");
    // Chained QString::arg calls would replace a %1 or %2 that came in with a name, so these names
    // show whether a message is built that way.
    const ToolRun run = Start({name, "empty %1.qtn", "missing %2.qtn"});
    EXPECT_EQ(run.out,
              QStringList({name + ":4: wrong answer \"Paris\" is the same as the correct answer: choosing it counts "
                                  "as correct",
                           name + ":6: question shorter than 5 characters: \"Why?\" is never asked",
                           "empty %1.qtn: the file is empty: it loads no questions",
                           "mirel-check: 3 files checked, 2 records loaded, 3 findings, 1 file not read"}));
    EXPECT_EQ(run.err, "mirel-check: missing %2.qtn: cannot be read: no such file\n");
}

TEST_F(CheckTool, WritesNothingIntoTheWorkingDirectory)
{
    dir.Write("mirel.qtn", kFaulty);
    const auto entries = [this] {
        // Hidden entries are listed too, so a dot file left behind would show.
        return QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList before = entries();
    Start({"mirel.qtn", "missing.qtn"});
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(dir.Read("mirel.qtn"), kFaulty);
}
}  // namespace
