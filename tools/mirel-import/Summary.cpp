#include "mirel-import/Summary.h"

#include "mirel-import/ImportRun.h"
#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"

#include <climits>

namespace {
int Count(qint64 n) { return static_cast<int>(qMin<qint64>(n, INT_MAX)); }

QString Named(const QString& file)
{
    //: Where -o - writes the question file.
    return file == QLatin1String("-") ? ImportReport::tr("the standard output") : file;
}
}  // namespace

RunCounts CountsOf(const Gathered& gathered, const OutputPlan& plan, bool dryRun)
{
    RunCounts counts;
    counts.records = static_cast<qint64>(plan.Records());
    for (const PlannedFile& f : plan.files)
        counts.files << f.name;
    counts.leftOut = gathered.leftOut;
    counts.pastCount = plan.pastCount;
    counts.pastSize = plan.pastSize;
    counts.findings = gathered.findings;
    counts.dryRun = dryRun;
    return counts;
}

QString WrittenSummary(const RunCounts& counts)
{
    // Sentences of their own, each with its count, so that every language can make its words agree with it.
    const qsizetype files = counts.files.size();
    const QString where = files == 1 ? Named(counts.files.front())
                                     //: The files of a split: how many, the first and the last of them.
                                     : ImportReport::tr("%n file(s), %1 \u2026 %2", nullptr, Count(files))
                                           .arg(counts.files.front(), counts.files.back());
    const int records = Count(counts.records);
    QStringList sentences{
        counts.dryRun
            //: A dry run: %1 is the file that would be written, or how many files and the first and the last.
            ? ImportReport::tr("%n record(s) would be written to %1; nothing was written.", nullptr, records).arg(where)
            //: %1 is the file written, or how many files and the first and the last of them ("2 files, a-01.qtn ...").
            : ImportReport::tr("%n record(s) written to %1.", nullptr, records).arg(where)};
    if (counts.findings == 0) {
        sentences << ImportReport::tr("Nothing to report.");
    } else {
        if (counts.leftOut > 0)
            sentences << ImportReport::tr("%n record(s) left out.", nullptr, Count(counts.leftOut));
        if (counts.pastCount > 0)
            sentences << ImportReport::tr("%n record(s) after the first %1 not written.", nullptr,
                                          Count(counts.pastCount))
                             .arg(QuestionFileFill::kRecords);
        if (counts.pastSize > 0)
            sentences << ImportReport::tr("%n record(s) not written, past the %1 MiB that the game reads.", nullptr,
                                          Count(counts.pastSize))
                             .arg(FileBudget::kQuestionFile / (1024 * 1024));
        sentences << ImportReport::tr("%n finding(s) reported.", nullptr, Count(counts.findings));
    }
    return ToolSays(sentences.join(QLatin1Char(' ')));
}

QString WouldWrite(const QString& file, qint64 records)
{
    return ToolSays(Named(file), ImportReport::tr("%n record(s) would be written", nullptr, Count(records)));
}

QString NothingWrittenSummary(const QString& why)
{
    //: %1 says why, as "no record can be imported".
    return ToolSays(ImportReport::tr("nothing written: %1").arg(why));
}

int ExitStatus(const RunCounts& counts, bool written)
{
    if (!written)
        return kImportNothingWritten;
    return counts.findings > 0 ? kImportReported : kImportClean;
}
