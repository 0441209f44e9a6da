#pragma once

#include "store/ImportedFile.h"

#include <QString>

// GIFT text, the format of the Moodle learning platform, its multiple-choice and true/false questions:
//   // a comment line
//   $CATEGORY: Science/Physics        the category of the questions that follow
//   ::A title:: [html] The question text {
//     =the correct answer #feedback
//     ~a wrong answer
//     ~%50%a wrong answer too, unless its weight is 100 %
//   }
//   Is the Sun a star? {T}            true/false: {T} {F} {TRUE} {FALSE}, two choices
// Questions are separated by blank lines. Titles and feedback are dropped; \~ \= \# \{ \} \: stand for the
// characters themselves. A text marked [html] is taken as the plain text it shows, one marked [markdown] without its
// emphasis marks. Of several correct answers the first is the correct one, and the others are left out and
// reported. Questions of every other kind (short answer, matching, numerical, essay, missing word, a description
// without answers) are reported by line and left out. Not ok when no question has answers in braces.
ImportedFile ReadGift(const QString& text);

// A text written so that GIFT reads it back as it is: every character GIFT gives a meaning is escaped.
QString GiftEscaped(const QString& text);
