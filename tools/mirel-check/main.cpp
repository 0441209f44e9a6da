// mirel-check FILE...: tells the author of a question file, line by line, what a player of Quillimor would meet in
// it. The files are read with the game's own loader; nothing is written anywhere.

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

constexpr int kClean = 0;
constexpr int kFound = 1;
constexpr int kUnreadable = 2;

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

// A count with its noun: one form for 1, the other for every other number.
QString Plural(qint64 n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); }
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
            return kClean;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            Print(stderr, QStringLiteral("mirel-check: ") + MirelCheck::tr("unknown option %1").arg(arg));
            Usage(stderr);
            return kUnreadable;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        Usage(stderr);
        return kUnreadable;
    }

    qint64 findings = 0, records = 0, unreadable = 0;
    for (const QString& file : files) {
        const QuestionFileReport report = CheckQuestionFile(file);
        if (!report.readable) {
            ++unreadable;
            //: %1 is the file's name, %2 why, as "no such file".
            Print(stderr,
                  QStringLiteral("mirel-check: ") + MirelCheck::tr("%1: cannot be read: %2").arg(file, report.error));
            continue;
        }
        records += qMax<qint64>(0, report.questionCount);
        for (const QuestionFileFinding& f : report.findings) {
            ++findings;
            // One arg() call for all the parts: a chain would read a "%2" in the file's name as the next place.
            Print(stdout, f.line > 0 ? QStringLiteral("%1:%2: %3").arg(file, QString::number(f.line), f.message)
                                     : QStringLiteral("%1: %2").arg(file, f.message));
        }
    }
    const QString oneFile = MirelCheck::tr("%1 file"), manyFiles = MirelCheck::tr("%1 files");
    //: %1 is how many files ("2 files"), %2 how many records ("1 record"), %3 what was found ("3 findings", or
    //: "nothing found").
    QString summary = QStringLiteral("mirel-check: ") +
                      MirelCheck::tr("%1 checked, %2 loaded, %3")
                          .arg(Plural(files.size(), oneFile, manyFiles),
                               Plural(records, MirelCheck::tr("%1 record"), MirelCheck::tr("%1 records")),
                               findings == 0 ? MirelCheck::tr("nothing found")
                                             : Plural(findings, MirelCheck::tr("%1 finding"),
                                                      MirelCheck::tr("%1 findings")));
    if (unreadable > 0)
        //: Follows the summary: %1 is how many files ("1 file", "2 files").
        summary += MirelCheck::tr(", %1 not read").arg(Plural(unreadable, oneFile, manyFiles));
    Print(stdout, summary);
    std::fflush(stdout);
    return unreadable > 0 ? kUnreadable : findings > 0 ? kFound : kClean;
}
