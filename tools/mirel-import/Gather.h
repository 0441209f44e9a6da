#pragma once

#include "engine/QuestionImport.h"
#include "mirel-import/ImportRun.h"
#include "store/QuestionRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// Gathering: every input read and judged by the engine's import rules, its findings said as they come, and its
// records kept for the files to be written.

// How full a question file is: it holds at most 100 records, and no more bytes than the game reads of it.
struct QuestionFileFill {
    static constexpr int kRecords = 100;  // the game reads no more

    bool open = true;   // it may take more records
    int records = 0;
    qint64 bytes = 0;
    bool full = false;  // it ended at its 100th record, not at what the game reads

    // Takes in a record's bytes when they fit; false when they do not, and the file is complete.
    bool Take(QByteArrayView record);
};

// The records of every input, kept as the bytes they are written as, one after the other: a run over millions of
// rows holds little more than the text of its records. A record that will not be written keeps only its question
// line, which the check for the same question twice needs.
class GatheredRecords {
public:
    struct Entry {
        qint64 offset;   // of its bytes in the store
        quint32 line;    // an input of at most 64 MiB has fewer lines than this counts
        quint32 input;
        quint32 group;   // with --split-by category, its category's; otherwise 0
    };

    // Keeps the record, whole when `whole`; false when a text cannot be written (see QuestionFileBytes).
    bool Add(const QuestionRecord& record, qint64 line, int input, int group, bool whole, QString* error);
    // The last record keeps only its question after all.
    void KeepOnlyQuestionOfLast();

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    // The record's question, as it is written.
    QByteArrayView Question(size_t k) const;
    // The record's five lines as they are written; only its question line when it is not to be written.
    QByteArrayView Whole(size_t k) const;

private:
    QByteArray bytes_;
    std::vector<Entry> entries_;
};

struct Gathered {
    GatheredRecords records;
    // The name of each input as its findings give it: the files as named, or the trivia service a fetch came from.
    QStringList sources;
    // The records' groups in the order they first came: with --split-by category each category (empty for records
    // without one), otherwise one group of all.
    QStringList groups;
    // Without --split, the one file of each group: its records from the first on.
    std::vector<QuestionFileFill> firstFiles;
    qint64 findings = 0;         // said so far
    qint64 leftOut = 0;          // records not imported, each among the findings
    int unread = 0;              // inputs that could not be imported
};

// Reads every input of the job into `into`, saying each finding and error as it is found.
void GatherInputs(const ImportJob& job, const Say& say, Gathered& into);

// Takes the questions of a fetch from the trivia service into `into` as the one input named `source`, a finding's
// line being the question's number in the fetch. The fetch has told the questions that came twice already.
void GatherFetched(const ImportJob& job, const QString& source, const QuestionImport& fetched, const Say& say,
                   Gathered& into);

// What follows the gathering, whatever the inputs were: the files planned, delivered (written all together, said for
// a dry run, or sent to the standard output) and summed up in the last line.
ImportRun RunGathered(const ImportJob& job, Gathered& gathered, const Say& say);
