#include "CheckSummary.h"

#include <QCoreApplication>
#include <QStringList>

#include <climits>

namespace {
struct MirelCheck {
    Q_DECLARE_TR_FUNCTIONS(MirelCheck)
};

int Count(qint64 n) { return static_cast<int>(qMin<qint64>(n, INT_MAX)); }
}  // namespace

QString CheckSummary(const CheckTotals& totals)
{
    // Each part is a phrase of its own, so that every language can make its words agree with the count.
    QStringList parts{MirelCheck::tr("%n file(s) checked", nullptr, Count(totals.files)),
                      MirelCheck::tr("%n record(s) loaded", nullptr, Count(totals.records)),
                      totals.findings == 0 ? MirelCheck::tr("nothing found")
                                           : MirelCheck::tr("%n finding(s)", nullptr, Count(totals.findings))};
    if (totals.unreadable > 0)
        parts << MirelCheck::tr("%n file(s) not read", nullptr, Count(totals.unreadable));
    return QStringLiteral("mirel-check: ") + parts.join(QStringLiteral(", "));
}

int CheckExitStatus(const CheckTotals& totals)
{
    return totals.unreadable > 0 ? kCheckUnreadable : totals.findings > 0 ? kCheckFound : kCheckClean;
}
