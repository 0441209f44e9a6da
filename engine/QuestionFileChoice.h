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
