#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// The formats the importer reads, and how a file's content tells them apart.
enum class ImportFormat {
    Csv,            // spreadsheet CSV or TSV
    TriviaJson,     // trivia-service JSON
    TriviaArchive,  // trivia-archive text
    Aiken,          // Aiken text, of learning platforms
    Gift,           // GIFT text, of the Moodle learning platform
};

// Every format, in the order in which a text is tried for them.
constexpr ImportFormat kImportFormats[] = {ImportFormat::TriviaJson, ImportFormat::Aiken, ImportFormat::Gift,
                                           ImportFormat::TriviaArchive, ImportFormat::Csv};

// The name on the command line ("csv", "otdb", "otqa", "aiken", "gift") and back.
QString ImportFormatName(ImportFormat format);
std::optional<ImportFormat> ImportFormatFromName(const QString& name);
// For a report: "a spreadsheet file (CSV/TSV)", "trivia-service JSON", "trivia-archive text", "Aiken text", "GIFT
// text".
QString ImportFormatDescription(ImportFormat format);

// The format of a decoded text: JSON when it begins with "{", or is JSON; a spreadsheet file whose header names its
// columns; Aiken text when an "ANSWER: X" line follows a choice "X. ..." or "X) ..." among its first lines; GIFT text
// when one of them begins with a "::title::" or "$CATEGORY:", or ends with answers in braces that begin with "=" or
// "~" or are {T} or {F}, or with a brace before answers on the lines below; trivia-archive text when its first line with
// anything on it begins with "#Q", or a "#Q" line is followed by a "^" line among its first lines; a spreadsheet
// file when a comma, semicolon or tab splits its rows into columns. Nothing when it is none of these.
std::optional<ImportFormat> RecogniseImportFormat(const QString& text);
std::optional<ImportFormat> RecogniseImportFormatUtf8(QByteArrayView utf8);
// Every format the text could be, the one RecogniseImportFormat chooses first.
std::vector<ImportFormat> PossibleImportFormatsUtf8(QByteArrayView utf8);
