#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The formats the importer reads, and how a file's content tells them apart.
enum class ImportFormat {
    Csv,            // spreadsheet CSV or TSV
    TriviaJson,     // trivia-service JSON
    TriviaArchive,  // trivia-archive text
};

// The name on the command line ("csv", "otdb", "otqa") and back.
QString ImportFormatName(ImportFormat format);
std::optional<ImportFormat> ImportFormatFromName(const QString& name);
// For a report: "a spreadsheet file (CSV/TSV)", "trivia-service JSON", "trivia-archive text".
QString ImportFormatDescription(ImportFormat format);

// The format of a decoded text: JSON when it begins with "{", or is JSON; trivia-archive text when its first line with
// anything on it begins with "#Q", or a "#Q" line is followed by a "^" line among its first lines; a spreadsheet
// file when a comma, semicolon or tab splits its rows into columns. Nothing when it is none of these.
std::optional<ImportFormat> RecogniseImportFormat(const QString& text);
std::optional<ImportFormat> RecogniseImportFormatUtf8(QByteArrayView utf8);
