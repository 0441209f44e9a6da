#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// What an import reader makes of one file: its records as the file gives them, before the game's rules have cleaned
// and judged them, and what it found worth telling the user.

// A record as read: any number of wrong answers, texts not yet cleaned.
struct ImportedRecord {
    qint64 line = 0;  // 1-based line of the file where the record begins; 0 when it has no line
    QString question;
    QString correct;
    QStringList wrong;
    // What the source says of the record besides its texts, as it says it ("Science: Computers", "easy"); empty
    // when it says nothing. Never written to a question file, but a way to sort or split what is imported.
    QString category;
    QString difficulty;
};

struct ImportFinding {
    qint64 line = 0;  // 1-based; 0 for the file as a whole
    QString message;
    bool leftOut = false;  // it tells of a record that is left out
};

struct ImportedFile {
    bool ok = false;  // false: the file is not of the format asked for, and `error` says why in one sentence
    QString error;
    std::vector<ImportedRecord> records;
    std::vector<ImportFinding> findings;
    int leftOut = 0;  // records the reader could not make sense of, each with a finding
};

// Where a reader hands what it reads, as it reads it: records and findings in the order of the file, so that a large
// file never has to be held as records all at once.
class ImportReceiver {
public:
    virtual ~ImportReceiver() = default;
    virtual void Record(ImportedRecord&& record) = 0;
    virtual void Finding(ImportFinding&& finding) = 0;
};

// Hands a file that a reader read whole to `receiver` as a reader that streams would: records and findings merged
// by line, a finding before the record of its line.
void SendImportedFile(ImportedFile&& file, ImportReceiver& receiver);

// A text from a file, quoted for a report on a terminal: short, on one line, with nothing a terminal would act on.
QString QuoteForReport(const QString& text);
