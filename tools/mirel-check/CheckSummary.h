#pragma once

#include <QString>
#include <QtGlobal>

// mirel-check's own reporting: its exit status and the summary line that ends its report.

constexpr int kCheckClean = 0;       // nothing found
constexpr int kCheckFound = 1;       // something reported
constexpr int kCheckUnreadable = 2;  // a file could not be read, or the command line was wrong

struct CheckTotals {
    qint64 files = 0;       // named on the command line
    qint64 records = 0;     // loaded from the files that could be read
    qint64 findings = 0;
    qint64 unreadable = 0;  // files that could not be read
};

// "mirel-check: 2 files checked, 41 records loaded, 3 findings".
QString CheckSummary(const CheckTotals& totals);
int CheckExitStatus(const CheckTotals& totals);
