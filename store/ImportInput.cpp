#include "store/ImportInput.h"

#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {
struct ImportInput {
    Q_DECLARE_TR_FUNCTIONS(ImportInput)
};

constexpr qint64 kMiB = 1024 * 1024;
constexpr qsizetype kBinarySample = 64 * 1024;

QString TooLarge(qint64 budget)
{
    const QString size = budget >= kMiB && budget % kMiB == 0 ? ImportInput::tr("%1 MiB").arg(budget / kMiB)
                                                               : ImportInput::tr("%1 bytes").arg(budget);
    return ImportInput::tr("larger than %1, far more than any collection of questions: it is not read").arg(size);
}
}  // namespace

InputFile ReadInputFile(const QString& path, qint64 budget)
{
    InputFile in;
    const FileRefusal why = ReadRegularFile(path, budget, in.bytes);
    if (why == FileRefusal::None) {
        in.ok = true;
        return in;
    }
    in.bytes.clear();
    in.error = why == FileRefusal::TooLarge ? TooLarge(budget)
               : why == FileRefusal::NoName ? RefusalText(FileRefusal::Missing)
                                            : RefusalText(why);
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
    // Stateless: a sequence cut short at the end of the file is no UTF-8, where a decoder with state would keep it
    // waiting for more and drop it.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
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
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(bytes, start, next);
        out.text += DecodeLine(bytes.mid(start, end - start));
        out.text += QString::fromLatin1(bytes.constData() + end, next - end);
        start = next;
    }
    return out;
}

InputUtf8 DecodeInputUtf8(QByteArray bytes)
{
    InputUtf8 out;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        out.encoding = InputEncoding::Utf16;
        out.utf8 = DecodeInputText(bytes).text.toUtf8();
        return out;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Taken as UTF-8 whatever follows, as DecodeInputText takes it: a byte that is no UTF-8 becomes U+FFFD. Qt's
        // UTF-8 decoding drops a second mark right after the first, and so does this.
        out.encoding = InputEncoding::Utf8WithBom;
        bytes.remove(0, bytes.startsWith("\xEF\xBB\xBF\xEF\xBB\xBF") ? 6 : 3);
        out.utf8 = QByteArrayView(bytes).isValidUtf8() ? std::move(bytes) : QString::fromUtf8(bytes).toUtf8();
        return out;
    }
    if (QByteArrayView(bytes).isValidUtf8()) {
        out.utf8 = std::move(bytes);
        return out;
    }
    // Line by line, like the game: the UTF-8 lines stay as they are, the others are read as Windows-1252.
    out.encoding = InputEncoding::Windows1252;
    out.utf8.reserve(bytes.size() + bytes.size() / 8);
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(bytes, start, next);
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        if (line.isValidUtf8())
            out.utf8 += line;
        else
            out.utf8 += DecodeLine(line.toByteArray()).toUtf8();
        out.utf8 += QByteArrayView(bytes).sliced(end, next - end);
        start = next;
    }
    return out;
}

InputText DecodeInputTextAs(const QByteArray& bytes, InputEncoding encoding)
{
    InputText out;
    out.encoding = encoding;
    switch (encoding) {
    case InputEncoding::Utf8:
    case InputEncoding::Utf8WithBom: {
        const bool bom = bytes.startsWith("\xEF\xBB\xBF");
        out.encoding = bom ? InputEncoding::Utf8WithBom : InputEncoding::Utf8;
        out.text = QString::fromUtf8(QByteArrayView(bytes).sliced(bom ? 3 : 0));
        break;
    }
    case InputEncoding::Windows1252: {
        QStringDecoder cp1252("windows-1252");
        out.text = cp1252.isValid() ? cp1252.decode(bytes) : QString::fromLatin1(bytes);
        break;
    }
    case InputEncoding::Utf16: {
        const bool big = bytes.startsWith("\xFE\xFF");
        const bool bom = big || bytes.startsWith("\xFF\xFE");
        QStringDecoder utf16(big ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
        out.text = utf16.decode(QByteArrayView(bytes).sliced(bom ? 2 : 0));
        break;
    }
    }
    return out;
}

namespace {
// A text file has next to none of these; a few may come from a damaged or oddly made one.
bool IsOddControl(char16_t c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F; }
bool ManyControls(qsizetype controls, qsizetype n) { return controls > 8 && controls * 20 > n; }
}  // namespace

bool LooksBinary(const QString& text)
{
    if (text.contains(QChar(0)))
        return true;
    const qsizetype n = qMin(text.size(), kBinarySample);
    qsizetype controls = 0;
    for (qsizetype i = 0; i < n; ++i)
        controls += IsOddControl(text[i].unicode()) ? 1 : 0;
    return ManyControls(controls, n);
}

bool LooksBinaryUtf8(QByteArrayView utf8)
{
    if (utf8.contains('\0'))
        return true;
    const qsizetype n = qMin(utf8.size(), kBinarySample);
    qsizetype controls = 0;
    for (qsizetype i = 0; i < n; ++i)
        controls += IsOddControl(static_cast<unsigned char>(utf8[i])) ? 1 : 0;
    return ManyControls(controls, n);
}
