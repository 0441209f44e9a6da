#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRefusal RefusalForMode(unsigned mode)
{
    if (S_ISREG(mode))
        return FileRefusal::None;
    if (S_ISDIR(mode))
        return FileRefusal::Folder;
    if (S_ISFIFO(mode))
        return FileRefusal::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileRefusal::Device;
    if (S_ISSOCK(mode))
        return FileRefusal::Socket;
    return FileRefusal::OtherKind;
}

namespace {
struct RegularFile {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

FileRefusal FromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileRefusal::Missing;
    case ELOOP:
        return FileRefusal::SymlinkLoop;
    case EACCES:
    case EPERM:
        return FileRefusal::NoAccess;
    default:
        return FileRefusal::ReadFailed;
    }
}
}  // namespace

QString RefusalText(FileRefusal why)
{
    switch (why) {
    case FileRefusal::None: return QString();
    case FileRefusal::NoName: return RegularFile::tr("no file name");
    case FileRefusal::Missing: return RegularFile::tr("no such file");
    case FileRefusal::Folder: return RegularFile::tr("a folder, not a file");
    case FileRefusal::Fifo: return RegularFile::tr("a named pipe (FIFO), not a file");
    case FileRefusal::Device: return RegularFile::tr("a device, not a file");
    case FileRefusal::Socket: return RegularFile::tr("a socket, not a file");
    case FileRefusal::OtherKind: return RegularFile::tr("not a regular file");
    case FileRefusal::SymlinkLoop: return RegularFile::tr("a loop of symbolic links");
    case FileRefusal::NoAccess: return RegularFile::tr("permission denied");
    case FileRefusal::TooLarge: return RegularFile::tr("too large");
    case FileRefusal::ReadFailed: return RegularFile::tr("a read failed");
    }
    return QString();
}

FileRefusal OpenRegularFile(const QString& path, QFile& file)
{
    // An empty name is no file; QFile would also say so on the console.
    if (path.isEmpty())
        return FileRefusal::NoName;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device may already act.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return FromErrno(errno);
    if (const FileRefusal kind = RefusalForMode(info.st_mode); kind != FileRefusal::None)
        return kind;
    // O_NONBLOCK stays set: a regular file ignores it, and whatever was put in the file's place in the meantime
    // cannot block the open or a read.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FromErrno(errno);
    // What was opened is what counts.
    if (::fstat(fd, &info) != 0 || RefusalForMode(info.st_mode) != FileRefusal::None) {
        const FileRefusal kind = RefusalForMode(info.st_mode);
        ::close(fd);
        return kind == FileRefusal::None ? FileRefusal::ReadFailed : kind;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileRefusal::ReadFailed;
    }
    return FileRefusal::None;
}

FileRefusal ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    QFile file;
    if (const FileRefusal why = OpenRegularFile(path, file); why != FileRefusal::None)
        return why;
    if (file.size() > maxBytes)
        return FileRefusal::TooLarge;
    // Read in pieces up to one byte more than allowed: that byte tells a file that grew, or one whose size the
    // system does not know, and memory grows only with what the file really holds.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray data;
    for (;;) {
        const qint64 want = qMin(kChunk, maxBytes + 1 - data.size());
        if (want <= 0)
            return FileRefusal::TooLarge;
        const qsizetype old = data.size();
        data.resize(old + static_cast<qsizetype>(want));
        const qint64 got = file.read(data.data() + old, want);
        if (got < 0)
            return FileRefusal::ReadFailed;
        data.resize(old + static_cast<qsizetype>(got));
        if (got == 0)
            break;
    }
    bytes = std::move(data);
    return FileRefusal::None;
}
