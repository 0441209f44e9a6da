#pragma once

#include "store/ImportedFile.h"

#include <QString>

// Aiken text, the plain format of learning platforms: records of
//   the question, on one line
//   A. a choice          (or "A) a choice"; B, C, ... in order)
//   ANSWER: A            the letter of the correct choice
// separated by blank lines; a record may also begin right after the answer line of the one before. The question
// runs on over further lines until the first choice. Of more than four choices, the correct one and the first three
// others are kept when the record is judged. Not ok when no line is a choice or an answer line.
ImportedFile ReadAiken(const QString& text);

// Whether a line is an Aiken choice ("A. text", "B) text"), and its letter and text.
bool AikenChoice(const QString& line, QChar* letter = nullptr, QString* text = nullptr);
// Whether a line is an Aiken answer line ("ANSWER: B"), and its letter.
bool AikenAnswer(const QString& line, QChar* letter = nullptr);
