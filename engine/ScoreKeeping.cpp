#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "store/ScoreFile.h"
#include "store/ScoreTable.h"
#include "store/SharedScoreFile.h"

namespace {
const QString kNewEntry = QStringLiteral("***");  // a new entry until its player has named it
}  // namespace

void Game::EndGame()
{
    screen_.DoEvents();
    // Events delivered just now may already have ended the game; the bonus belongs to a running game only, once.
    if (st_.clockRunning == 1)
        st_.score = AddClamped(st_.score, st_.timeBonus);
    screen_.SetCaption(Control::lblScore, 0, QString::number(st_.score));
    screen_.SetCaption(Control::lblBonus, 0, QString());
    st_.clockRunning = 0;
    st_.questionFresh = 0;
    screen_.SetVisible(Control::Frame2, 0, false);
    screen_.SetVisible(Control::btnBegin, 0, true);
    screen_.SetEnabled(Control::Command1, 0, true);
    screen_.SetCaption(Control::lblmin, 0, QString());
    screen_.SetCaption(Control::lblsec, 0, QString());
    screen_.SetCaption(Control::lblTurnsLeft, 0, QString());
    screen_.SetCaption(Control::lblMessage, 0, QString());
    if (st_.highScoreCheck == 1) {
        RecordHighScore();
        st_.highScoreCheck = 0;
    }
}

void Game::LoadScores()
{
    const ScoreRead read = LoadScoreTable(st_.scoreFile, st_.highNames, st_.highScores);
    st_.scoreFilesInTable.clear();
    if (read.whole)
        st_.scoreFilesInTable << st_.scoreFile;
    st_.knownScoreFiles.clear();
    st_.knownScoreFiles[st_.scoreFile] = {read.stamp, read.windows1252};
    st_.unsavedEntries.clear();
}

// Another game in the same folder (or any other program) may have written the score file since this game last read
// or wrote it. Then its table takes the place of the one in memory, which would otherwise put the old table back
// over the other game's entries, and the entries not yet saved go into it by the same carrying insertion. A file
// this game never read or wrote (one chosen after start-up) is not read: it receives the table in memory, its old
// contents kept beside it. Returns the unsaved entries that no longer make the table.
std::vector<ScoreEntry> Game::TakeInScoresSavedMeanwhile()
{
    const auto known = st_.knownScoreFiles.find(st_.scoreFile);
    if (known == st_.knownScoreFiles.end() || StampScoreFile(st_.scoreFile) == known->second.stamp)
        return {};
    HighNames names = st_.highNames;
    HighScores scores = st_.highScores;
    const ScoreRead read = LoadScoreTable(st_.scoreFile, names, scores);
    known->second = {read.stamp, read.windows1252};
    // What stands there now holds no table (a folder, say): the table in memory stays, and the save will tell.
    if (!read.opened)
        return {};
    st_.highNames = names;
    st_.highScores = scores;
    st_.scoreFilesInTable.clear();
    if (read.whole)
        st_.scoreFilesInTable << st_.scoreFile;
    std::vector<ScoreEntry> kept;
    std::vector<ScoreEntry> dropped;
    for (const ScoreEntry& entry : st_.unsavedEntries) {
        if (InsertScore(st_.highNames, st_.highScores, entry.score, entry.name) >= 0)
            kept.push_back(entry);
        else
            dropped.push_back(entry);
    }
    st_.unsavedEntries = kept;
    return dropped;
}

void Game::TellDropped(const std::vector<ScoreEntry>& dropped)
{
    for (const ScoreEntry& entry : dropped) {
        //: %1 is the score file's name, %2 the score, as a plain number.
        screen_.MessageBox(tr("High Scores Changed"),
                           tr("Another game has saved higher scores in \"%1\" in the meantime, so the score of %2 no "
                              "longer makes the high-score list.")
                               .arg(st_.scoreFile, QString::number(entry.score)));
    }
}

// Written whole or not at all: a failed save leaves the previous file as it was, and the player hears of it, since
// the new entry then lives only as long as the game runs (or until a later save works). A file that holds more than
// the table (one that was not read to its end, or one chosen after start-up) is kept under a free NAME.bak name
// before it is replaced, and the player is told where; once, since from then on the table is what that file should
// hold. The lock is held from the look at the file to its write, and let go before anything is said.
bool Game::SaveScores()
{
    std::vector<ScoreEntry> dropped;
    ScoreSave save;
    ScoreFileLock lock(st_.scoreFile);
    if (lock.Lock() == ScoreFileLock::State::Held) {
        save.error = lock.HeldText();
    } else {
        dropped = TakeInScoresSavedMeanwhile();
        const bool inTable = st_.scoreFilesInTable.contains(st_.scoreFile);
        // A file this game has not read keeps to the game's own encoding.
        const auto known = st_.knownScoreFiles.find(st_.scoreFile);
        const bool windows1252 = known != st_.knownScoreFiles.end() && known->second.windows1252;
        save = SaveScoreTable(st_.scoreFile, st_.highNames, st_.highScores, {!inTable, windows1252});
        if (!inTable && (save.saved || !save.keptAs.isEmpty()))
            st_.scoreFilesInTable << st_.scoreFile;
        if (save.saved)
            st_.knownScoreFiles[st_.scoreFile] = {save.stamp, save.windows1252};
        else if (!save.keptAs.isEmpty())
            st_.knownScoreFiles[st_.scoreFile].stamp = StampScoreFile(st_.scoreFile);  // kept, so now ours
    }
    lock.Unlock();
    if (save.saved)
        st_.unsavedEntries.clear();
    TellDropped(dropped);
    if (!save.keptAs.isEmpty()) {
        //: %1 is the score file's name, %2 the name of the copy of the old file.
        screen_.MessageBox(tr("Old Scores Kept"),
                           tr("Not all of the score file \"%1\" was in the high-score table, so the old file was kept "
                              "as \"%2\".")
                               .arg(st_.scoreFile, save.keptAs));
    }
    if (!save.saved) {
        //: %1 is the score file's name, %2 why it could not be written, as "the disk is full".
        screen_.MessageBox(tr("Scores Not Saved"),
                           tr("The score file \"%1\" could not be written: %2. The new score stays in the table only "
                              "until the game is closed.")
                               .arg(st_.scoreFile, save.error));
    }
    return save.saved;
}

void Game::RecordHighScore()
{
    // The table to beat is the one in the file, should another game have saved scores meanwhile.
    TellDropped(TakeInScoresSavedMeanwhile());
    if (st_.score <= st_.highScores[GameState::kTableEntries - 1])
        return;
    if (st_.correctCount < 5)
        return;

    const int place = InsertScore(st_.highNames, st_.highScores, TableScore(st_.score), kNewEntry);
    st_.score = 0;
    st_.timeBonus = 0;

    // Every entry still marked as new is named now, a name typed as "***" earlier included.
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        if (st_.highNames[i] != kNewEntry)
            continue;
        // The score keeps the blank before it that stands for its plus sign.
        //: %1 is the score with a blank or a minus sign before it.
        const QString prompt = tr("Your score of %1 adds your name to the high score list")
                                   .arg(SignBlankText(st_.highScores[i])) +
                               QLatin1Char('\r') + tr("Enter your name:");
        st_.highNames[i] = screen_.InputBox(tr("High Score"), prompt, QString());
    }
    // The prompt leaves the new entry where the insertion put it. The file is looked at again only when saving,
    // after the prompt, however long the player took over the name.
    if (place >= 0)
        st_.unsavedEntries.push_back({st_.highScores[static_cast<size_t>(place)],
                                      st_.highNames[static_cast<size_t>(place)]});
    st_.highScoreCheck = 0;
    SaveScores();
    screen_.OpenHighScores(tr("%1 Scores--%2", "%1 is the game's title, %2 the score file's name")
                               .arg(st_.gameTitle, st_.scoreFile));
}
