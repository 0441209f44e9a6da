#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Reading a file that someone hands to the importer. Such a file comes from anywhere: it may be a pipe that never
// ends, a device, or gigabytes of something else, so it is read only when it is a regular file, without waiting,
// and only up to a budget far above any real collection of questions.

// The most a single input may hold. A whole trivia archive of 50,000 records is about 10 MiB.
constexpr qint64 kImportInputBudget = qint64(64) * 1024 * 1024;

struct InputFile {
    bool ok = false;
    QByteArray bytes;  // the whole file
    QString error;     // why it was not read, as a sentence that follows "cannot be read: "
};

// Every file the importer reads goes through here.
InputFile ReadInputFile(const QString& path, qint64 budget = kImportInputBudget);

enum class InputEncoding {
    Utf8,         // valid UTF-8 throughout (plain ASCII is this too)
    Utf8WithBom,  // a UTF-8 byte-order mark at the start
    Windows1252,  // some lines were not valid UTF-8 and were read as Windows-1252, the way the game reads them
    Utf16,        // a UTF-16 byte-order mark, as some spreadsheet programs save "Unicode text"
};

struct InputText {
    QString text;
    InputEncoding encoding = InputEncoding::Utf8;
};

// The text of an input. Without a byte-order mark, each line is read as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise, by the same rule as the game's files; the line ends stay in the text.
InputText DecodeInputText(const QByteArray& bytes);

// The text of an input read in the encoding the user chose instead of the detected one: every byte as UTF-8 (a
// byte-order mark left out, invalid bytes as replacement characters), as Windows-1252, or as UTF-16 (little-endian
// without a byte-order mark, as Windows writes it).
InputText DecodeInputTextAs(const QByteArray& bytes, InputEncoding encoding);

// The same text as UTF-8, which is what the readers parse: a file that is valid UTF-8 is taken as it is, without a
// copy (its byte-order mark dropped); any other is decoded as DecodeInputText decodes it. The bytes are taken over, so
// that a large input is never held twice.
struct InputUtf8 {
    QByteArray utf8;
    InputEncoding encoding = InputEncoding::Utf8;
};
InputUtf8 DecodeInputUtf8(QByteArray bytes);

// The importer's line rule, for bytes and for decoded text alike: a line ends at CR LF, at a CR or at an LF. Returns
// where the line that begins at `start` ends, its line end left out, and sets `next` to where the line after it
// begins (the text's size after the last line).
template <typename Text>
qsizetype ImportLineEnd(const Text& text, qsizetype start, qsizetype& next)
{
    const qsizetype n = text.size();
    qsizetype end = start;
    while (end < n && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    next = end >= n ? n : end + (text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n' ? 2 : 1);
    return end;
}

// Whether a text is not text at all: it holds a NUL character, or control characters make up a large share of its
// beginning.
bool LooksBinary(const QString& text);
bool LooksBinaryUtf8(QByteArrayView utf8);
