#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/Plan.h"

#include <QString>

// The last line of a run, and its exit status.

// After the files were written: how many records went where, and what was reported.
QString WrittenSummary(const Gathered& gathered, const OutputPlan& plan);
// When nothing was written, and why.
QString NothingWrittenSummary(const QString& why);

int ExitStatus(const Gathered& gathered, bool written);
