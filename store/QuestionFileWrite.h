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

// Writes the file; false, with the reason in `error`, when nothing was written.
bool WriteQuestionFile(const QString& path, const std::vector<QuestionRecord>& records,
                       QuestionFileEncoding encoding = QuestionFileEncoding::Utf8, QString* error = nullptr);
