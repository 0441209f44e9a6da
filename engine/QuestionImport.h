#pragma once

#include "store/ImportFormat.h"
#include "store/ImportedFile.h"
#include "store/QuestionRecord.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Importing question collections of other formats: one file at a time into records the game can ask
// (ImportQuestionFile), and the whole run of mirel-import (RunImport), which gathers the records of its inputs and
// writes them as question files.

struct ImportedQuestion {
    qint64 line = 0;  // where the record begins in its file
    QuestionRecord record;
    QString category;    // as the source gives them, cleaned to one line; empty when it gives none
    QString difficulty;
};

// Where the records of an import go as they are judged: every askable record and every finding, in the order of the
// file, so that an import of millions of rows never holds them all.
class ImportedQuestionReceiver {
public:
    virtual ~ImportedQuestionReceiver() = default;
    virtual void Question(ImportedQuestion&& question) = 0;
    virtual void Finding(ImportFinding&& finding) = 0;
};

struct ImportOutcome {
    bool ok = false;  // false: nothing was read, and `error` says why in one sentence
    QString error;
    std::optional<ImportFormat> format;  // the format the file was read as
    int leftOut = 0;                     // records not imported, each reported among the findings
};

struct QuestionImport : ImportOutcome {
    std::vector<ImportedQuestion> records;  // cleaned and askable, in the order of the file
    std::vector<ImportFinding> findings;    // by line
};

// The game's rules applied to what a reader made of a file.
QuestionImport JudgeImportedFile(const ImportedFile& file);

// Reads a decoded text in the given format, or in the format recognised from it.
QuestionImport ImportQuestionText(const QString& text, std::optional<ImportFormat> format = std::nullopt);

// Reads a file (see ReadInputFile: regular files only, within the input budget) in the given format or the one
// recognised from its content; a binary file, or one of no known format, gets an error.
QuestionImport ImportQuestionFile(const QString& path, std::optional<ImportFormat> format = std::nullopt);

// The same, handing each judged record and finding to `receiver` as it is read instead of keeping them. Nothing goes
// to the receiver when the outcome is not ok.
ImportOutcome ImportQuestionUtf8(QByteArrayView utf8, std::optional<ImportFormat> format,
                                 ImportedQuestionReceiver& receiver);
ImportOutcome ImportQuestionFile(const QString& path, std::optional<ImportFormat> format,
                                 ImportedQuestionReceiver& receiver);

// Exit status of mirel-import.
constexpr int kImportClean = 0;          // everything written, nothing to report
constexpr int kImportReported = 1;       // files written, something reported
constexpr int kImportNothingWritten = 2;  // an input not read, no record to write, an output in the way

struct ImportJob {
    QStringList inputs;
    QString output;
    std::optional<ImportFormat> format;  // nothing: recognised for each input
    bool split = false;  // write every record, 100 to a file, instead of the first 100
    bool force = false;  // replace output files that exist
};

struct ImportRun {
    int exitStatus = kImportNothingWritten;
    QStringList written;  // the files written
};

// At most this many records go into one question file: the game reads no more.
constexpr int kRecordsPerFile = 100;

// The name of part `part` (1-based) of `parts`: "quiz.qtn" gives "quiz-01.qtn"; with more than 99 parts the
// numbers have as many digits as needed.
QString SplitOutputName(const QString& output, int part, int parts);

// Runs the import; everything it has to say ("FILE:LINE: message" and errors, in order, then one summary line) goes
// to `say` as it is found.
ImportRun RunImport(const ImportJob& job, const std::function<void(const QString&)>& say);
