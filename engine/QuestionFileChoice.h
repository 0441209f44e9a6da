#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

// Start-up's names in the working directory before the settings file speaks: the question file, its score file, and
// the settings file that may name another question file.
inline constexpr char kDefaultQuestionFile[] = "mirel.qtn";
inline constexpr char kDefaultScoreFile[] = "mirel.scr";
inline constexpr char kSettingsFile[] = "Mirel.ini";

// The question file that the game started in the working directory would play: kDefaultQuestionFile, unless the
// settings file names another, read by start-up's own rules, which stop at a logo that loadLogo refuses.
QString StartupQuestionFile(const std::function<bool(const QString& picture)>& loadLogo);

// A title made a safe part of a file name: characters that systems refuse in names or that end one (/ \ : * ? " < >
// |, control characters) and dots (the first dot ends the score file's name) become blanks, blanks run together, and
// at most 64 characters are kept. Empty when nothing is left.
QString SafeFileTitle(const QString& title);

// OUTPUT with `suffix` before its extension: "quiz.qtn" and "Science" give "quiz-Science.qtn".
QString OutputNameWith(const QString& output, const QString& suffix);

// The name of part `part` (1-based) of `parts` when a quiz is split into files the game can read whole:
// "quiz.qtn" gives "quiz-01.qtn"; with more than 99 parts the numbers have as many digits as needed.
QString SplitOutputName(const QString& output, int part, int parts);

// The full path of a new question file named after `title` in `folder`, never one that exists: "General
// Knowledge.qtn", or "General Knowledge 2.qtn", "General Knowledge 3.qtn", ... when that is taken. The title is made
// safe (SafeFileTitle); `fallback` stands in for a title that leaves nothing. Empty when every number is taken.
QString NewQuestionFileName(const QString& folder, const QString& title, const QString& fallback);
// The same for `parts` files written together: numbered as SplitOutputName numbers them, or for one file not numbered
// unless `numbered`. None of them is there or among `taken`; " 2", " 3" ... follow the title while one is. Empty when
// every number is taken.
QStringList NewQuestionFileNames(const QString& folder, const QString& title, const QString& fallback, int parts,
                                 bool numbered, const QStringList& taken = {});
