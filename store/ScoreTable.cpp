#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "platform/TextFile.h"
#include "store/ScoreFile.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace {
constexpr size_t kSlots = 16;  // the 15 entries of the table and one spare for a 16th entry in the file
const QString kNewEntry = QStringLiteral("***");
}  // namespace

void Game::LoadScores()
{
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        st_.highNames[i] = QString(20, QLatin1Char(' '));
        st_.highScores[i] = 0;
    }
    // The score file exists from start-up on, even before the first entry is saved.
    if (!QFileInfo::exists(st_.scoreFile) && !CreateEmptyFile(st_.scoreFile))
        return;
    TextFileReader file(st_.scoreFile);
    if (!file.Open())
        return;
    // Any line that does not fit the pattern ends the reading; what was read before it stays.
    for (size_t j = 0; !file.AtEnd(); ++j) {
        if (j >= kSlots)
            return;
        if (!file.ReadLine(st_.highNames[j]))
            return;
        QString scoreLine;
        if (!file.ReadLine(scoreLine))
            return;
        const std::optional<int16_t> score = ParseScoreLine(scoreLine);
        if (!score) {
            st_.highScores[j] = 0;
            return;
        }
        st_.highScores[j] = *score;
    }
}

void Game::SaveScores()
{
    QStringList lines;
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        lines << NameLineText(st_.highNames[i]);
        lines << ScoreLineText(st_.highScores[i]);
    }
    // Written whole or not at all: a failed save leaves the previous file as it was.
    WriteTextFile(st_.scoreFile, lines);
}

void Game::RecordHighScore()
{
    if (st_.score <= st_.highScores[GameState::kTableEntries - 1])
        return;
    if (st_.correctCount < 5)
        return;

    // The new entry is carried down the table: it takes the first slot whose score is lower, and the entry it
    // displaces is carried on in the same way, so equal scores keep the older entries above. The entry carried out
    // of the last slot is dropped.
    int16_t carriedScore = TableScore(st_.score);
    QString carriedName = kNewEntry;
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        if (carriedScore > st_.highScores[i]) {
            std::swap(carriedScore, st_.highScores[i]);
            std::swap(carriedName, st_.highNames[i]);
        }
    }
    st_.score = 0;
    st_.timeBonus = 0;

    // Every entry still marked as new is named now, a name typed as "***" earlier included.
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        if (st_.highNames[i] != kNewEntry)
            continue;
        const QString prompt = QStringLiteral("Your score of ") + SignBlankText(st_.highScores[i]) +
                               QStringLiteral(" adds your name to the high score list") + QLatin1Char('\r') +
                               QStringLiteral("Enter your name:");
        st_.highNames[i] = screen_.InputBox(QStringLiteral("High Score"), prompt, QString());
    }
    st_.highScoreCheck = 0;
    SaveScores();
    screen_.OpenHighScores(st_.gameTitle + QStringLiteral(" Scores--") + st_.scoreFile);
}
