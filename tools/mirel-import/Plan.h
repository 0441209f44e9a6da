#pragma once

#include "engine/QuestionFileChoice.h"
#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"

#include <QString>
#include <QStringList>

#include <vector>

// Planning: which gathered records go into which file, what the files are called, and whether they may be written.

struct PlannedFile {
    QString name;
    std::vector<quint32> records;  // the gathered records it holds, in order
};

struct OutputPlan {
    std::vector<PlannedFile> files;
    // Records past the one file of their group that is written without --split: past its 100th record, or past
    // what the game reads of it.
    qint64 pastCount = 0;
    qint64 pastSize = 0;
    size_t Records() const;
};

// The file of a group: OUTPUT itself for the records of one group, and for those without a category; with
// --split-by category, "OUTPUT-CATEGORY" with the category made a safe file name (SafeFileTitle), a number after it
// when another category gives the same name. `taken` holds the names given so far.
QString GroupOutputName(const QString& output, const QString& category, QStringList& taken);

// The files of the gathered records, for each group: without --split its first, with it every record, a file
// ending at 100 records or where the next record would take it past what the game reads. The records not written
// are said, one finding for each group.
OutputPlan PlanOutputs(const ImportJob& job, Gathered& gathered, const Say& say);

// Whether the planned files may be written: their folder is there, and no folder or (without --force) file stands in
// their place. What stands in the way is said, file by file; false, with `why` the reason for the summary, when
// nothing may be written.
bool OutputsFree(const ImportJob& job, const QStringList& names, const Say& say, QString& why);
