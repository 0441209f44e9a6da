#pragma once

#include <QString>

// What a click on a file in the question-file chooser makes of it: the question file by its full path, the text of
// the chooser's label, and the score file that belongs to it. The score file is a bare name, kept in the working
// directory, so question files that share a name before the first dot share one high-score table.
struct QuestionFileChoice {
    QString questionFile;
    QString label;
    QString scoreFile;
};

// folder: the file list's folder ("/" at the root); name: the file name as listed, without a folder.
QuestionFileChoice ChooseQuestionFile(const QString& folder, const QString& name);

// A title made a safe part of a file name: characters that systems refuse in names or that end one (/ \ : * ? " < >
// |, control characters) and dots (the first dot ends the score file's name) become blanks, blanks run together, and
// at most 64 characters are kept. Empty when nothing is left.
QString SafeFileTitle(const QString& title);

// The full path of a new question file named after `title` in `folder`, never one that exists: "General
// Knowledge.qtn", or "General Knowledge 2.qtn", "General Knowledge 3.qtn", ... when that is taken. The title is made
// safe (SafeFileTitle); `fallback` stands in for a title that leaves nothing. Empty when every number is taken.
QString NewQuestionFileName(const QString& folder, const QString& title, const QString& fallback);
