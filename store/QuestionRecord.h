#pragma once

#include <QString>

#include <array>

// One record of a question file as plain data: a question with up to four answers, the first of them the correct
// one. An empty answer is no answer: the game shows no button for it.
struct QuestionRecord {
    static constexpr int kAnswers = 4;

    QString question;
    std::array<QString, kAnswers> answers;  // [0] the correct answer, [1] to [3] wrong answers

    const QString& Correct() const { return answers[0]; }

    friend bool operator==(const QuestionRecord& a, const QuestionRecord& b)
    {
        return a.question == b.question && a.answers == b.answers;
    }
    friend bool operator!=(const QuestionRecord& a, const QuestionRecord& b) { return !(a == b); }
};
