#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/FileWrite.h"
#include "platform/RegularFile.h"

// Reads a text file line by line with the program's line rules: a line ends at CR LF or at a CR alone; a lone LF
// stays in the text; the last line needs no line end. Each line is decoded as UTF-8 when its bytes are valid UTF-8,
// otherwise as Windows-1252, so files made on other systems read correctly. A byte-order mark at the very start of
// the file is not part of the first line. The file is read as a stream, so only what is asked for is read, and never
// more than the reader's budget (platform/FileBudgets.h): a larger file reads as if it ended there.
class TextFileReader {
public:
    TextFileReader(const QString& path, qint64 budget);
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool Open();                    // false when it is no regular file or cannot be opened; Refusal() tells why
    FileRefusal Refusal() const { return refusal_; }
    qint64 Size() const;            // the file's length in bytes
    bool AtEnd();                   // end-of-file test; true as well once a read has failed or the budget is spent
    bool ReadLine(QString& line);   // false at the end of the file or when a read fails
    bool Failed() const { return failed_; }
    bool Truncated() const { return truncated_; }  // the budget ran out before the file did: the rest is unread
    qint64 Budget() const { return budget_; }

    // About the line read last, for tools that report on a file.
    qint64 LineNumber() const { return lineNumber_; }  // 1-based
    bool LastLineWasUtf8() const { return lastUtf8_; }
    bool LastLineHadLoneLf() const { return lastLoneLf_; }
    bool LastLineHadNul() const { return lastNul_; }
    bool LastLineWasCut() const { return lastCut_; }    // the budget ran out inside it
    bool LastLineEnded() const { return lastEnded_; }   // it had a line end (the last line of a file may not)

private:
    bool Fill();  // refills the buffer; false at the end, on a read error, or when the budget is spent
    int Peek();   // next byte or -1

    QFile file_;
    QString path_;
    qint64 budget_;
    qint64 taken_ = 0;  // bytes of the file read so far
    FileRefusal refusal_ = FileRefusal::None;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool truncated_ = false;
    qint64 lineNumber_ = 0;
    bool lastUtf8_ = true;
    bool lastLoneLf_ = false;
    bool lastNul_ = false;
    bool lastCut_ = false;
    bool lastEnded_ = false;
};

// Decodes one line's bytes: UTF-8 when valid, otherwise Windows-1252.
QString DecodeLine(const QByteArray& bytes, bool* wasUtf8 = nullptr);

// The encodings the program writes text files in: UTF-8, its own, and Windows-1252, for a file that was made in it
// on another system and should stay so.
enum class TextEncoding { Utf8, Windows1252 };

// Whether `text` can be written in Windows-1252 and reads back the same by the program's rules. A text whose
// Windows-1252 bytes happen to form valid UTF-8 ("Ã©" is the UTF-8 of "é") would be read as UTF-8, so it does not
// fit either.
bool FitsWindows1252(const QString& text);

// The Windows-1252 bytes of `text`; false when it does not fit (FitsWindows1252).
bool EncodeWindows1252(const QString& text, QByteArray& bytes);

// A text file's bytes as the program writes them: each line followed by CR LF, in UTF-8 or in Windows-1252. In
// Windows-1252 a line that does not fit is written in UTF-8, which reads back the same, since each line is decoded
// on its own; callers that want the whole file in one encoding check FitsWindows1252 first.
QByteArray TextFileBytes(const QStringList& lines, TextEncoding encoding = TextEncoding::Utf8);

// Writes TextFileBytes(lines, encoding) through WriteWholeFile: the old file stays whole until the new one is
// complete.
FileWrite WriteTextFile(const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Utf8);

// Creates an empty file; false when it cannot be created.
bool CreateEmptyFile(const QString& path);
