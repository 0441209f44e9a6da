#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/Plan.h"

#include <QString>
#include <QStringList>

// The last line of a run, and its exit status.

// What a run did, for its summary.
struct RunCounts {
    qint64 records = 0;           // written
    QStringList files;            // written, in order
    qint64 leftOut = 0;           // records not imported or exported, each among the findings
    qint64 notWritten = 0;        // records past the one file written without --split
    bool notWrittenPastCount = false;  // past its 100th record rather than past what the game reads
    qint64 findings = 0;          // all that was said, the records not written among them
};
RunCounts CountsOf(const Gathered& gathered, const OutputPlan& plan);

// After the files were written: how many records went where, and what was reported.
QString WrittenSummary(const RunCounts& counts);
// When nothing was written, and why.
QString NothingWrittenSummary(const QString& why);

int ExitStatus(const RunCounts& counts, bool written);
