#include "store/ImportInput.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qsizetype kReadChunk = 1024 * 1024;
constexpr qsizetype kBinarySample = 64 * 1024;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString Why(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("no such file");
    case EACCES:
    case EPERM: return QStringLiteral("permission denied");
    case EISDIR: return QStringLiteral("a folder, not a file");
    case ENXIO:
    case ENODEV: return QStringLiteral("not a regular file (a socket or a device): it is not read");
    case ELOOP: return QStringLiteral("too many symbolic links");
    case ENAMETOOLONG: return QStringLiteral("the name is too long");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString TooLarge(qint64 budget)
{
    const QString size = budget >= kMiB && budget % kMiB == 0 ? QStringLiteral("%1 MiB").arg(budget / kMiB)
                                                               : QStringLiteral("%1 bytes").arg(budget);
    return QStringLiteral("larger than %1, far more than any collection of questions: it is not read").arg(size);
}
}  // namespace

InputFile ReadInputFile(const QString& path, qint64 budget)
{
    InputFile in;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        in.error = QStringLiteral("no such file");
        return in;
    }
    // O_NONBLOCK: opening a FIFO that nobody writes to returns at once instead of waiting for a writer.
    int raw;
    do {
        raw = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (raw < 0 && errno == EINTR);
    if (raw < 0) {
        in.error = Why(errno);
        return in;
    }
    const FileDescriptor fd(raw);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        in.error = Why(errno);
        return in;
    }
    if (S_ISDIR(info.st_mode)) {
        in.error = QStringLiteral("a folder, not a file");
        return in;
    }
    if (!S_ISREG(info.st_mode)) {
        in.error = QStringLiteral("not a regular file (a pipe, a device or a socket): it is not read");
        return in;
    }
    if (info.st_size > budget) {
        in.error = TooLarge(budget);
        return in;
    }
    // The size is only a hint: the file may grow while it is read, so the budget is kept by counting.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
    for (;;) {
        const qsizetype old = bytes.size();
        const qsizetype want = static_cast<qsizetype>(qMin<qint64>(kReadChunk, budget + 1 - old));
        bytes.resize(old + want);
        ssize_t got;
        do {
            got = ::read(fd.get(), bytes.data() + old, static_cast<size_t>(want));
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            in.error = QStringLiteral("a read failed: %1").arg(Why(errno));
            return in;
        }
        bytes.resize(old + static_cast<qsizetype>(got));
        if (bytes.size() > budget) {
            in.error = TooLarge(budget);
            return in;
        }
        if (got == 0)
            break;
    }
    in.ok = true;
    in.bytes = std::move(bytes);
    return in;
}

InputText DecodeInputText(const QByteArray& bytes)
{
    InputText out;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.encoding = InputEncoding::Utf8WithBom;
        out.text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
        return out;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        out.encoding = InputEncoding::Utf16;
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        out.text = utf16.decode(QByteArrayView(bytes).sliced(2));
        return out;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    out.text = utf8.decode(bytes);
    if (!utf8.hasError())
        return out;

    // Line by line, like the game: a file that mixes both keeps its UTF-8 lines as they are.
    out.encoding = InputEncoding::Windows1252;
    out.text.clear();
    out.text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        out.text += DecodeLine(bytes.mid(start, end - start));
        qsizetype next = end;
        if (next < n && bytes[next] == '\r')
            ++next;
        if (next < n && bytes[next] == '\n' && (next == end || bytes[end] == '\r'))
            ++next;
        out.text += QString::fromLatin1(bytes.constData() + end, next - end);
        start = next;
    }
    return out;
}

bool LooksBinary(const QString& text)
{
    if (text.contains(QChar(0)))
        return true;
    const qsizetype n = qMin(text.size(), kBinarySample);
    qsizetype controls = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            ++controls;
    }
    // A text file has next to none; a few may come from a damaged or oddly made one.
    return controls > 8 && controls * 20 > n;
}
