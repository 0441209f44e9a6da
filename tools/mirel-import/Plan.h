#pragma once

#include "mirel-import/Gather.h"
#include "mirel-import/ImportRun.h"

#include <QString>
#include <QStringList>

#include <vector>

// Planning: which gathered records go into which file, what the files are called, and whether they may be written.

struct PlannedFile {
    QString name;
    size_t from = 0, to = 0;  // the gathered records [from, to)
};

struct OutputPlan {
    std::vector<PlannedFile> files;
    qint64 notWritten = 0;         // records past the one file written without --split
    bool notWrittenPastCount = false;  // they are past its 100th record, not past what the game reads
    size_t Records() const;
};

// The name of part `part` (1-based) of `parts`: "quiz.qtn" gives "quiz-01.qtn"; with more than 99 parts the
// numbers have as many digits as needed.
QString SplitOutputName(const QString& output, int part, int parts);

// The files of the gathered records: without --split the first, with it every record, a file ending at 100 records
// or where the next record would take it past what the game reads. Records not written are said, as one finding.
OutputPlan PlanOutputs(const ImportJob& job, Gathered& gathered, const Say& say);

// Whether the planned files may be written: their folder is there, and no folder or (without --force) file stands in
// their place. What stands in the way is said, file by file; false, with `why` the reason for the summary, when
// nothing may be written.
bool OutputsFree(const ImportJob& job, const OutputPlan& plan, const Say& say, QString& why);
