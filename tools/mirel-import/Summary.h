#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/Plan.h"

#include <QString>
#include <QStringList>

// The last line of a run, and its exit status.

// What a run did, for its summary.
struct RunCounts {
    qint64 records = 0;    // written
    QStringList files;     // written, in order; "-" is the standard output
    qint64 leftOut = 0;    // records not imported or exported, each among the findings
    qint64 pastCount = 0;  // records past the 100th of their file, not written without --split
    qint64 pastSize = 0;   // records past what the game reads of their file, not written without --split
    qint64 findings = 0;   // all that was said, the records not written among them
    bool dryRun = false;   // nothing was written: the counts are what would have been
};
RunCounts CountsOf(const Gathered& gathered, const OutputPlan& plan, bool dryRun);

// After the files were written: how many records went where, and what was reported.
QString WrittenSummary(const RunCounts& counts);
// For a dry run, what each file would hold.
QString WouldWrite(const QString& file, qint64 records);
// When nothing was written, and why.
QString NothingWrittenSummary(const QString& why);

int ExitStatus(const RunCounts& counts, bool written);
