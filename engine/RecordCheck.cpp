/*
 * Walks the records once and lists what keeps each from playing as meant, then adds the findings
 * about the list as a whole. Two things carry over between records: the askable questions met so
 * far, for finding duplicates, and whether one that the game reads can be asked.
 */
#include "engine/RecordCheck.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"

#include <QHash>

using Kind = RecordFinding::Kind;

std::vector<RecordFinding> CheckRecords(const std::vector<QuestionRecord>& records,
                                        const std::vector<int>* fieldsPresent)
{
    std::vector<RecordFinding> out;
    QHash<QString, int> seen;  // askable question, trimmed -> its first record
    seen.reserve(static_cast<qsizetype>(records.size()));
    bool askable = false;
    const int count = static_cast<int>(records.size());
    for (int k = 0; k < count; ++k) {
        const QuestionRecord& r = records[static_cast<size_t>(k)];
        const int fields = fieldsPresent && static_cast<size_t>(k) < fieldsPresent->size()
                               ? (*fieldsPresent)[static_cast<size_t>(k)]
                               : QuestionRecord::kAnswers + 1;
        if (r.question.isEmpty()) {
            out.push_back({Kind::EmptyQuestion, k, 0});
        } else if (!IsAskableQuestion(r.question)) {
            out.push_back({Kind::ShortQuestion, k, 0});
        } else {
            // Only the records the game reads can start a game.
            if (k < GameState::kMaxRecords)
                askable = true;
            // A repeat is not inserted, so sameAs names the first: with the same question in
            // records 2, 5 and 9, both 5 and 9 point to 2.
            const auto first = seen.constFind(r.question.trimmed());
            if (first != seen.constEnd())
                out.push_back({Kind::DuplicateQuestion, k, 0, *first});
            else
                seen.insert(r.question.trimmed(), k);
        }
        if (fields >= 2 && r.Correct().isEmpty())
            out.push_back({Kind::EmptyCorrectAnswer, k, 1});
        // Field i sits in answers[i - 1]; with 4 fields present, i runs over 2 and 3. Empty wrong
        // answers are passed over, so they are not reported as equal to an empty correct one.
        for (int i = 2; i < fields && i <= QuestionRecord::kAnswers; ++i) {
            const QString& wrong = r.answers[static_cast<size_t>(i - 1)];
            if (!wrong.isEmpty() && wrong == r.Correct())
                out.push_back({Kind::WrongEqualsCorrect, k, i});
        }
    }
    if (count > GameState::kMaxRecords)
        out.push_back({Kind::PastLastRecord, GameState::kMaxRecords, 0});
    // An empty list ends here too, as does one whose only askable questions lie past kMaxRecords.
    if (!askable)
        out.push_back({Kind::NothingToAsk, -1, 0});
    return out;
}
