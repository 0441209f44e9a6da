#include "mirel-import/Summary.h"

#include "mirel-import/ImportRun.h"
#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"

#include <QStringList>

#include <climits>

namespace {
int Count(qint64 n) { return static_cast<int>(qMin<qint64>(n, INT_MAX)); }
}  // namespace

RunCounts CountsOf(const Gathered& gathered, const OutputPlan& plan)
{
    RunCounts counts;
    counts.records = static_cast<qint64>(plan.Records());
    for (const PlannedFile& f : plan.files)
        counts.files << f.name;
    counts.leftOut = gathered.leftOut;
    counts.notWritten = plan.notWritten;
    counts.notWrittenPastCount = plan.notWrittenPastCount;
    counts.findings = gathered.findings;
    return counts;
}

QString WrittenSummary(const RunCounts& counts)
{
    // Sentences of their own, each with its count, so that every language can make its words agree with it.
    const qsizetype files = counts.files.size();
    const QString where = files == 1 ? counts.files.front()
                                     //: The files of a split: how many, the first and the last of them.
                                     : ImportReport::tr("%n file(s), %1 \u2026 %2", nullptr, Count(files))
                                           .arg(counts.files.front(), counts.files.back());
    //: %1 is the file written, or how many files and the first and the last of them ("2 files, a-01.qtn ...").
    QStringList sentences{ImportReport::tr("%n record(s) written to %1.", nullptr, Count(counts.records)).arg(where)};
    if (counts.findings == 0) {
        sentences << ImportReport::tr("Nothing to report.");
    } else {
        if (counts.leftOut > 0)
            sentences << ImportReport::tr("%n record(s) left out.", nullptr, Count(counts.leftOut));
        if (counts.notWritten > 0 && counts.notWrittenPastCount)
            sentences << ImportReport::tr("%n record(s) after the first %1 not written.", nullptr,
                                          Count(counts.notWritten))
                             .arg(QuestionFileFill::kRecords);
        else if (counts.notWritten > 0)
            sentences << ImportReport::tr("%n record(s) not written, past the %1 MiB that the game reads.", nullptr,
                                          Count(counts.notWritten))
                             .arg(FileBudget::kQuestionFile / (1024 * 1024));
        sentences << ImportReport::tr("%n finding(s) reported.", nullptr, Count(counts.findings));
    }
    return ToolSays(sentences.join(QLatin1Char(' ')));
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
