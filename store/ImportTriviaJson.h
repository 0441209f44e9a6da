#pragma once

#include "store/ImportedFile.h"

#include <QString>

// Trivia-service JSON, as such a service answers a request for questions:
//   {"response_code": 0, "results": [{"type": "multiple", "question": "...", "correct_answer": "...",
//                                     "incorrect_answers": ["...", "...", "..."]}, ...]}
// Texts come with HTML character references ("&quot;", "&#039;", "&eacute;"), which are decoded; a "boolean" result
// is a true/false question with two choices. A file the service sent in its base64 encoding (every text base64) is
// read as well. Parsed by Qt's JSON classes.
ImportedFile ReadTriviaJson(const QString& text);
