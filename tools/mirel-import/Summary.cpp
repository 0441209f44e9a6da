#include "mirel-import/Summary.h"

#include "mirel-import/ImportRun.h"
#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"

#include <QStringList>

#include <climits>

namespace {
int Count(qint64 n) { return static_cast<int>(qMin<qint64>(n, INT_MAX)); }
}  // namespace

QString WrittenSummary(const Gathered& gathered, const OutputPlan& plan)
{
    // Sentences of their own, each with its count, so that every language can make its words agree with it.
    const size_t files = plan.files.size();
    const QString where = files == 1 ? plan.files.front().name
                                     //: The files of a split: how many, the first and the last of them.
                                     : ImportReport::tr("%n file(s), %1 \u2026 %2", nullptr, Count(qint64(files)))
                                           .arg(plan.files.front().name, plan.files.back().name);
    //: %1 is the file written, or how many files and the first and the last of them ("2 files, a-01.qtn ...").
    QStringList sentences{
        ImportReport::tr("%n record(s) written to %1.", nullptr, Count(qint64(plan.Records()))).arg(where)};
    if (gathered.findings == 0) {
        sentences << ImportReport::tr("Nothing to report.");
    } else {
        if (gathered.leftOut > 0)
            sentences << ImportReport::tr("%n record(s) left out.", nullptr, Count(gathered.leftOut));
        if (plan.notWritten > 0 && plan.notWrittenPastCount)
            sentences << ImportReport::tr("%n record(s) after the first %1 not written.", nullptr,
                                          Count(plan.notWritten))
                             .arg(QuestionFileFill::kRecords);
        else if (plan.notWritten > 0)
            sentences << ImportReport::tr("%n record(s) not written, past the %1 MiB that the game reads.", nullptr,
                                          Count(plan.notWritten))
                             .arg(FileBudget::kQuestionFile / (1024 * 1024));
        sentences << ImportReport::tr("%n finding(s) reported.", nullptr, Count(gathered.findings));
    }
    return ToolSays(sentences.join(QLatin1Char(' ')));
}

QString NothingWrittenSummary(const QString& why)
{
    //: %1 says why, as "no record can be imported".
    return ToolSays(ImportReport::tr("nothing written: %1").arg(why));
}

int ExitStatus(const Gathered& gathered, bool written)
{
    if (!written)
        return kImportNothingWritten;
    return gathered.findings > 0 ? kImportReported : kImportClean;
}
