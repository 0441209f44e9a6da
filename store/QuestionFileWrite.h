#pragma once

#include "platform/TextFile.h"
#include "store/QuestionRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Writes records in the game's question-file format: five lines a record (the question, the correct answer, three
// wrong answers, an empty line for each answer a record does not have), each line ended by CR LF, without a
// byte-order mark. The file is replaced whole (platform/FileWrite.h): a write that fails leaves the old file as it was.
// The writer does not limit the number of records; the game reads the first 100.

enum class QuestionFileEncoding {
    Utf8,
    Windows1252,  // for a file that was Windows-1252 and should stay so; see FitsWindows1252
};

// Whether every text can be written in Windows-1252 and reads back the same by the game's rules (FitsWindows1252
// of one text is in platform/TextFile.h).
bool FitsWindows1252(const std::vector<QuestionRecord>& records);

// The bytes of the file; false (and `error` says why) when a text holds a carriage return, which would end its line
// and shift every record after it, or when Windows-1252 is asked for and a text does not fit.
bool QuestionFileBytes(const std::vector<QuestionRecord>& records, QuestionFileEncoding encoding, QByteArray& bytes,
                       QString* error = nullptr);

// One record's five lines, appended to `bytes`, under the same rules; false (and nothing appended) when it cannot be
// written, and `error` names it as record `number`. QuestionFileBytes is these one after the other, guarded (below).
bool AppendQuestionRecordBytes(QByteArray& bytes, const QuestionRecord& record, QuestionFileEncoding encoding,
                               qsizetype number, QString* error = nullptr);

// A first question that begins with U+FEFF would start the file with what reads as a byte-order mark, and the game
// would drop that character; a byte-order mark in front of such a file keeps it.
void GuardLeadingByteOrderMark(QByteArray& fileBytes);

// Writes the file; false, with the reason in `error`, when nothing was written.
bool WriteQuestionFile(const QString& path, const std::vector<QuestionRecord>& records,
                       QuestionFileEncoding encoding = QuestionFileEncoding::Utf8, QString* error = nullptr);
// The same with the file's bytes made already.
bool WriteQuestionFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// One of several question files written together.
struct QuestionFilePart {
    QString path;
    std::vector<QuestionRecord> records;
};

// Writes several question files whole or not at all, as one (StageFile and CommitStagedFiles in platform/FileWrite.h):
// every one takes its place, or none does, and no new file is left behind and every old one stays as it was. False,
// with the file that could not be written in `failed` (as given) and the reason in `error`, when nothing was written.
bool WriteQuestionFiles(const std::vector<QuestionFilePart>& files, QuestionFileEncoding encoding,
                        QString* failed = nullptr, QString* error = nullptr);
