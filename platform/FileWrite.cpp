#include "platform/FileWrite.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <optional>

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

// What stands at `path` now, before anything is written: a folder, a FIFO or a device there (even one a symbolic link
// names) is refused, since writing through QSaveFile or a rename would put a regular file in its place without a
// word. `info` is filled when something is there; `exists` says whether it is.
std::optional<FileWrite> RefusedBeforeWriting(const QString& path, struct stat& info, bool& exists)
{
    exists = false;
    if (path.isEmpty())
        return Failed(RefusalText(FileRefusal::NoName));
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        exists = true;
        if (const FileRefusal kind = RefusalForMode(info.st_mode); kind != FileRefusal::None)
            return Failed(RefusalText(kind));
    } else if (errno == EACCES) {
        return Failed(RefusalText(FileRefusal::NoAccess));  // a folder on the way may not be looked into
    } else if (errno != ENOENT) {
        return Failed(WriteErrorText(errno, path, false, QString()));
    }
    return std::nullopt;
}

// A name beside `path` that nothing has: NAME and six random letters, as QSaveFile names its temporaries.
QString FreeNameBeside(const QString& path)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (;;) {
        QString name = path + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(52)]);
        struct stat info {};
        if (::lstat(QFile::encodeName(name).constData(), &info) != 0 && errno == ENOENT)
            return name;
    }
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}
}  // namespace

FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    struct stat info {};
    bool exists = false;
    if (std::optional<FileWrite> refused = RefusedBeforeWriting(path, info, exists))
        return *refused;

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

FileWrite StageFile(const QString& path, const QByteArray& bytes, StagedFile& staged)
{
    staged = StagedFile();
    struct stat info {};
    bool exists = false;
    if (std::optional<FileWrite> refused = RefusedBeforeWriting(path, info, exists))
        return *refused;
    // As QSaveFile does: through a symbolic link to the file it names, and never over a file that may not be changed.
    const QFileInfo link(path);
    const QString target = !link.isSymLink() ? path : exists ? link.canonicalFilePath() : link.symLinkTarget();
    if (exists && !FileMayBeChanged(target))
        return Failed(WriteError::tr("the file is read-only"));

    QString temporary;
    int fd = -1;
    do {
        temporary = FreeNameBeside(target);
        // 0666 less the umask for a new file, as any program makes it; the old file's permissions below.
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return Failed(WriteErrorText(errno, target, false, QString()));
    if (exists)
        ::fchmod(fd, info.st_mode & 07777);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(QFile::encodeName(temporary).constData());
        return Failed(WriteErrorText(written ? errno : error, target, true, QString()));
    }
    staged.target = target;
    staged.temporary = temporary;
    return {true, {}};
}

FileWrite CommitStagedFiles(const std::vector<StagedFile>& files, QString* failed)
{
    const auto name = [](const QString& path) { return QFile::encodeName(path); };
    // The old files, kept until every new one is in place: a second name (a hard link) where the file system has
    // them, so that each file stays where it is until its new contents replace it in one step; moved aside where
    // it has none.
    struct Kept {
        QString name;
        bool moved = false;
    };
    std::vector<Kept> kept(files.size());
    const auto putBack = [&](size_t upTo, size_t renamed) {
        // Files [0, renamed) have their new contents; [0, upTo) kept their old ones.
        for (size_t i = 0; i < upTo; ++i) {
            if (kept[i].name.isEmpty()) {
                if (i < renamed)
                    ::unlink(name(files[i].target).constData());
            } else if (i < renamed || kept[i].moved) {
                ::rename(name(kept[i].name).constData(), name(files[i].target).constData());
            } else {
                ::unlink(name(kept[i].name).constData());
            }
        }
        DiscardStagedFiles(files);
    };
    const auto fail = [&](size_t i, int error) {
        if (failed)
            *failed = files[i].target;
        return Failed(WriteErrorText(error, files[i].target, false, QString()));
    };

    for (size_t i = 0; i < files.size(); ++i) {
        struct stat info {};
        if (::lstat(name(files[i].target).constData(), &info) != 0) {
            if (errno == ENOENT)
                continue;  // a new file: nothing to keep
            const FileWrite why = fail(i, errno);
            putBack(i, 0);
            return why;
        }
        kept[i].name = FreeNameBeside(files[i].target);
        if (::link(name(files[i].target).constData(), name(kept[i].name).constData()) == 0)
            continue;
        const int linkError = errno;
        if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK && linkError != ENOSYS) {
            kept[i].name.clear();
            const FileWrite why = fail(i, linkError);
            putBack(i, 0);
            return why;
        }
        // Never onto a name that was taken meanwhile.
        int moved = -1;
        while ((moved = ::renameat2(AT_FDCWD, name(files[i].target).constData(), AT_FDCWD,
                                    name(kept[i].name).constData(), RENAME_NOREPLACE)) != 0 &&
               errno == EEXIST)
            kept[i].name = FreeNameBeside(files[i].target);
        if (moved != 0) {
            const int error = errno;
            kept[i].name.clear();
            const FileWrite why = fail(i, error);
            putBack(i, 0);
            return why;
        }
        kept[i].moved = true;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(name(files[i].temporary).constData(), name(files[i].target).constData()) != 0) {
            const FileWrite why = fail(i, errno);
            putBack(files.size(), i);
            return why;
        }
    }
    for (const Kept& k : kept) {
        if (!k.name.isEmpty())
            ::unlink(name(k.name).constData());
    }
    return {true, {}};
}

void DiscardStagedFiles(const std::vector<StagedFile>& files)
{
    for (const StagedFile& f : files) {
        if (!f.temporary.isEmpty())
            ::unlink(QFile::encodeName(f.temporary).constData());
    }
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
