#pragma once

// Question banks made of records: put straight into a GameState, or written as the question file that the game
// reads at start-up.

#include "engine/GameState.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One record as a question file holds it: the question, the correct answer and three wrong ones (empty where the
// record has fewer).
struct Record {
    QString question, a1, a2, a3, a4;
};

// Record k of a bank of numbered questions: "Question number k?", "right k", "wrong ak", "wrong bk", "wrong ck".
inline Record Numbered(int k)
{
    return {QStringLiteral("Question number %1?").arg(k), QStringLiteral("right %1").arg(k),
            QStringLiteral("wrong a%1").arg(k), QStringLiteral("wrong b%1").arg(k), QStringLiteral("wrong c%1").arg(k)};
}

// Records 1..n of that bank.
inline std::vector<Record> NumberedBank(int n)
{
    std::vector<Record> bank;
    for (int k = 1; k <= n; ++k)
        bank.push_back(Numbered(k));
    return bank;
}

// Records 1..n of a bank told apart from others by its stem: "STEM question k?", "right", "wrong a", "wrong b",
// "wrong c".
inline std::vector<Record> StemBank(const QString& stem, int n)
{
    std::vector<Record> bank;
    for (int k = 1; k <= n; ++k)
        bank.push_back({QStringLiteral("%1 question %2?").arg(stem).arg(k), QStringLiteral("right"),
                        QStringLiteral("wrong a"), QStringLiteral("wrong b"), QStringLiteral("wrong c")});
    return bank;
}

// The bank as LoadData leaves it after reading a file of these records: slots 1.. in file order.
inline void LoadBank(GameState& st, const std::vector<Record>& records)
{
    st.questionCount = static_cast<int16_t>(records.size());
    for (size_t k = 0; k < records.size(); ++k) {
        st.questions[k + 1] = records[k].question;
        st.answers[k + 1] = {QString(), records[k].a1, records[k].a2, records[k].a3, records[k].a4};
    }
}

// The bytes of a question file of these records: five lines each, ended by CR LF, in UTF-8.
inline QByteArray QuestionFile(const std::vector<Record>& records)
{
    QByteArray bytes;
    for (const Record& r : records)
        for (const QString& line : {r.question, r.a1, r.a2, r.a3, r.a4})
            bytes += line.toUtf8() + "\r\n";
    return bytes;
}
