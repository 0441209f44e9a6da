/*
 * Tells by stamps whether a score file has changed, and keeps saves apart with a lock file. Stamp
 * and lock know nothing of each other, so the order is the caller's duty: lock, stamp again and
 * compare, write, unlock.
 */
#include "store/SharedScoreFile.h"

#include "platform/FileBudgets.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace {
struct SharedScoreFile {
    Q_DECLARE_TR_FUNCTIONS(SharedScoreFile)
};
}  // namespace

bool operator==(const ScoreFileStamp& a, const ScoreFileStamp& b)
{
    return a.exists == b.exists && a.size == b.size && a.modified == b.modified && a.digest == b.digest;
}

ScoreFileStamp StampScoreFile(const QString& scoreFile)
{
    ScoreFileStamp stamp;
    struct stat info {};
    // Any failure of stat, not only a missing file, gives the default stamp, so two such stamps
    // compare equal.
    if (::stat(QFile::encodeName(scoreFile).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    QByteArray bytes;
    // When the read is refused the digest stays empty, and only size and time can show a change.
    if (ReadRegularFile(scoreFile, FileBudget::kScoreFile, bytes) == FileRefusal::None)
        stamp.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stamp;
}

// lock_ is built from name_, so name_ must stay declared first.
ScoreFileLock::ScoreFileLock(const QString& scoreFile)
    : name_(scoreFile + QStringLiteral(".lock")), lock_(name_)
{
    lock_.setStaleLockTime(kStaleMs);
}

ScoreFileLock::State ScoreFileLock::Lock()
{
    if (lock_.tryLock(kWaitMs))
        return State::Locked;
    return lock_.error() == QLockFile::LockFailedError ? State::Held : State::NoLockFile;
}

void ScoreFileLock::Unlock()
{
    // This makes Unlock harmless after a Lock that failed.
    if (lock_.isLocked())
        lock_.unlock();
}

QString ScoreFileLock::HeldText() const
{
    //: Follows "could not be written: "; %1 is the lock file's name, as "mirel.scr.lock".
    return SharedScoreFile::tr("another game is still saving it (lock file \"%1\")").arg(name_);
}
