// mirel-import [OPTION]... -o OUTPUT INPUT...: turns spreadsheet files, trivia-service JSON, trivia-archive text and
// the Aiken and GIFT text of learning platforms into Quillimor question files, and with --to question files into
// those formats. Everything it has to say goes to stderr; only -o - writes to stdout.

#include "mirel-import/ImportRun.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {
struct MirelImport {
    Q_DECLARE_TR_FUNCTIONS(MirelImport)
};

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void Usage(std::FILE* stream)
{
    //: The usage text of the command line; keep the lines under 100 characters, the options, "mirel-import",
    //: "OUTPUT", "INPUT", "QUESTIONFILE", "FILE", "FORMAT", "OPTION", "CATEGORY", "category", the format names and the
    //: exit status numbers as they are.
    Print(stream, MirelImport::tr(
                      "Usage: mirel-import [OPTION]... -o OUTPUT INPUT...\n"
                      "       mirel-import --to FORMAT [--force] [--dry-run] -o OUTPUT QUESTIONFILE...\n"
                      "Turns question collections into a Quillimor question file: spreadsheet files (CSV or TSV;\n"
                      "comma, semicolon or tab), trivia-service JSON (otdb), trivia-archive text (otqa), and the\n"
                      "Aiken and GIFT text of learning platforms. Without --format the format of each input is\n"
                      "recognised from its content. With --to it goes the other way: question files become one\n"
                      "spreadsheet file (csv) or the Aiken or GIFT text that learning platforms import.\n"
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
                      "Records the game could never ask are left out. Findings go to stderr as FILE:LINE: message.\n"
                      "Exit status: 0 written, nothing to report; 1 written, something reported; 2 nothing written."));
}

int UsageError(const QString& message)
{
    Print(stderr, QStringLiteral("mirel-import: ") + message);
    Usage(stderr);
    return kImportNothingWritten;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the translations; the arguments are read from argv as they are
    InstallTranslations(app);
    ImportJob job;
    bool options = true, haveOutput = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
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
        if (!options || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            job.inputs << arg;
        } else if (arg == QLatin1String("--")) {
            options = false;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            Usage(stdout);
            return kImportClean;
        } else if (arg == QLatin1String("--split")) {
            job.split = true;
        } else if (arg == QLatin1String("--split-by") || arg.startsWith(QLatin1String("--split-by="))) {
            QString what;
            if (!value(QStringLiteral("--split-by"), what) || what != QLatin1String("category"))
                return UsageError(MirelImport::tr("--split-by takes category"));
            job.splitByCategory = true;
        } else if (arg == QLatin1String("--dry-run") || arg == QLatin1String("-n")) {
            job.dryRun = true;
        } else if (arg == QLatin1String("--force")) {
            job.force = true;
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output") ||
                   arg.startsWith(QLatin1String("--output="))) {
            if (!value(QStringLiteral("--output"), job.output) || job.output.isEmpty())
                return UsageError(MirelImport::tr("%1 needs the name of the file to write").arg(arg));
            haveOutput = true;
        } else if (arg == QLatin1String("--format") || arg.startsWith(QLatin1String("--format="))) {
            QString name;
            if (!value(QStringLiteral("--format"), name))
                return UsageError(MirelImport::tr("--format needs csv, otdb, otqa, aiken or gift"));
            job.format = ImportFormatFromName(name);
            if (!job.format)
                return UsageError(MirelImport::tr("unknown format %1: it is csv, otdb, otqa, aiken or gift").arg(name));
        } else if (arg == QLatin1String("--to") || arg.startsWith(QLatin1String("--to="))) {
            QString name;
            if (!value(QStringLiteral("--to"), name))
                return UsageError(MirelImport::tr("--to needs csv, aiken or gift"));
            job.to = ExportFormatFromName(name);
            if (!job.to)
                return UsageError(MirelImport::tr("unknown format %1 to write: it is csv, aiken or gift").arg(name));
        } else {
            return UsageError(MirelImport::tr("unknown option %1").arg(arg));
        }
    }
    if (!haveOutput)
        return UsageError(MirelImport::tr("no output file: give it with -o"));
    if (job.inputs.isEmpty())
        return UsageError(MirelImport::tr("no input file"));
    // With --to the inputs are question files, and the output is one file of another format.
    if (job.to && job.format)
        return UsageError(MirelImport::tr("--format and --to do not go together: with --to the inputs are question "
                                          "files"));
    if (job.to && (job.split || job.splitByCategory))
        return UsageError(MirelImport::tr("--split and --to do not go together: with --to the output is one file"));
    if (job.ToStandardOutput() && (job.split || job.splitByCategory))
        return UsageError(MirelImport::tr("-o - writes one file to the standard output: not with --split or "
                                          "--split-by"));

    const ImportRun run = RunImport(job, [](const QString& line) { Print(stderr, line); });
    std::fflush(stderr);
    return run.exitStatus;
}
