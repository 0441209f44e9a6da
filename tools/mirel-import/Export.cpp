/*
 * Turns question files into one CSV, Aiken or GIFT output. RunExport joins the records of every
 * input into one list, with a second list beside it for their origins, so that a record the format
 * leaves out can be reported by file and line. ExportBytes builds the whole output in memory
 * before anything is delivered, and a single input that cannot be read ends the run with nothing
 * written.
 */
#include "mirel-import/Export.h"

#include "engine/QuestionFileRead.h"
#include "mirel-import/Plan.h"
#include "mirel-import/Report.h"
#include "mirel-import/Summary.h"
#include "mirel-import/Write.h"
#include "store/ExportCsv.h"
#include "store/ExportPlatform.h"
#include "store/ImportedFile.h"

// The match is exact and case-sensitive: "csv" gives a format, "CSV" gives nothing.
std::optional<ExportFormat> ExportFormatFromName(const QString& name)
{
    if (name == QLatin1String("csv"))
        return ExportFormat::Csv;
    if (name == QLatin1String("aiken"))
        return ExportFormat::Aiken;
    if (name == QLatin1String("gift"))
        return ExportFormat::Gift;
    return std::nullopt;
}

// Only Aiken and GIFT are handed leftOut. For CSV it stays as the caller passed it, so it has to
// come in empty.
QByteArray ExportBytes(ExportFormat format, const std::vector<QuestionRecord>& records, std::vector<size_t>& leftOut)
{
    switch (format) {
    case ExportFormat::Csv: return CsvBytes(records);
    case ExportFormat::Aiken: return AikenBytes(records, &leftOut);
    case ExportFormat::Gift: return GiftBytes(records, &leftOut);
    }
    return QByteArray();
}

ImportRun RunExport(const ImportJob& job, const Say& say)
{
    ImportRun run;
    RunCounts counts;
    // Every early end goes through here, before run.written is filled, so the returned list of
    // files is empty.
    const auto nothingWritten = [&](const QString& why) {
        say(NothingWrittenSummary(why));
        run.exitStatus = kImportNothingWritten;
        return run;
    };
    // sources[k] tells where records[k] came from, so the two vectors must grow together. With two
    // inputs of 3 records each, index 4 is the second record of the second input.
    struct Source {
        int input;
        qint64 line;
    };
    std::vector<QuestionRecord> records;
    std::vector<Source> sources;
    int unread = 0;
    for (int input = 0; input < job.inputs.size(); ++input) {
        const QuestionFileContents file = ReadQuestionFile(job.inputs[input], PastTheLoader::Keep);
        QString why;
        if (!file.opened)
            why = file.refusal == FileRefusal::None ? ImportReport::tr("it cannot be opened") : RefusalText(file.refusal);
        else if (file.failed)
            why = ImportReport::tr("a read failed");
        if (!why.isEmpty()) {
            //: %1 says why, as "no such file".
            say(ToolSays(job.inputs[input], ImportReport::tr("cannot be read: %1").arg(why)));
            ++unread;
            // Going on to the next input lets one run name every file that cannot be read, before
            // the check below stops it.
            continue;
        }
        // A file of 0 or 1 byte holds no record, however the loader counts it.
        const size_t count = file.size <= 1 ? 0 : file.records.size();
        for (size_t k = 0; k < count; ++k) {
            records.push_back(file.records[k]);
            sources.push_back({input, file.places[k].lines[0]});
        }
    }
    if (unread > 0)
        return nothingWritten(job.inputs.size() == 1
                                  ? ImportReport::tr("the input cannot be imported")
                                  //: %1 is how many inputs there are, always more than one.
                                  : ImportReport::tr("%n of the %1 inputs cannot be imported", nullptr, unread)
                                        .arg(job.inputs.size()));

    std::vector<size_t> leftOut;
    const QByteArray bytes = ExportBytes(*job.to, records, leftOut);
    for (const size_t k : leftOut) {
        const Source& s = sources[k];
        //: %1 is the question, quoted.
        say(FindingAt(job.inputs[s.input], s.line,
                      ImportReport::tr("a question of several choices needs a question, a correct answer and a wrong "
                                       "answer: %1 is left out")
                          .arg(QuoteForReport(records[k].question))));
    }
    // Each record left out is one finding: 10 records with 2 left out count as 8 records and 2
    // findings.
    counts.leftOut = counts.findings = static_cast<qint64>(leftOut.size());
    counts.records = static_cast<qint64>(records.size() - leftOut.size());
    if (counts.records == 0)
        return nothingWritten(ImportReport::tr("no record can be exported"));

    QString why;
    // There is one output, so the callback ignores the file index it is given.
    if (!DeliverFiles(job, {job.output}, {counts.records}, [&](int) { return bytes; }, say, why))
        return nothingWritten(why);
    counts.files = QStringList{job.output};
    counts.dryRun = job.dryRun;
    if (!job.dryRun)
        run.written = counts.files;
    say(WrittenSummary(counts));
    run.exitStatus = ExitStatus(counts, true);
    return run;
}
