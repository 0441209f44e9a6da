#include "platform/TextFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr qsizetype kChunk = 64 * 1024;
}

TextFileReader::TextFileReader(const QString& path, qint64 budget) : path_(path), budget_(qMax<qint64>(0, budget)) {}

bool TextFileReader::Open()
{
    refusal_ = OpenRegularFile(path_, file_);
    if (refusal_ != FileRefusal::None)
        return false;
    // A byte-order mark belongs to the file, not to its first line.
    if (Fill() && buffer_.size() - pos_ < 3)
        Fill();
    if (buffer_.size() - pos_ >= 3 && buffer_.startsWith("\xEF\xBB\xBF"))
        pos_ += 3;
    return true;
}

qint64 TextFileReader::Size() const { return file_.size(); }

bool TextFileReader::Fill()
{
    if (eof_ || failed_)
        return false;
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    // One byte past the budget is asked for too: it tells a file that goes on from one that ends right there.
    const qsizetype want = static_cast<qsizetype>(qMin<qint64>(kChunk, budget_ + 1 - taken_));
    const qsizetype old = buffer_.size();
    buffer_.resize(old + want);
    const qint64 got = file_.read(buffer_.data() + old, want);
    if (got < 0) {
        failed_ = true;
        buffer_.resize(old);
        return false;
    }
    buffer_.resize(old + static_cast<qsizetype>(got));
    taken_ += got;
    if (taken_ > budget_) {
        buffer_.chop(static_cast<qsizetype>(taken_ - budget_));
        taken_ = budget_;
        truncated_ = true;
        eof_ = true;
        return buffer_.size() > old;
    }
    if (got == 0) {
        eof_ = true;
        return false;
    }
    return true;
}

int TextFileReader::Peek()
{
    if (pos_ >= buffer_.size() && !Fill())
        return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFileReader::AtEnd() { return Peek() < 0; }

bool TextFileReader::ReadLine(QString& line)
{
    if (AtEnd())
        return false;
    QByteArray bytes;
    lastLoneLf_ = false;
    lastNul_ = false;
    lastCut_ = false;
    lastEnded_ = false;
    for (;;) {
        if (pos_ >= buffer_.size() && !Fill())
            break;
        // Take everything up to the next CR in one piece.
        const char* begin = buffer_.constData() + pos_;
        const qsizetype avail = buffer_.size() - pos_;
        const void* cr = memchr(begin, '\r', static_cast<size_t>(avail));
        const qsizetype n = cr ? static_cast<const char*>(cr) - begin : avail;
        if (!lastLoneLf_ && memchr(begin, '\n', static_cast<size_t>(n)))
            lastLoneLf_ = true;
        if (!lastNul_ && memchr(begin, '\0', static_cast<size_t>(n)))
            lastNul_ = true;
        bytes.append(begin, n);
        pos_ += n;
        if (cr) {
            ++pos_;
            lastEnded_ = true;
            if (Peek() == '\n')
                ++pos_;
            break;
        }
    }
    if (failed_)
        return false;
    lastCut_ = !lastEnded_ && truncated_;
    ++lineNumber_;
    line = DecodeLine(bytes, &lastUtf8_);
    return true;
}

QString DecodeLine(const QByteArray& bytes, bool* wasUtf8)
{
    // Each line is decoded on its own; a BOM inside the file is kept as a character.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    const bool valid = !utf8.hasError();
    if (wasUtf8)
        *wasUtf8 = valid;
    if (valid)
        return text;
    QStringDecoder cp1252("windows-1252", QStringConverter::Flag::Stateless);
    if (cp1252.isValid())
        return cp1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

bool EncodeWindows1252(const QString& text, QByteArray& bytes)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return false;
    bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    // A line is read as UTF-8 whenever its bytes are valid UTF-8.
    return DecodeLine(bytes) == text;
}

bool FitsWindows1252(const QString& text)
{
    QByteArray bytes;
    return EncodeWindows1252(text, bytes);
}

QByteArray TextFileBytes(const QStringList& lines, TextEncoding encoding)
{
    QByteArray data;
    QByteArray line;
    for (const QString& text : lines) {
        if (encoding == TextEncoding::Windows1252 && EncodeWindows1252(text, line))
            data += line;
        else
            data += text.toUtf8();
        data += "\r\n";
    }
    // A first line that begins with U+FEFF would start the file with what reads as a byte-order mark and lose that
    // character when the file is read back; a byte-order mark in front keeps it.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.prepend("\xEF\xBB\xBF");
    return data;
}

FileWrite WriteTextFile(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    return WriteWholeFile(path, TextFileBytes(lines, encoding));
}

bool CreateEmptyFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || QFile::exists(path);
}
