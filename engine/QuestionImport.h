#pragma once

#include "store/ImportFormat.h"
#include "store/ImportedFile.h"
#include "store/QuestionRecord.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Importing question collections of other formats, one file at a time, into records the game can ask: the reading
// of mirel-import and of the question editor's import.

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
