#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

// What lets several games in one folder share a score file: each save takes a lock beside the file, and a game
// tells by a stamp whether someone else has written the file since it last read or wrote it.

// How a score file looked: its size, its time of change and a digest of what it holds.
struct ScoreFileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds since the epoch
    QByteArray digest;    // SHA-256 of its bytes; empty when it is no regular file or holds more than the budget
};
bool operator==(const ScoreFileStamp& a, const ScoreFileStamp& b);
inline bool operator!=(const ScoreFileStamp& a, const ScoreFileStamp& b) { return !(a == b); }

// The stamp of the file as it is now. Size and time alone would miss two saves within the file system's time
// resolution that happen to leave the same size; the digest does not.
ScoreFileStamp StampScoreFile(const QString& scoreFile);

// The lock that saves of one score file take in turn: NAME.lock beside it (QLockFile), held from the moment the file
// is looked at again until it has been written, never while the game waits for the player. A save takes
// milliseconds, so a lock that stays longer than kWaitMs is not waited for; a lock whose game has died is taken
// over at once, and one older than kStaleMs (which no save takes) as well.
class ScoreFileLock {
public:
    static constexpr int kWaitMs = 2000;
    static constexpr int kStaleMs = 10000;

    enum class State {
        Locked,
        Held,        // another game holds it
        NoLockFile,  // none can be made (a read-only or missing folder): the save goes ahead and tells what stops it
    };

    explicit ScoreFileLock(const QString& scoreFile);
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    State Lock();  // waits at most kWaitMs
    void Unlock();
    QString FileName() const { return name_; }
    // Why a save did not happen while another game held the lock, as a phrase that follows "could not be written: ".
    QString HeldText() const;

private:
    QString name_;
    QLockFile lock_;
};
