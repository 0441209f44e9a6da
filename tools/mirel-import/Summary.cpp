#include "mirel-import/Summary.h"

#include "mirel-import/ImportRun.h"
#include "mirel-import/Report.h"

#include <QStringList>

namespace {
// A count with its noun: one form for 1, the other for every other number.
QString Plural(qint64 n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); }
}  // namespace

QString WrittenSummary(const Gathered& gathered, const OutputPlan& plan)
{
    const size_t parts = plan.files.size();
    //: %1 is how many records ("1 record", "41 records"), %2 the file written, or the first and the last of them.
    QString summary = ImportReport::tr("%1 written to %2")
                          .arg(Plural(static_cast<qint64>(plan.Records()), ImportReport::tr("%1 record"),
                                      ImportReport::tr("%1 records")),
                               parts == 1 ? plan.files.front().name
                                          //: The files of a split: the first, the last, and how many.
                                          : ImportReport::tr("%1 \u2026 %2 (%3 files)")
                                                .arg(plan.files.front().name, plan.files.back().name,
                                                     QString::number(parts)));
    if (gathered.findings == 0) {
        summary += QStringLiteral(", ") + ImportReport::tr("nothing to report");
    } else {
        QStringList counts;
        if (gathered.leftOut > 0)
            counts << ImportReport::tr("%1 left out").arg(gathered.leftOut);
        if (plan.notWritten > 0)
            counts << (plan.notWrittenPastCount ? ImportReport::tr("%1 past the %2th not written")
                                                      .arg(plan.notWritten)
                                                      .arg(QuestionFileFill::kRecords)
                                                : ImportReport::tr("%1 not written").arg(plan.notWritten));
        counts << Plural(gathered.findings, ImportReport::tr("%1 finding"), ImportReport::tr("%1 findings"));
        summary += QStringLiteral(", ") + counts.join(QStringLiteral(", "));
    }
    return ToolSays(summary);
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
