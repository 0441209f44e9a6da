#pragma once

#include "store/ImportedFile.h"

#include <QString>

// Trivia-archive text: records of
//   #Q the question, which may run on over further lines
//   ^ the correct answer
//   A a choice
//   B a choice ... (up to D, or further)
// usually with an empty line between records. The correct answer is the choice equal to the "^" line; the other
// choices are the wrong answers.
ImportedFile ReadTriviaArchive(const QString& text);
