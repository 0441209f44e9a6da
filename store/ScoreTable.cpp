#include "store/ScoreTable.h"

#include "platform/FileBudgets.h"
#include "platform/TextFile.h"
#include "store/ScoreFile.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <utility>

void LoadScoreTable(const QString& scoreFile, HighNames& names, HighScores& scores)
{
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        names[i] = QString(20, QLatin1Char(' '));
        scores[i] = 0;
    }
    // The score file exists from start-up on, even before the first entry is saved.
    if (!QFileInfo::exists(scoreFile) && !CreateEmptyFile(scoreFile))
        return;
    TextFileReader file(scoreFile, FileBudget::kScoreFile);
    if (!file.Open())
        return;
    // Any line that does not fit the pattern ends the reading; what was read before it stays.
    for (size_t j = 0; !file.AtEnd(); ++j) {
        if (j >= names.size())  // the 15 entries of the table and the spare slot for a 16th
            return;
        if (!file.ReadLine(names[j]))
            return;
        QString scoreLine;
        if (!file.ReadLine(scoreLine))
            return;
        const std::optional<int16_t> score = ParseScoreLine(scoreLine);
        if (!score) {
            scores[j] = 0;
            return;
        }
        scores[j] = *score;
    }
}

bool SaveScoreTable(const QString& scoreFile, const HighNames& names, const HighScores& scores)
{
    QStringList lines;
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        lines << NameLineText(names[i]);
        lines << ScoreLineText(scores[i]);
    }
    return WriteTextFile(scoreFile, lines);
}

int InsertScore(HighNames& names, HighScores& scores, int16_t score, const QString& name)
{
    int place = -1;  // the first entry the new one displaces is where it stays
    int16_t carriedScore = score;
    QString carriedName = name;
    for (size_t i = 0; i < kScoreTableEntries; ++i) {
        if (carriedScore > scores[i]) {
            if (place < 0)
                place = static_cast<int>(i);
            std::swap(carriedScore, scores[i]);
            std::swap(carriedName, names[i]);
        }
    }
    return place;
}
