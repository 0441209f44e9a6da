#pragma once

// Question records in tests: printed readably when a comparison fails, and read back from a file by the game's own
// loader.

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "store/QuestionRecord.h"

#include <QString>

#include <memory>
#include <ostream>
#include <vector>

// Found by GoogleTest beside the type, which lives in the global namespace.
inline void PrintTo(const QuestionRecord& r, std::ostream* os)
{
    *os << '{' << r.question.toStdString();
    for (const QString& a : r.answers)
        *os << " | " << a.toStdString();
    *os << '}';
}

// What the game's loader makes of a file.
inline std::vector<QuestionRecord> LoadedBack(const QString& path)
{
    auto st = std::make_unique<GameState>();
    st->questionFile = path;
    LoadData(*st);
    std::vector<QuestionRecord> records;
    for (int k = 1; k <= st->questionCount; ++k) {
        const auto& a = st->answers[static_cast<size_t>(k)];
        records.push_back({st->questions[static_cast<size_t>(k)], {a[1], a[2], a[3], a[4]}});
    }
    return records;
}
