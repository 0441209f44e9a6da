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
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(bytes, start, next);
        out.text += DecodeLine(bytes.mid(start, end - start));
        out.text += QString::fromLatin1(bytes.constData() + end, next - end);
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
