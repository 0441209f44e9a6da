#pragma once

#include "store/QuestionRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The formats the question editor exports to: spreadsheet files, and the plain text that learning platforms import
// (store/ExportCsv.h, store/ExportPlatform.h), so that a quiz made here moves there.
enum class EditorExport { Csv, Tsv, Aiken, Gift };

// The suffix of a file of the format, with its dot: ".csv", ".tsv", ".txt", ".gift".
QString ExportSuffix(EditorExport format);

// The format of an export to `path`: as its suffix says (".csv", ".tsv", ".txt", ".gift", in any case), otherwise
// `chosen`, the type of file chosen in the save dialog.
EditorExport ExportFormatFor(const QString& path, EditorExport chosen);

// What a format is called in a sentence: "a spreadsheet file (CSV or TSV)", "Aiken text", "GIFT text".
QString ExportFormatDescription(EditorExport format);

// The file's bytes. Aiken and GIFT text hold only a question with a correct and a wrong answer: the records without,
// by their place in `records`, go to `leftOut`.
QByteArray ExportBytes(EditorExport format, const std::vector<QuestionRecord>& records, std::vector<size_t>& leftOut);
