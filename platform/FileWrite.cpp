#include "platform/FileWrite.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct WriteError {
    Q_DECLARE_TR_FUNCTIONS(WriteError)
};

FileWrite Failed(const QString& why) { return {false, why}; }

FileWrite Taken() { return {false, WriteError::tr("something of that name is there already"), true}; }

// Whether the file at `path` may be changed, as far as this user can tell; a file that is not there may be.
bool FileMayBeChanged(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 || errno == ENOENT;
}

// Whether the folder of `path` is still there; one that was removed while it was open (the working folder, say)
// can still be looked at, but has no links left.
bool FolderExists(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0 && info.st_nlink > 0;
}

// Why a write to `path` failed, from the error number of the system call that failed. `fileMatters` when the call
// needed to change the file itself, not only its folder; `fallback` is what Qt said.
QString WriteErrorText(int error, const QString& path, bool fileMatters, const QString& fallback)
{
    switch (error) {
    case EACCES:
    case EPERM:
        // The file itself may be read-only, or its folder may take no new file (the temporary, or the new name);
        // a folder that was removed meanwhile refuses new files in the same way.
        if (fileMatters && !FileMayBeChanged(path))
            return WriteError::tr("the file is read-only");
        return FolderExists(path) ? WriteError::tr("the folder is read-only")
                                  : WriteError::tr("no such folder");
    case EROFS: return WriteError::tr("the disk is read-only");
    case ENOSPC: return WriteError::tr("the disk is full");
    case EDQUOT: return WriteError::tr("the disk quota is used up");
    case EFBIG: return WriteError::tr("the file would be larger than the system allows");
    case ENOENT:
    case ENOTDIR: return WriteError::tr("no such folder");
    case ENAMETOOLONG: return WriteError::tr("the name is too long");
    case ELOOP: return RefusalText(FileRefusal::SymlinkLoop);
    case EISDIR: return RefusalText(FileRefusal::Folder);
    case EIO: return WriteError::tr("the disk reported an error");
    default: break;
    }
    if (fallback.isEmpty())
        return WriteError::tr("the write failed");
    return fallback.left(1).toLower() + fallback.mid(1);
}

// QSaveFile keeps no error number, so each step clears errno first and reads it right after a failure.
FileWrite Failed(const QSaveFile& file, int error, const QString& path)
{
    return Failed(WriteErrorText(error, path, true, file.errorString()));
}

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
}  // namespace

FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return Failed(RefusalText(FileRefusal::NoName));
    // What stands there now: QSaveFile would put a regular file in the place of a FIFO or a device (even of one a
    // symbolic link names) without a word.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        if (const FileRefusal kind = RefusalForMode(info.st_mode); kind != FileRefusal::None)
            return Failed(RefusalText(kind));
    } else if (errno == EACCES) {
        return Failed(RefusalText(FileRefusal::NoAccess));  // a folder on the way may not be looked into
    } else if (errno != ENOENT) {
        return Failed(WriteErrorText(errno, path, false, QString()));
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failed(file, errno, path);
    // The data may still sit in the device's buffer: a disk that fills up shows only when it is flushed, and commit()
    // would then put the cut-off copy in place of the old file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const FileWrite failed = Failed(file, errno, path);
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return Failed(file, errno, path);
    return {true, {}};
}

FileWrite RenameReplacing(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {true, {}};
    return Failed(WriteErrorText(errno, to, false, QString()));
}

FileWrite WriteNewFile(const QString& path, const QByteArray& bytes, unsigned mode)
{
    if (path.isEmpty())
        return Failed(RefusalText(FileRefusal::NoName));
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL refuses any name that is there, and does not follow a symbolic link to make the file it names.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        if (errno == EEXIST)
            return Taken();
        return Failed(WriteErrorText(errno, path, false, QString()));
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int error = 0;
    while (left > 0 && error == 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n > 0) {
            data += n;
            left -= n;
        } else if (n == 0 || errno != EINTR) {
            error = n == 0 ? EIO : errno;
        }
    }
    // The copy is on the disk before the file it copies is replaced.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        return Failed(WriteErrorText(error, path, false, QString()));
    }
    return {true, {}};
}

FileWrite RenameNoReplace(const QString& from, const QString& to)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return {true, {}};
    if (errno == EEXIST)
        return Taken();
    return Failed(WriteErrorText(errno, to, false, QString()));
}

QStringList SaveLeftovers(const QString& path)
{
    // QSaveFile writes beside the file that a symbolic link names.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return {};
    const QFileInfo target(real);
    const QString name = target.fileName();
    if (name.contains(QLatin1String("XXXXXX")))
        return {};
    const QString prefix = name + QLatin1Char('.');
    const uid_t user = ::geteuid();
    QStringList found;
    QDirIterator it(target.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString entry = it.fileName();
        if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
            continue;
        const QStringView letters = QStringView(entry).mid(prefix.size());
        bool lettersOnly = true, lower = false, upper = false;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            lettersOnly = lettersOnly && IsAsciiLetter(letters[i]);
            if (i > 0) {
                lower = lower || letters[i].isLower();
                upper = upper || letters[i].isUpper();
            }
        }
        if (!lettersOnly || !lower || !upper)
            continue;
        struct stat info {};
        if (::lstat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != user)
            continue;
        found << file;
    }
    found.sort();
    return found;
}

int RemoveSaveLeftovers(const QString& path)
{
    int removed = 0;
    for (const QString& file : SaveLeftovers(path))
        removed += ::unlink(QFile::encodeName(file).constData()) == 0 ? 1 : 0;
    return removed;
}
