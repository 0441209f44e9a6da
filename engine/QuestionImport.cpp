/*
 * Turns text of five foreign formats into questions the game can ask. A file is read, decoded and
 * refused if binary; then its format is taken as given or recognised, and the reader for that
 * format hands raw records to a Judge. The Judge cleans and judges them, counts those left out and
 * passes the rest, with the findings, to the caller's receiver. The overloads that return a
 * QuestionImport run the same path with a Collector as receiver, whose Take must come last, once
 * the outcome is known.
 */
#include "engine/QuestionImport.h"

#include "engine/ImportRules.h"
#include "store/ImportAiken.h"
#include "store/ImportCsv.h"
#include "store/ImportGift.h"
#include "store/ImportInput.h"
#include "store/ImportTriviaArchive.h"
#include "store/ImportTriviaJson.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Gives the free functions here a tr() with a translation context of its own. Translations are
// looked up by this name, so renaming it loses those already made.
struct ImportReport {
    Q_DECLARE_TR_FUNCTIONS(ImportReport)
};

void SortByLine(std::vector<ImportFinding>& findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ImportFinding& a, const ImportFinding& b) { return a.line < b.line; });
}

ImportOutcome Failed(const QString& error)
{
    ImportOutcome out;
    out.error = error;
    return out;
}

QString NoFormat()
{
    return ImportReport::tr("of no format the importer reads: not a spreadsheet file (CSV or TSV: no comma, semicolon "
                            "or tab divides its lines into columns), nor trivia-service JSON, nor trivia-archive, Aiken "
                            "or GIFT text");
}

QString FirstLineTooLong()
{
    return ImportReport::tr("its first line goes on past the first %1 KiB, as far as the importer reads to tell the "
                            "columns of a spreadsheet file: no question or answer is that long")
        .arg(kCsvDelimiterSample / 1024);
}

// Judges each record a reader hands over by the game's rules and passes on what can be asked.
class Judge final : public ImportReceiver {
public:
    explicit Judge(ImportedQuestionReceiver& to) : to_(to) {}

    void Record(ImportedRecord&& raw) override
    {
        // Line, category and difficulty are taken out first, because the judging below consumes
        // raw.
        const qint64 line = raw.line;
        QString category = CleanImportedText(std::move(raw.category));
        QString difficulty = CleanImportedText(std::move(raw.difficulty));
        ImportJudgement j = JudgeImportedRecord(std::move(raw));
        for (ImportFinding& f : j.findings)
            to_.Finding(std::move(f));
        // The findings above went straight to to_, not through Finding() below, so a refused
        // record adds one to leftOut_ here and not a second for its finding.
        if (!j.kept) {
            ++leftOut_;
            return;
        }
        to_.Question({line, std::move(j.record), std::move(category), std::move(difficulty)});
    }
    void Finding(ImportFinding&& finding) override
    {
        if (finding.leftOut)
            ++leftOut_;
        to_.Finding(std::move(finding));
    }
    int LeftOut() const { return leftOut_; }

private:
    ImportedQuestionReceiver& to_;
    int leftOut_ = 0;
};

// Keeps everything, for those who show an import before it is made.
class Collector final : public ImportedQuestionReceiver {
public:
    void Question(ImportedQuestion&& question) override { out.records.push_back(std::move(question)); }
    void Finding(ImportFinding&& finding) override { out.findings.push_back(std::move(finding)); }

    QuestionImport Take(const ImportOutcome& outcome)
    {
        // Only the ImportOutcome part is assigned; the records and findings already gathered stay.
        static_cast<ImportOutcome&>(out) = outcome;
        // A failed import gives its error alone, whatever had arrived before the failure.
        if (!out.ok) {
            out.records.clear();
            out.findings.clear();
        }
        SortByLine(out.findings);
        // The member is moved from, so a Collector serves for one import only.
        return std::move(out);
    }

private:
    QuestionImport out;
};
}  // namespace

QuestionImport JudgeImportedFile(const ImportedFile& file)
{
    Collector collector;
    ImportOutcome outcome;
    outcome.ok = file.ok;
    outcome.error = file.error;
    if (file.ok) {
        Judge judge(collector);
        // Sending consumes the file it is given, so a copy goes in and the caller's stays whole.
        SendImportedFile(ImportedFile(file), judge);
        outcome.leftOut = judge.LeftOut();
    }
    return collector.Take(outcome);
}

ImportOutcome ImportQuestionUtf8(QByteArrayView utf8, std::optional<ImportFormat> format,
                                 ImportedQuestionReceiver& receiver)
{
    // True for no bytes at all as well as for blanks only. The cast keeps bytes from 0x80 up from
    // turning negative where char is signed, which would give isSpace a code point far out of
    // range.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return QChar::isSpace(static_cast<unsigned char>(c)); }))
        return Failed(ImportReport::tr("the file is empty: there is nothing to import"));
    Judge judge(receiver);
    if (!format) {
        const std::vector<ImportFormat> possible = PossibleImportFormatsUtf8(utf8);
        if (possible.empty())
            return Failed(CsvFirstLineTooLong(utf8) ? FirstLineTooLong() : NoFormat());
        format = possible.front();
        // Said first, so that a reader of the findings knows how the lines were taken.
        if (possible.size() > 1)
            //: %1 is the format chosen, %2 the other one, as "Aiken text" and "a spreadsheet file (CSV or TSV)";
            //: %3 the --format name of the other.
            judge.Finding({0, ImportReport::tr("read as %1, though it could also be %2 (--format %3 reads it so)")
                                  .arg(ImportFormatDescription(possible[0]), ImportFormatDescription(possible[1]),
                                       ImportFormatName(possible[1]))});
    }
    ImportOutcome out;
    switch (*format) {
    case ImportFormat::Csv: {
        const char delimiter = DetectCsvDelimiterUtf8(utf8);
        // Checked before the plain refusal, which would blame missing separators when the first
        // line merely ran past the sample.
        if (delimiter == 0 && CsvFirstLineTooLong(utf8))
            return Failed(FirstLineTooLong());
        if (delimiter == 0)
            return Failed(
                ImportReport::tr("not a spreadsheet file: no comma, semicolon or tab divides its lines into columns"));
        // Goes from the bytes straight to the judge, without the whole ImportedFile that the other
        // formats build in memory first.
        ReadCsvRecords(utf8, delimiter, judge);
        break;
    }
    case ImportFormat::TriviaJson: {
        ImportedFile file = ReadTriviaJson(QString::fromUtf8(utf8));
        if (!file.ok)
            return Failed(file.error);
        SendImportedFile(std::move(file), judge);
        break;
    }
    case ImportFormat::TriviaArchive: {
        ImportedFile file = ReadTriviaArchive(QString::fromUtf8(utf8));
        // Success is told by content here, not by ok: a text whose questions were all left out
        // still counts as read.
        if (file.records.empty() && file.leftOut == 0)
            return Failed(ImportReport::tr("not trivia-archive text: no line begins a question with \"#Q\""));
        SendImportedFile(std::move(file), judge);
        break;
    }
    case ImportFormat::Aiken: {
        ImportedFile file = ReadAiken(QString::fromUtf8(utf8));
        if (!file.ok)
            return Failed(file.error);
        SendImportedFile(std::move(file), judge);
        break;
    }
    case ImportFormat::Gift: {
        ImportedFile file = ReadGift(QString::fromUtf8(utf8));
        if (!file.ok)
            return Failed(file.error);
        SendImportedFile(std::move(file), judge);
        break;
    }
    }
    out.ok = true;
    out.format = format;
    out.leftOut = judge.LeftOut();
    return out;
}

ImportOutcome ImportQuestionFile(const QString& path, std::optional<ImportFormat> format,
                                 ImportedQuestionReceiver& receiver)
{
    InputFile in = ReadInputFile(path);
    if (!in.ok)
        //: %1 says why, as "no such file".
        return Failed(ImportReport::tr("cannot be read: %1").arg(in.error));
    const InputUtf8 decoded = DecodeInputUtf8(std::move(in.bytes));
    // Comes before any format is considered, so even a format the caller names does not get binary
    // data parsed.
    if (LooksBinaryUtf8(decoded.utf8))
        return Failed(ImportReport::tr("a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or "
                                       "trivia-archive, Aiken or GIFT text"));
    return ImportQuestionUtf8(decoded.utf8, format, receiver);
}

QuestionImport ImportQuestionText(const QString& text, std::optional<ImportFormat> format)
{
    Collector collector;
    const QByteArray utf8 = text.toUtf8();
    const ImportOutcome outcome = ImportQuestionUtf8(utf8, format, collector);
    return collector.Take(outcome);
}

QuestionImport ImportQuestionFile(const QString& path, std::optional<ImportFormat> format)
{
    Collector collector;
    const ImportOutcome outcome = ImportQuestionFile(path, format, collector);
    return collector.Take(outcome);
}
