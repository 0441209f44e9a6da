#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"
#include "mirel-import/Plan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Writing: every planned file staged beside its place, then all of them put in place together, or none.

// Writes the files `names`, the bytes of each made by `bytesOf` (called side by side for several files at once); false,
// with each failure said and `why` the reason for the summary, when none was written.
bool WriteFiles(const QStringList& names, const std::function<QByteArray(int)>& bytesOf, const Say& say, QString& why);

// What a run delivers: the files written, each whole and all of them or none, once nothing stands in their way; with
// a dry run only what each would hold said; with OUTPUT "-" the one file sent to the standard output. `records`
// counts the records of each file, for a dry run to say. False, with what went wrong said and `why` the reason for
// the summary, when nothing was written.
bool DeliverFiles(const ImportJob& job, const QStringList& names, const std::vector<qint64>& records,
                  const std::function<QByteArray(int)>& bytesOf, const Say& say, QString& why);

// The same for the planned files of the gathered records.
bool DeliverOutputs(const ImportJob& job, const OutputPlan& plan, const GatheredRecords& records, const Say& say,
                    QString& why);
