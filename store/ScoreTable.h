#pragma once

#include "store/SharedScoreFile.h"

#include <QString>

#include <array>
#include <cstdint>

// The high-score table as two parallel arrays: entries 0..14 are the table, best first; slot 15 only receives a 16th
// entry read from a score file and is otherwise never shown, changed or saved.
constexpr int kScoreTableEntries = 15;
using HighNames = std::array<QString, kScoreTableEntries + 1>;
using HighScores = std::array<int16_t, kScoreTableEntries + 1>;

// Sets entries 0..14 to the default entry (a name of 20 blanks, the score 0), then reads the score file over them
// from entry 0 on. A missing file is created empty first, so that it exists from start-up on. Reading stops at the
// first pair of lines that does not fit (a name without its score line, a score line without a table score, a 17th
// entry); what was read before it stays.
//
// `whole` when the table holds everything the file holds as the table defines it, so that saving the table gives every
// line of it back but a 16th entry's: the file is missing, empty, or was read to its end, within its budget, with
// each line taken into an entry as written (a name at the very end without its score line keeps the score 0; a 16th
// entry, an empty last line among them, goes into the spare slot, which a save drops by design). False when the
// file is there but could not be read, when reading stopped before the end (a score line without a table score, a
// 17th entry, the budget reached, a read that failed), when a score line holds more than blanks after its number, or
// when a line holds a lone LF (a file with LF line ends reads as one long name, which a save would write as one line
// of blanks).
struct ScoreRead {
    bool whole = true;
    bool opened = false;       // there was a regular file to read (perhaps one just made empty)
    bool windows1252 = false;  // a line read was not valid UTF-8: a file made on the original platform
    ScoreFileStamp stamp;      // taken before the reading, so that a change made meanwhile shows as one later
};
ScoreRead LoadScoreTable(const QString& scoreFile, HighNames& names, HighScores& scores);

// How a save is to treat the file it replaces.
struct ScoreSaveMode {
    bool keepOldFile = false;  // the table does not hold all that the file holds: keep it first
    bool windows1252 = false;  // it was read as Windows-1252: write it so again while every name fits
};

// How a save went.
struct ScoreSave {
    bool saved = false;  // the file holds the table
    QString error;       // why not, as a phrase that follows "could not be written: "
    QString keptAs;      // where the old file was kept before the save, when it was: a ScoreBackupName
    bool windows1252 = false;  // it was written in Windows-1252 (or would have been, had it been written)
    ScoreFileStamp stamp;      // how the file looks after a save that worked
};

// The names under which a score file's old contents may be kept beside it, the first free one taken: NAME.bak for
// `number` 0, then NAME.1.bak, NAME.2.bak, and so on.
QString ScoreBackupName(const QString& scoreFile, int number = 0);

// Writes entries 0..14, whole or not at all: a save that fails leaves the previous file as it was. In UTF-8, or,
// with `windows1252`, in Windows-1252 when every name fits it (FitsWindows1252), as the question editor does.
// With `keepOldFile` (the table does not hold all that the file holds), a file with anything in it is first kept
// under the first ScoreBackupName that nothing has taken, so that no copy kept earlier is ever replaced: copied when
// it holds no more than the score file's budget, otherwise (or when it cannot be read) renamed, and renamed back
// when the save then fails. An old file that cannot be kept is not replaced: nothing is written.
// A save that works removes the temporaries that earlier saves of the file and of its NAME.bak left behind
// (SaveLeftovers in platform/FileWrite.h).
ScoreSave SaveScoreTable(const QString& scoreFile, const HighNames& names, const HighScores& scores,
                         const ScoreSaveMode& mode);

// One entry of the table.
struct ScoreEntry {
    int16_t score = 0;
    QString name;
};

// Carries a new entry down the table: it takes the first entry whose score is lower, and the entry it displaces is
// carried on in the same way, so equal scores keep the older entries above. The entry carried out of entry 14 is
// dropped. Returns the entry the new one took, or -1 when every score in the table is as high as its score.
int InsertScore(HighNames& names, HighScores& scores, int16_t score, const QString& name);
