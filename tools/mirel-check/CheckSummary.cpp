#include "CheckSummary.h"

#include <QCoreApplication>

namespace {
struct MirelCheck {
    Q_DECLARE_TR_FUNCTIONS(MirelCheck)
};

// A count with its noun: one form for 1, the other for every other number.
QString Plural(qint64 n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); }
}  // namespace

QString CheckSummary(const CheckTotals& totals)
{
    const QString oneFile = MirelCheck::tr("%1 file"), manyFiles = MirelCheck::tr("%1 files");
    //: %1 is how many files ("2 files"), %2 how many records ("1 record"), %3 what was found ("3 findings", or
    //: "nothing found").
    QString summary = QStringLiteral("mirel-check: ") +
                      MirelCheck::tr("%1 checked, %2 loaded, %3")
                          .arg(Plural(totals.files, oneFile, manyFiles),
                               Plural(totals.records, MirelCheck::tr("%1 record"), MirelCheck::tr("%1 records")),
                               totals.findings == 0 ? MirelCheck::tr("nothing found")
                                                    : Plural(totals.findings, MirelCheck::tr("%1 finding"),
                                                             MirelCheck::tr("%1 findings")));
    if (totals.unreadable > 0)
        //: Follows the summary: %1 is how many files ("1 file", "2 files").
        summary += MirelCheck::tr(", %1 not read").arg(Plural(totals.unreadable, oneFile, manyFiles));
    return summary;
}

int CheckExitStatus(const CheckTotals& totals)
{
    return totals.unreadable > 0 ? kCheckUnreadable : totals.findings > 0 ? kCheckFound : kCheckClean;
}
