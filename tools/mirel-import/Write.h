#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"
#include "mirel-import/Plan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Writing: every planned file staged beside its place, then all of them put in place together, or none.

// Writes the files `names`, the bytes of each made by `bytesOf` (called side by side for several files at once); false,
// with each failure said and `why` the reason for the summary, when none was written.
bool WriteFiles(const QStringList& names, const std::function<QByteArray(int)>& bytesOf, const Say& say, QString& why);

// Writes the planned files of the gathered records.
bool WriteOutputs(const OutputPlan& plan, const GatheredRecords& records, const Say& say, QString& why);
