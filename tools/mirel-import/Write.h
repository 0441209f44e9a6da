#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"
#include "mirel-import/Plan.h"

#include <QString>

// Writing: every planned file staged beside its place, then all of them put in place together, or none.

// Writes the planned files; false, with each failure said and `why` the reason for the summary, when none was
// written.
bool WriteOutputs(const OutputPlan& plan, const GatheredRecords& records, const Say& say, QString& why);
