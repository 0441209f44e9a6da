#pragma once

#include "store/QuestionRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Writes records in the plain formats that learning platforms import, so that a quiz made here moves there; the
// importer reads each back to the same records. UTF-8, lines ended by CR LF, every text on one line (a line feed in
// a text becomes a blank).
//   Aiken: the question, the choices "A. ..." with the correct answer first, "ANSWER: A", a blank line after each.
//   GIFT:  "[plain]question{", "=correct", "~wrong" ..., "}", a blank line after each; every character GIFT gives a
//          meaning escaped, and the text marked plain, so that the platform shows it as it is.

// Both formats want a multiple-choice question: a question, a correct answer and at least one wrong answer. A record
// without them (a question file may hold such, the game never asks them) is left out.
bool FitsMultipleChoice(const QuestionRecord& record);

// The bytes of the file; the records left out, by their place in `records`, go to `leftOut` when it is given.
QByteArray AikenBytes(const std::vector<QuestionRecord>& records, std::vector<size_t>* leftOut = nullptr);
QByteArray GiftBytes(const std::vector<QuestionRecord>& records, std::vector<size_t>* leftOut = nullptr);

// Write the file whole (platform/FileWrite.h); false, with the reason in `error`, when nothing was written.
bool ExportAiken(const QString& path, const std::vector<QuestionRecord>& records, QString* error = nullptr,
                 std::vector<size_t>* leftOut = nullptr);
bool ExportGift(const QString& path, const std::vector<QuestionRecord>& records, QString* error = nullptr,
                std::vector<size_t>* leftOut = nullptr);
