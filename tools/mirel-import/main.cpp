// mirel-import [OPTION]... -o OUTPUT INPUT...: turns spreadsheet files, trivia-service JSON, trivia-archive text and
// the Aiken and GIFT text of learning platforms into Quillimor question files, with --online questions fetched from
// the trivia service, and with --to question files into those formats. Everything it has to say goes to stderr;
// only -o - and --list-categories write to stdout.

#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"
#include "mirel-import/Online.h"
#include "mirel-import/Report.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

#include <unistd.h>

namespace {
// Gives the command line's own texts their translation context, apart from that of ImportReport.
struct MirelImport {
    Q_DECLARE_TR_FUNCTIONS(MirelImport)
};

// The trivia service's pace: a request every 5 seconds at most, each answered within 20. The tests' own build of
// this program, which is never installed, asks their local server at a faster pace; nothing a user sets does.
#ifdef MIREL_IMPORT_TEST_PACE
constexpr TriviaFetch::Timing kTriviaTiming{20, 5000};
#else
constexpr TriviaFetch::Timing kTriviaTiming{};
#endif

// Writes UTF-8 whatever the locale. A failed write is not returned; it stays in the stream's error
// flag, which RunOnline reads for stdout after listing categories.
void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void Print(std::FILE* stream, const QString& text) { Write(stream, text + QLatin1Char('\n')); }

// stderr: lines, and on a terminal the one line of progress, written over in place and taken away before the next
// line comes.
class Stderr {
public:
    // Clearing the progress first puts the cursor back at the start of the line, so the text does
    // not run on from a half-overwritten one.
    void Line(const QString& text)
    {
        Progress(QString());
        Print(stderr, text);
    }

    // An empty text blanks the old one and leaves the cursor at the start of the line; with
    // nothing shown it writes nothing, so Line can call this every time, even when stderr is not a
    // terminal.
    void Progress(const QString& text)
    {
        if (text.isEmpty() && shown_ == 0)
            return;
        // Blanks over what the new text leaves of the old one, then back to the new text's end.
        QString line = QLatin1Char('\r') + text;
        // When 10 characters are shown and the new text has 4, this adds 6 blanks, returns to the
        // start and writes the 4 again, so that the cursor ends right after them.
        if (text.size() < shown_)
            line += QString(shown_ - text.size(), QLatin1Char(' ')) + QLatin1Char('\r') + text;
        Write(stderr, line);
        // The progress text has no newline to push it out, so it is flushed by hand.
        std::fflush(stderr);
        shown_ = text.size();
    }

private:
    // Length of the progress text now on the terminal; 0 when there is none to take away.
    qsizetype shown_ = 0;
};

// Goes to stdout when asked for with --help, and to stderr after a usage error, where it cannot
// mix with output a caller is reading.
void Usage(std::FILE* stream)
{
    //: The usage text of the command line; keep the lines under 100 characters, the options, "mirel-import",
    //: "OUTPUT", "INPUT", "QUESTIONFILE", "FILE", "FORMAT", "OPTION", "CATEGORY", "category", "ID", "NAME", "LEVEL",
    //: "TYPE", "N", the format names, "easy", "medium", "hard", "multiple", "boolean", "QUILLIMOR_TRIVIA_URL", the
    //: address and the exit status numbers as they are.
    Print(stream, MirelImport::tr(
                      "Usage: mirel-import [OPTION]... -o OUTPUT INPUT...\n"
                      "       mirel-import --online [OPTION]... -o OUTPUT\n"
                      "       mirel-import --online --list-categories\n"
                      "       mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...\n"
                      "Turns question collections into a Quillimor question file: spreadsheet files (CSV or TSV;\n"
                      "comma, semicolon or tab), trivia-service JSON (otdb), trivia-archive text (otqa), and the\n"
                      "Aiken and GIFT text of learning platforms. Without --format the format of each input is\n"
                      "recognised from its content. With --online the questions come from the Open Trivia Database\n"
                      "(https://opentdb.com, or the address QUILLIMOR_TRIVIA_URL names) instead of INPUT files.\n"
                      "With --to it goes the other way: question files become one spreadsheet file (csv) or the\n"
                      "Aiken or GIFT text that learning platforms import.\n"
                      "  -o, --output FILE    the file to write (a question file: UTF-8, CR LF, five lines a\n"
                      "                       record); - writes it to the standard output\n"
                      "  --split              more than 100 records: write FILE-01, FILE-02, ... of 100 records\n"
                      "                       each (without it, only the first 100 are written)\n"
                      "  --split-by category  one file for each category, FILE-CATEGORY, and FILE for records\n"
                      "                       without one\n"
                      "  --force              replace output files that exist\n"
                      "  -n, --dry-run        say what would be written, and write nothing\n"
                      "  --format FORMAT      read every input as csv, otdb, otqa, aiken or gift\n"
                      "  --to FORMAT          write the question files as csv, aiken or gift\n"
                      "  --online             fetch the questions from the trivia service, 50 to a request, one\n"
                      "                       request every 5 seconds\n"
                      "  --list-categories    with --online: print the service's categories, ID and NAME\n"
                      "  --category ID|NAME   questions of one category (without it: of any)\n"
                      "  --difficulty LEVEL   easy, medium or hard (without it: any)\n"
                      "  --type TYPE          multiple (choice) or boolean (true/false) (without it: both)\n"
                      "  --amount N           how many questions: 1 to 1000, 50 without it; over 100 need --split\n"
                      "Records the game could never ask are left out. Findings go to stderr as FILE:LINE: message.\n"
                      "Exit status: 0 written, nothing to report; 1 written, something reported; 2 nothing written."));
}

// Returns the exit status so that a caller can report and leave in one statement. It is used only
// before a run starts, which is why "nothing written" holds.
int UsageError(const QString& message)
{
    Print(stderr, QStringLiteral("mirel-import: ") + message);
    Usage(stderr);
    return kImportNothingWritten;
}

// --online: checks the rest of the command line, then fetches, or lists the categories.
int RunOnline(ImportJob& job, OnlineJob& online, bool haveOutput, const QString& notOnline,
              const QString& onlineOption)
{
    // Main has read the whole command line by now, so the order of the options does not matter;
    // the message names the first one that does not fit.
    if (!notOnline.isEmpty())
        //: %1 is the option, as --format.
        return UsageError(MirelImport::tr("%1 does not go with --online: the questions come from the trivia service")
                              .arg(notOnline));
    if (!job.inputs.isEmpty())
        return UsageError(MirelImport::tr("--online reads no input files: the questions come from the trivia service"));
    if (online.listCategories) {
        // Tested before the other options so that -o gets a message of its own.
        if (haveOutput)
            return UsageError(MirelImport::tr("--list-categories prints the categories to the standard output: not "
                                              "with -o"));
        // --format and --to need no test here, as `notOnline` has already turned them away.
        if (job.split || job.splitByCategory || job.force || job.dryRun || !onlineOption.isEmpty())
            return UsageError(MirelImport::tr("--list-categories takes no other option than --online"));
    } else {
        if (!haveOutput)
            return UsageError(MirelImport::tr("no output file: give it with -o"));
        // With 100 records to a file, --amount 100 passes and 101 needs --split. --split-by
        // category alone does not lift the limit, since one category may hold all the questions.
        if (online.amount > QuestionFileFill::kRecords && !job.split)
            //: %1 is the amount asked for, %2 how many records a question file holds, 100.
            return UsageError(MirelImport::tr("--amount %1 is more than the %2 records a question file holds: with "
                                              "--split they are all written, %2 to a file")
                                  .arg(online.amount)
                                  .arg(QuestionFileFill::kRecords));
        if (job.ToStandardOutput() && (job.split || job.splitByCategory))
            return UsageError(MirelImport::tr("-o - writes one file to the standard output: not with --split or "
                                              "--split-by"));
    }

    // The address and the pace are filled in only here; no option on the command line sets them.
    online.base = TriviaServiceBase();
    online.timing = kTriviaTiming;
    // The outlets below hold this by reference, so it has to outlive the run. Lines and progress
    // must share the one object, or a line would not know that there is progress to clear.
    Stderr err;
    OnlineOutlets out;
    out.say = [&](const QString& line) { err.Line(line); };
    out.print = [](const QString& line) { Print(stdout, line); };
    // When stderr is a file or a pipe the outlet stays empty, which keeps carriage returns and
    // padding out of logs.
    if (::isatty(STDERR_FILENO))
        out.progress = [&](const QString& text) { err.Progress(text); };
    ImportRun run = RunOnlineImport(job, online, out);
    // The categories may still sit in stdout's buffer, so a full disk can show only at the flush;
    // ferror also catches a write that failed earlier. A run that is not clean keeps the status it
    // has.
    if (online.listCategories && run.exitStatus == kImportClean && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        err.Line(ToolSays(ImportReport::tr("the standard output could not be written to")));
        run.exitStatus = kImportNothingWritten;
    }
    std::fflush(stderr);
    return run.exitStatus;
}
}  // namespace

// Reads the arguments from left to right, stopping at the first unknown option or bad value, and
// checks how options go together only after the loop. --help answers at once, so what follows it
// is not looked at, but a mistake before it is reported instead.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the translations and the network; the arguments are read from argv
    // Comes before the first argument is read, so that usage errors are translated too.
    InstallTranslations(app);
    ImportJob job;
    OnlineJob online;
    // `options` turns false at "--", after which every argument is an input, even one that begins
    // with a dash.
    bool options = true, haveOutput = false, isOnline = false;
    QString onlineOption;  // the first option given that only --online takes
    QString notOnline;     // the first option given that --online does not take
    // Keeps the earliest option, so that a later conflict message names the one given first.
    const auto first = [](QString& into, const char* option) {
        if (into.isEmpty())
            into = QLatin1String(option);
    };
    for (int i = 1; i < argc; ++i) {
        // Arguments may be file names, so they are decoded as Qt decodes those.
        const QString arg = QFile::decodeName(argv[i]);
        // Fetches an option's value from either form: "--amount=20" gives "20" from the argument
        // itself, while "--amount 20" takes the next argument and moves `i` past it. The next
        // argument is taken whatever it looks like, which lets "-o -" work. False means that no
        // argument was left; "--output=" succeeds with an empty value, so callers that need text
        // test for it.
        const auto value = [&](const QString& name, QString& into) {
            if (arg.startsWith(name + QLatin1Char('='))) {
                into = arg.mid(name.size() + 1);
                return true;
            }
            if (i + 1 >= argc)
                return false;
            into = QFile::decodeName(argv[++i]);
            return true;
        };
        // Asks for the whole name or the name with "=", so that "--to" does not match a longer
        // word beginning the same way. Options without a value are compared whole instead, which
        // makes "--force=yes" an unknown option.
        const auto is = [&](const char* name) {
            return arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + QLatin1Char('='));
        };
        if (!options || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            // A lone "-" lands here as an input; it means the standard output only as the value of
            // -o.
            job.inputs << arg;
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            Usage(stdout);
            return kImportClean;
        } else if (arg == QLatin1String("--split")) {
            job.split = true;
        } else if (is("--split-by")) {
            QString what;
            if (!value(QStringLiteral("--split-by"), what) || what != QLatin1String("category"))
                return UsageError(MirelImport::tr("--split-by takes category"));
            // Kept apart from job.split: either may be given without the other, and together each
            // category's file is cut into parts.
            job.splitByCategory = true;
        } else if (arg == QLatin1String("--dry-run") || arg == QLatin1String("-n")) {
            job.dryRun = true;
        } else if (arg == QLatin1String("--force")) {
            job.force = true;
        } else if (arg == QLatin1String("-o") || is("--output")) {
            // For "-o" the long name given here never matches, so the value is the next argument.
            // When the option is repeated the last name wins.
            if (!value(QStringLiteral("--output"), job.output) || job.output.isEmpty())
                return UsageError(MirelImport::tr("%1 needs the name of the file to write").arg(arg));
            haveOutput = true;
        } else if (is("--format")) {
            QString name;
            if (!value(QStringLiteral("--format"), name))
                return UsageError(MirelImport::tr("--format needs csv, otdb, otqa, aiken or gift"));
            job.format = ImportFormatFromName(name);
            if (!job.format)
                return UsageError(MirelImport::tr("unknown format %1: it is csv, otdb, otqa, aiken or gift").arg(name));
            // Noted rather than refused at once, because --online may still follow.
            first(notOnline, "--format");
        } else if (is("--to")) {
            QString name;
            if (!value(QStringLiteral("--to"), name))
                return UsageError(MirelImport::tr("--to needs csv, aiken or gift"));
            job.to = ExportFormatFromName(name);
            if (!job.to)
                return UsageError(MirelImport::tr("unknown format %1 to write: it is csv, aiken or gift").arg(name));
            first(notOnline, "--to");
        } else if (arg == QLatin1String("--online")) {
            isOnline = true;
        } else if (arg == QLatin1String("--list-categories")) {
            online.listCategories = true;
        } else if (is("--category")) {
            // Only the test is trimmed: a value of blanks is refused, while any other is kept as
            // typed.
            if (!value(QStringLiteral("--category"), online.category) || online.category.trimmed().isEmpty())
                return UsageError(MirelImport::tr("--category needs the id or the name of a category"));
            first(onlineOption, "--category");
        } else if (is("--difficulty")) {
            QString level;
            // The result can be ignored, since a missing value leaves `level` empty and the last
            // branch refuses it.
            value(QStringLiteral("--difficulty"), level);
            if (level == QLatin1String("easy"))
                online.difficulty = TriviaDifficulty::Easy;
            else if (level == QLatin1String("medium"))
                online.difficulty = TriviaDifficulty::Medium;
            else if (level == QLatin1String("hard"))
                online.difficulty = TriviaDifficulty::Hard;
            else
                return UsageError(MirelImport::tr("--difficulty takes easy, medium or hard"));
            first(onlineOption, "--difficulty");
        } else if (is("--type")) {
            QString type;
            value(QStringLiteral("--type"), type);
            if (type == QLatin1String("multiple"))
                online.kind = TriviaKind::Multiple;
            else if (type == QLatin1String("boolean"))
                online.kind = TriviaKind::Boolean;
            else
                return UsageError(MirelImport::tr("--type takes multiple or boolean"));
            first(onlineOption, "--type");
        } else if (is("--amount")) {
            QString number;
            bool isNumber = false;
            // A missing value leaves isNumber false, as does text or a number too large for an
            // int, so all of these meet the same message as 0 or a number past the most.
            online.amount = value(QStringLiteral("--amount"), number) ? number.toInt(&isNumber) : 0;
            if (!isNumber || online.amount < 1 || online.amount > kTriviaMostPerFetch)
                //: %1 is the most, 1000.
                return UsageError(MirelImport::tr("--amount takes a number of questions from 1 to %1")
                                      .arg(kTriviaMostPerFetch));
            first(onlineOption, "--amount");
        } else {
            return UsageError(MirelImport::tr("unknown option %1").arg(arg));
        }
    }
    // Leaves before the checks below, which are for file inputs; RunOnline makes its own, and
    // there an input file is an error rather than a need.
    if (isOnline)
        return RunOnline(job, online, haveOutput, notOnline, onlineOption);
    // The loop does not note --list-categories in onlineOption, because RunOnline refuses to list
    // when that is set. It is put there only now, without --online, to be named in the message
    // below; another online option keeps its place.
    if (onlineOption.isEmpty() && online.listCategories)
        onlineOption = QStringLiteral("--list-categories");
    if (!onlineOption.isEmpty())
        //: %1 is the option, as --category.
        return UsageError(MirelImport::tr("%1 goes with --online, which fetches questions from the trivia service")
                              .arg(onlineOption));
    if (!haveOutput)
        return UsageError(MirelImport::tr("no output file: give it with -o"));
    if (job.inputs.isEmpty())
        return UsageError(MirelImport::tr("no input file"));
    // With --to the inputs are question files, and the output is one file of another format.
    if (job.to && job.format)
        return UsageError(MirelImport::tr("--format and --to do not go together: with --to the inputs are question "
                                          "files"));
    // Tested before the standard output check, so that --to with --split is explained by the
    // formats even when the output is "-".
    if (job.to && (job.split || job.splitByCategory))
        return UsageError(MirelImport::tr("--split and --to do not go together: with --to the output is one file"));
    if (job.ToStandardOutput() && (job.split || job.splitByCategory))
        return UsageError(MirelImport::tr("-o - writes one file to the standard output: not with --split or "
                                          "--split-by"));

    // Findings go straight to stderr without the Stderr class, as this run has no progress line to
    // clear. That leaves stdout to the question file when the output is "-".
    const ImportRun run = RunImport(job, [](const QString& line) { Print(stderr, line); });
    std::fflush(stderr);
    return run.exitStatus;
}
