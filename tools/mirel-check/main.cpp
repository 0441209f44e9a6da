// mirel-check FILE...: tells the author of a question file, line by line, what a player of Quillimor would meet in
// it. The files are read with the game's own loader; nothing is written anywhere.

#include "CheckSummary.h"
#include "engine/QuestionFileCheck.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {
struct MirelCheck {
    Q_DECLARE_TR_FUNCTIONS(MirelCheck)
};

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void Usage(std::FILE* stream)
{
    //: The usage text of the command line; keep the lines under 100 characters, and "mirel-check", "FILE" and the
    //: exit status numbers as they are.
    Print(stream, MirelCheck::tr(
                      "Usage: mirel-check FILE...\n"
                      "Reads each Quillimor question file the way the game does and reports, by line, what a player\n"
                      "would meet: questions that are never asked, answers that can never be chosen or that count as\n"
                      "correct by mistake, repeated questions, a last record cut short, records past the 100th,\n"
                      "lines read as Windows-1252 and line feeds that do not end a line.\n"
                      "Exit status: 0 nothing found, 1 something reported, 2 a file could not be read."));
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the translations; the arguments are read from argv as they are
    InstallTranslations(app);
    QStringList files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            Usage(stdout);
            return kCheckClean;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            Print(stderr, QStringLiteral("mirel-check: ") + MirelCheck::tr("unknown option %1").arg(arg));
            Usage(stderr);
            return kCheckUnreadable;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        Usage(stderr);
        return kCheckUnreadable;
    }

    CheckTotals totals;
    totals.files = files.size();
    for (const QString& file : files) {
        const QuestionFileReport report = CheckQuestionFile(file);
        if (!report.readable) {
            ++totals.unreadable;
            //: %1 is the file's name, %2 why, as "no such file".
            Print(stderr,
                  QStringLiteral("mirel-check: ") + MirelCheck::tr("%1: cannot be read: %2").arg(file, report.error));
            continue;
        }
        totals.records += qMax<qint64>(0, report.questionCount);
        for (const QuestionFileFinding& f : report.findings) {
            ++totals.findings;
            // One arg() call for all the parts: a chain would read a "%2" in the file's name as the next place.
            Print(stdout, f.line > 0 ? QStringLiteral("%1:%2: %3").arg(file, QString::number(f.line), f.message)
                                     : QStringLiteral("%1: %2").arg(file, f.message));
        }
    }
    Print(stdout, CheckSummary(totals));
    std::fflush(stdout);
    return CheckExitStatus(totals);
}
