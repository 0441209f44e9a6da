#include "engine/QuestionImport.h"

#include "engine/ImportRules.h"
#include "store/ImportCsv.h"
#include "store/ImportInput.h"
#include "store/ImportTriviaArchive.h"
#include "store/ImportTriviaJson.h"
#include "store/QuestionFileWrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {
struct ImportReport {
    Q_DECLARE_TR_FUNCTIONS(ImportReport)
};

const QString kTool = QStringLiteral("mirel-import: ");
constexpr int kWriters = 8;  // files written at the same time

// A count with its noun: one form for 1, the other for every other number.
QString Plural(qint64 n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); }

QString Where(const QString& file, qint64 line)
{
    return line > 0 ? file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ")
                    : file + QStringLiteral(": ");
}

void SortByLine(std::vector<ImportFinding>& findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ImportFinding& a, const ImportFinding& b) { return a.line < b.line; });
}

QuestionImport Failed(const QString& error)
{
    QuestionImport out;
    out.error = error;
    return out;
}

QString NoFormat()
{
    return ImportReport::tr("neither a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines "
                              "into columns) nor trivia-service JSON nor trivia-archive text");
}
}  // namespace

QuestionImport JudgeImportedFile(const ImportedFile& file)
{
    QuestionImport out;
    out.ok = file.ok;
    out.error = file.error;
    if (!file.ok)
        return out;
    out.findings = file.findings;
    out.leftOut = file.leftOut;
    for (const ImportedRecord& raw : file.records) {
        ImportJudgement j = JudgeImportedRecord(raw);
        out.findings.insert(out.findings.end(), j.findings.begin(), j.findings.end());
        if (j.kept)
            out.records.push_back(
                {raw.line, std::move(j.record), CleanImportedText(raw.category), CleanImportedText(raw.difficulty)});
        else
            ++out.leftOut;
    }
    SortByLine(out.findings);
    return out;
}

QuestionImport ImportQuestionText(const QString& text, std::optional<ImportFormat> format)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
        return Failed(ImportReport::tr("the file is empty: there is nothing to import"));
    if (!format) {
        format = RecogniseImportFormat(text);
        if (!format)
            return Failed(NoFormat());
    }
    QuestionImport out;
    switch (*format) {
    case ImportFormat::Csv: {
        const char delimiter = DetectCsvDelimiter(text);
        if (delimiter == 0)
            return Failed(
                ImportReport::tr("not a spreadsheet file: no comma, semicolon or tab divides its lines into columns"));
        out = JudgeImportedFile(CsvRecords(ReadCsv(text, delimiter)));
        break;
    }
    case ImportFormat::TriviaJson:
        out = JudgeImportedFile(ReadTriviaJson(text));
        break;
    case ImportFormat::TriviaArchive: {
        const ImportedFile file = ReadTriviaArchive(text);
        if (file.records.empty() && file.leftOut == 0)
            return Failed(ImportReport::tr("not trivia-archive text: no line begins a question with \"#Q\""));
        out = JudgeImportedFile(file);
        break;
    }
    }
    out.format = format;
    return out;
}

QuestionImport ImportQuestionFile(const QString& path, std::optional<ImportFormat> format)
{
    const InputFile in = ReadInputFile(path);
    if (!in.ok)
        //: %1 says why, as "no such file".
        return Failed(ImportReport::tr("cannot be read: %1").arg(in.error));
    const InputText decoded = DecodeInputText(in.bytes);
    if (LooksBinary(decoded.text))
        return Failed(ImportReport::tr("a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON or "
                                         "trivia-archive text"));
    return ImportQuestionText(decoded.text, format);
}

QString SplitOutputName(const QString& output, int part, int parts)
{
    const qsizetype slash = output.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = output.lastIndexOf(QLatin1Char('.'));
    // A dot that begins the file's name (".qtn") is part of the name, not an extension.
    const qsizetype cut = dot > slash + 1 ? dot : output.size();
    int width = 2;
    for (int n = parts; n >= 100; n /= 10)
        ++width;
    return output.left(cut) + QLatin1Char('-') + QStringLiteral("%1").arg(part, width, 10, QLatin1Char('0')) +
           output.mid(cut);
}

ImportRun RunImport(const ImportJob& job)
{
    ImportRun run;
    QStringList& out = run.messages;
    qint64 findings = 0, leftOut = 0;
    int unread = 0;

    struct Source {
        QString file;
        qint64 line;
    };
    std::vector<QuestionRecord> records;
    std::vector<Source> sources;
    QHash<QString, size_t> seen;  // question -> its first record
    for (const QString& input : job.inputs) {
        QuestionImport imported = ImportQuestionFile(input, job.format);
        if (!imported.ok) {
            out << kTool + input + QStringLiteral(": ") + imported.error;
            ++unread;
            continue;
        }
        std::vector<ImportFinding> notes = std::move(imported.findings);
        for (ImportedQuestion& q : imported.records) {
            const auto first = seen.constFind(q.record.question);
            if (first != seen.constEnd()) {
                const Source& s = sources[*first];
                //: %1 is the line of the first one, in the same file.
                notes.push_back({q.line, s.file == input
                                             ? ImportReport::tr("the same question as line %1").arg(s.line)
                                             //: %1 is the other file, %2 the line of the first one in it.
                                             : ImportReport::tr("the same question as %1:%2")
                                                   .arg(s.file, QString::number(s.line))});
            } else {
                seen.insert(q.record.question, records.size());
            }
            sources.push_back({input, q.line});
            records.push_back(std::move(q.record));
        }
        SortByLine(notes);
        for (const ImportFinding& f : notes)
            out << Where(input, f.line) + f.message;
        findings += static_cast<qint64>(notes.size());
        leftOut += imported.leftOut;
    }

    const auto nothingWritten = [&](const QString& why) {
        //: %1 says why, as "no record can be imported".
        out << kTool + ImportReport::tr("nothing written: %1").arg(why);
        run.exitStatus = kImportNothingWritten;
        return run;
    };
    if (unread > 0)
        return nothingWritten(job.inputs.size() == 1 ? ImportReport::tr("the input cannot be imported")
                                                     : ImportReport::tr("%1 of %2 inputs cannot be imported")
                                                           .arg(unread)
                                                           .arg(job.inputs.size()));
    if (records.empty())
        return nothingWritten(ImportReport::tr("no record can be imported"));

    qint64 notWritten = 0;
    if (!job.split && records.size() > static_cast<size_t>(kRecordsPerFile)) {
        notWritten = static_cast<qint64>(records.size()) - kRecordsPerFile;
        const Source& s = sources[kRecordsPerFile];
        out << Where(s.file, s.line) +
                   (notWritten == 1
                        ? ImportReport::tr("this record is not written: a question file holds %1 records (--split "
                                             "writes every record)")
                              .arg(kRecordsPerFile)
                        : ImportReport::tr("this record and the %1 after it are not written: a question file holds "
                                             "%2 records (--split writes every record)")
                              .arg(notWritten - 1)
                              .arg(kRecordsPerFile));
        ++findings;
        records.resize(kRecordsPerFile);
    }

    const int parts = job.split ? static_cast<int>((records.size() + kRecordsPerFile - 1) / kRecordsPerFile) : 1;
    QStringList names;
    for (int part = 1; part <= parts; ++part)
        names << (job.split ? SplitOutputName(job.output, part, parts) : job.output);
    // Every part goes into the same folder; one that is not there is said once, not for each of 500 files.
    const QString folder = QFileInfo(job.output).path();
    if (!QFileInfo(folder).isDir())
        return nothingWritten(ImportReport::tr("there is no folder %1").arg(folder));
    int blocked = 0;
    for (const QString& name : names) {
        const QFileInfo info(name);
        if (info.isDir()) {
            out << kTool + name + QStringLiteral(": ") + ImportReport::tr("a folder, not a file");
            ++blocked;
        } else if ((info.exists() || info.isSymLink()) && !job.force) {
            out << kTool + name + QStringLiteral(": ") +
                       ImportReport::tr("exists, and is not replaced without --force");
            ++blocked;
        }
    }
    if (blocked > 0)
        return nothingWritten(blocked == 1 ? ImportReport::tr("an output file is in the way")
                                           : ImportReport::tr("%1 output files are in the way").arg(blocked));

    // Each file is synced to the disk before it takes the place of the old one; written side by side, the waits for
    // the disk overlap, which makes the 500 files of a whole trivia archive several times faster to write.
    std::vector<std::vector<QuestionRecord>> contents(static_cast<size_t>(parts));
    for (int part = 0; part < parts; ++part) {
        const auto begin = records.begin() + static_cast<qsizetype>(part) * kRecordsPerFile;
        const auto end = part + 1 < parts ? begin + kRecordsPerFile : records.end();
        contents[static_cast<size_t>(part)].assign(begin, end);
    }
    // Each writer touches only its own part's slots; the shared lists are only read, through const references,
    // so that no implicitly shared Qt container detaches while another thread reads it.
    std::vector<QString> errors(static_cast<size_t>(parts));
    const QStringList& outputs = names;
    std::atomic<int> next{0};
    const auto writer = [&] {
        for (int part; (part = next++) < parts;) {
            QString& error = errors[static_cast<size_t>(part)];
            if (!WriteQuestionFile(outputs.at(part), contents[static_cast<size_t>(part)], QuestionFileEncoding::Utf8,
                                   &error) &&
                error.isEmpty())
                error = ImportReport::tr("the write failed");
        }
    };
    std::vector<std::thread> writers;
    for (int i = 1; i < std::min(parts, kWriters); ++i)
        writers.emplace_back(writer);
    writer();
    for (std::thread& t : writers)
        t.join();

    QStringList failed;
    for (int part = 0; part < parts; ++part) {
        if (errors[static_cast<size_t>(part)].isEmpty()) {
            run.written << names[part];
        } else {
            //: %1 says why, as "the disk is full".
            out << kTool + names[part] + QStringLiteral(": ") +
                       ImportReport::tr("cannot be written: %1").arg(errors[static_cast<size_t>(part)]);
            failed << names[part];
        }
    }
    if (!failed.isEmpty()) {
        if (run.written.isEmpty())
            return nothingWritten(failed.size() == 1 ? ImportReport::tr("%1 could not be written").arg(failed.front())
                                                     : ImportReport::tr("no file could be written"));
        //: %1 is how many were written, %2 how many files there are ("2 files"), %3 how many were not.
        out << kTool + ImportReport::tr("%1 of %2 written, %3 could not be written")
                           .arg(QString::number(run.written.size()),
                                Plural(parts, ImportReport::tr("%1 file"), ImportReport::tr("%1 files")),
                                QString::number(failed.size()));
        run.exitStatus = kImportNothingWritten;
        return run;
    }

    //: %1 is how many records ("1 record", "41 records"), %2 the file written, or the first and the last of them.
    QString summary =
        kTool + ImportReport::tr("%1 written to %2")
                    .arg(Plural(static_cast<qint64>(records.size()), ImportReport::tr("%1 record"),
                                ImportReport::tr("%1 records")),
                         parts == 1 ? names.front()
                                    //: The files of a split: the first, the last, and how many.
                                    : ImportReport::tr("%1 \u2026 %2 (%3 files)")
                                          .arg(names.front(), names.back(), QString::number(parts)));
    if (findings == 0) {
        summary += QStringLiteral(", ") + ImportReport::tr("nothing to report");
    } else {
        QStringList counts;
        if (leftOut > 0)
            counts << ImportReport::tr("%1 left out").arg(leftOut);
        if (notWritten > 0)
            counts << ImportReport::tr("%1 past the %2th not written").arg(notWritten).arg(kRecordsPerFile);
        counts << Plural(findings, ImportReport::tr("%1 finding"), ImportReport::tr("%1 findings"));
        summary += QStringLiteral(", ") + counts.join(QStringLiteral(", "));
    }
    out << summary;
    run.exitStatus = findings > 0 ? kImportReported : kImportClean;
    return run;
}
