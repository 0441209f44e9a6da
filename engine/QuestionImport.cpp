#include "engine/QuestionImport.h"

#include "engine/ImportRules.h"
#include "store/ImportCsv.h"
#include "store/ImportInput.h"
#include "store/ImportTriviaArchive.h"
#include "store/ImportTriviaJson.h"
#include "platform/FileBudgets.h"
#include "platform/FileWrite.h"
#include "store/QuestionFileWrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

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

ImportOutcome Failed(const QString& error)
{
    ImportOutcome out;
    out.error = error;
    return out;
}

QString NoFormat()
{
    return ImportReport::tr("neither a spreadsheet file (CSV or TSV: no comma, semicolon or tab divides its lines "
                              "into columns) nor trivia-service JSON nor trivia-archive text");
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
        ImportJudgement j = JudgeImportedRecord(raw);
        for (ImportFinding& f : j.findings)
            to_.Finding(std::move(f));
        if (!j.kept) {
            ++leftOut_;
            return;
        }
        to_.Question(
            {raw.line, std::move(j.record), CleanImportedText(raw.category), CleanImportedText(raw.difficulty)});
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
        static_cast<ImportOutcome&>(out) = outcome;
        if (!out.ok) {
            out.records.clear();
            out.findings.clear();
        }
        SortByLine(out.findings);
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
        SendImportedFile(ImportedFile(file), judge);
        outcome.leftOut = judge.LeftOut();
    }
    return collector.Take(outcome);
}

ImportOutcome ImportQuestionUtf8(QByteArrayView utf8, std::optional<ImportFormat> format,
                                 ImportedQuestionReceiver& receiver)
{
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return QChar::isSpace(static_cast<unsigned char>(c)); }))
        return Failed(ImportReport::tr("the file is empty: there is nothing to import"));
    if (!format) {
        format = RecogniseImportFormatUtf8(utf8);
        if (!format)
            return Failed(CsvFirstLineTooLong(utf8) ? FirstLineTooLong() : NoFormat());
    }
    Judge judge(receiver);
    ImportOutcome out;
    switch (*format) {
    case ImportFormat::Csv: {
        const char delimiter = DetectCsvDelimiterUtf8(utf8);
        if (delimiter == 0 && CsvFirstLineTooLong(utf8))
            return Failed(FirstLineTooLong());
        if (delimiter == 0)
            return Failed(
                ImportReport::tr("not a spreadsheet file: no comma, semicolon or tab divides its lines into columns"));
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
        if (file.records.empty() && file.leftOut == 0)
            return Failed(ImportReport::tr("not trivia-archive text: no line begins a question with \"#Q\""));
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
    if (LooksBinaryUtf8(decoded.utf8))
        return Failed(ImportReport::tr("a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON or "
                                         "trivia-archive text"));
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

namespace {
// How full a question file is: it holds at most 100 records, and no more bytes than the game reads of it.
struct QuestionFileFill {
    bool open = true;
    int records = 0;
    qint64 bytes = 0;
    bool full = false;  // it ended at its 100th record, not at what the game reads

    // Takes in a record's bytes when they fit; false when they do not, and the file is complete.
    bool Take(QByteArrayView record)
    {
        if (records >= kRecordsPerFile) {
            full = true;
            return false;
        }
        // A byte-order mark would go in front of a file whose first record begins with one (see QuestionFileBytes).
        const qint64 more = record.size() + (records == 0 && record.startsWith("\xEF\xBB\xBF") ? 3 : 0);
        if (bytes + more > FileBudget::kQuestionFile)
            return false;
        ++records;
        bytes += more;
        return true;
    }
};

// The records of every input, kept as the bytes they are written as, one after the other: a run over millions of
// rows holds little more than the text of its records. A record that will not be written keeps only its question
// line, which the check for the same question twice needs.
class GatheredRecords {
public:
    struct Entry {
        qint64 offset;  // of its bytes in Bytes()
        quint32 line;   // an input of at most 64 MiB has fewer lines than this counts
        quint32 input;
    };

    // Keeps the record, whole when `whole`; false when a text cannot be written (see QuestionFileBytes).
    bool Add(const QuestionRecord& record, qint64 line, int input, bool whole, QString* error)
    {
        const qint64 offset = bytes_.size();
        if (whole) {
            if (!AppendQuestionRecordBytes(bytes_, record, QuestionFileEncoding::Utf8,
                                           static_cast<qsizetype>(entries_.size() + 1), error))
                return false;
        } else {
            // Straight into the bytes: a large import keeps the question of every record it does not write.
            bytes_.resize(offset + record.question.size() * 3 + 2);
            char* end = QStringEncoder(QStringConverter::Utf8).appendToBuffer(bytes_.data() + offset, record.question);
            *end++ = '\r';
            *end++ = '\n';
            bytes_.truncate(end - bytes_.constData());
        }
        entries_.push_back({offset, static_cast<quint32>(qBound<qint64>(0, line, 0xFFFFFFFF)),
                            static_cast<quint32>(input)});
        return true;
    }

    // The last record keeps only its question after all.
    void KeepOnlyQuestionOfLast()
    {
        bytes_.truncate(bytes_.indexOf('\r', entries_.back().offset) + 2);
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const QByteArray& Bytes() const { return bytes_; }

    // The record's question, as it is written.
    QByteArrayView Question(size_t k) const
    {
        const qint64 offset = entries_[k].offset;
        const qsizetype end = bytes_.indexOf('\r', offset);
        return QByteArrayView(bytes_).sliced(offset, end - offset);
    }
    // The whole record's lines.
    QByteArrayView Whole(size_t k) const
    {
        const qint64 end = k + 1 < entries_.size() ? entries_[k + 1].offset : bytes_.size();
        return QByteArrayView(bytes_).sliced(entries_[k].offset, end - entries_[k].offset);
    }

private:
    QByteArray bytes_;
    std::vector<Entry> entries_;
};

// The first record with each question, found by the question's bytes among those the gathered records keep: a table
// of record numbers with the hashes of their questions, open addressing, kept at most half full.
class FirstWithQuestion {
public:
    explicit FirstWithQuestion(const GatheredRecords& records) : records_(records) {}

    // Asks the memory for the slot where record `k` goes, so that FindOrAdd(k), called a record later, need not
    // wait for it: the table is far larger than any cache, and that wait was a fifth of the time of a large import.
    void Prefetch(size_t k)
    {
        prefetched_ = k;
        prefetchedHash_ = static_cast<quint32>(qHash(records_.Question(k)));
        if (!slots_.empty())
            __builtin_prefetch(&slots_[prefetchedHash_ & (slots_.size() - 1)]);
    }

    // The first earlier record with the question of record `k`; otherwise -1, and `k` is taken in.
    qint64 FindOrAdd(size_t k)
    {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        const QByteArrayView question = records_.Question(k);
        const auto hash = k == prefetched_ ? prefetchedHash_ : static_cast<quint32>(qHash(question));
        for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot slot = slots_[i];
            if (slot.record == kEmpty) {
                slots_[i] = {static_cast<quint32>(k), hash};
                ++count_;
                return -1;
            }
            if (slot.hash == hash && records_.Question(slot.record) == question)
                return slot.record;
        }
    }

private:
    static constexpr quint32 kEmpty = 0xFFFFFFFF;
    struct Slot {
        quint32 record = kEmpty;
        quint32 hash = 0;
    };

    void Grow()
    {
        std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.record == kEmpty)
                continue;
            size_t i = slot.hash & (slots_.size() - 1);
            while (slots_[i].record != kEmpty)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }

    const GatheredRecords& records_;
    std::vector<Slot> slots_;
    size_t count_ = 0;
    size_t prefetched_ = SIZE_MAX;
    quint32 prefetchedHash_ = 0;
};

// Takes the judged records of one input into the gathered ones, and says each finding as it comes.
class Gatherer final : public ImportedQuestionReceiver {
public:
    Gatherer(GatheredRecords& records, FirstWithQuestion& first, const QStringList& inputs, bool split,
             const std::function<void(const QString&)>& say)
        : records_(records), first_(first), inputs_(inputs), split_(split), say_(say)
    {
    }

    void Start(int input) { input_ = input; }

    void Question(ImportedQuestion&& q) override
    {
        const bool whole = split_ || firstFile.open;
        QString error;
        if (!records_.Add(q.record, q.line, input_, whole, &error)) {
            ++notWritable;
            Finding({q.line, error, true});
            return;
        }
        const size_t k = records_.Entries().size() - 1;
        if (!split_ && firstFile.open && !firstFile.Take(records_.Whole(k))) {
            records_.KeepOnlyQuestionOfLast();
            firstFile.open = false;
        }
        // Each record is looked up one record late, its slot fetched meanwhile; what is said keeps its order.
        first_.Prefetch(k);
        Settle();
        pending_ = k;
        pendingLine_ = q.line;
    }
    void Finding(ImportFinding&& f) override
    {
        if (pending_ == kNone) {
            Say(f);
            return;
        }
        held_.push_back(std::move(f));
        if (held_.size() >= kMostHeld)
            Settle();
    }

    // Looks up the record still waiting, and says what came after it; at the end of each input.
    void Settle()
    {
        if (pending_ == kNone)
            return;
        const qint64 same = first_.FindOrAdd(pending_);
        pending_ = kNone;
        if (same >= 0) {
            const GatheredRecords::Entry& s = records_.Entries()[static_cast<size_t>(same)];
            QString message;
            if (s.input == static_cast<quint32>(input_))
                //: %1 is the line of the first one, in the same file.
                message = ImportReport::tr("the same question as line %1").arg(s.line);
            else
                //: %1 is the other file, %2 the line of the first one in it.
                message = ImportReport::tr("the same question as %1:%2").arg(inputs_[s.input], QString::number(s.line));
            Say({pendingLine_, message});
        }
        for (const ImportFinding& f : held_)
            Say(f);
        held_.clear();
    }

    qint64 findings = 0;
    qint64 notWritable = 0;  // records that the writer refused
    QuestionFileFill firstFile;  // without --split, the one file written: the records from the first on

private:
    GatheredRecords& records_;
    FirstWithQuestion& first_;
    const QStringList& inputs_;
    bool split_;
    const std::function<void(const QString&)>& say_;
    int input_ = 0;
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr size_t kMostHeld = 64;
    size_t pending_ = kNone;
    qint64 pendingLine_ = 0;
    std::vector<ImportFinding> held_;

    void Say(const ImportFinding& f)
    {
        say_(Where(inputs_[input_], f.line) + f.message);
        ++findings;
    }
};
}  // namespace

ImportRun RunImport(const ImportJob& job, const std::function<void(const QString&)>& say)
{
    ImportRun run;
    qint64 leftOut = 0;
    int unread = 0;

    GatheredRecords records;
    FirstWithQuestion first(records);
    Gatherer gatherer(records, first, job.inputs, job.split, say);
    for (int input = 0; input < job.inputs.size(); ++input) {
        gatherer.Start(input);
        const ImportOutcome imported = ImportQuestionFile(job.inputs[input], job.format, gatherer);
        gatherer.Settle();
        if (!imported.ok) {
            say(kTool + job.inputs[input] + QStringLiteral(": ") + imported.error);
            ++unread;
            continue;
        }
        leftOut += imported.leftOut;
    }
    leftOut += gatherer.notWritable;
    qint64 findings = gatherer.findings;
    const std::vector<GatheredRecords::Entry>& entries = records.Entries();

    const auto nothingWritten = [&](const QString& why) {
        //: %1 says why, as "no record can be imported".
        say(kTool + ImportReport::tr("nothing written: %1").arg(why));
        run.exitStatus = kImportNothingWritten;
        return run;
    };
    if (unread > 0)
        return nothingWritten(job.inputs.size() == 1 ? ImportReport::tr("the input cannot be imported")
                                                     : ImportReport::tr("%1 of %2 inputs cannot be imported")
                                                           .arg(unread)
                                                           .arg(job.inputs.size()));
    if (entries.empty())
        return nothingWritten(ImportReport::tr("no record can be imported"));

    // The files: without --split the first, with it every record, a file ending at 100 records or when the next
    // record would take it past what the game reads.
    struct Part {
        size_t from, to;
    };
    std::vector<Part> planned;
    qint64 notWritten = 0;
    if (!job.split) {
        const size_t count = static_cast<size_t>(gatherer.firstFile.records);
        planned.push_back({0, count});
        if (count < entries.size()) {
            notWritten = static_cast<qint64>(entries.size() - count);
            const GatheredRecords::Entry& s = entries[count];
            const qint64 after = notWritten - 1;
            QString why;
            if (gatherer.firstFile.full)
                why = after == 0 ? ImportReport::tr("this record is not written: a question file holds %1 records "
                                                    "(--split writes every record)")
                                       .arg(kRecordsPerFile)
                                 : ImportReport::tr("this record and the %1 after it are not written: a question file "
                                                    "holds %2 records (--split writes every record)")
                                       .arg(after)
                                       .arg(kRecordsPerFile);
            else if (after == 0)
                why = ImportReport::tr("this record is not written: it would take the question file past the %1 MiB "
                                       "that the game reads (--split writes every record)")
                          .arg(FileBudget::kQuestionFile / (1024 * 1024));
            else
                why = ImportReport::tr("this record and the %n after it are not written: they would take the question "
                                       "file past the %1 MiB that the game reads (--split writes every record)",
                                       nullptr, static_cast<int>(after))
                          .arg(FileBudget::kQuestionFile / (1024 * 1024));
            say(Where(job.inputs[s.input], s.line) + why);
            ++findings;
        }
    } else {
        QuestionFileFill fill;
        size_t from = 0;
        for (size_t k = 0; k < entries.size(); ++k) {
            // A record fits an empty file by itself: the judging left out any that does not.
            if (!fill.Take(records.Whole(k)) && fill.records > 0) {
                planned.push_back({from, k});
                from = k;
                fill = QuestionFileFill();
                fill.Take(records.Whole(k));
            }
        }
        planned.push_back({from, entries.size()});
    }
    size_t count = 0;
    for (const Part& p : planned)
        count += p.to - p.from;

    const int parts = static_cast<int>(planned.size());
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
            say(kTool + name + QStringLiteral(": ") + ImportReport::tr("a folder, not a file"));
            ++blocked;
        } else if ((info.exists() || info.isSymLink()) && !job.force) {
            say(kTool + name + QStringLiteral(": ") + ImportReport::tr("exists, and is not replaced without --force"));
            ++blocked;
        }
    }
    if (blocked > 0)
        return nothingWritten(blocked == 1 ? ImportReport::tr("an output file is in the way")
                                           : ImportReport::tr("%1 output files are in the way").arg(blocked));

    // Every file is staged beside its place first and synced to the disk; only when all are staged do they take
    // their places, together, so that a run that fails writes nothing. Staged side by side, the waits for the disk
    // overlap, which makes the 500 files of a whole trivia archive several times faster to write. Each writer
    // touches only its own part's slots and reads the gathered records through const references.
    std::vector<StagedFile> staged(static_cast<size_t>(parts));
    std::vector<QString> errors(static_cast<size_t>(parts));
    const QStringList& outputs = names;
    const GatheredRecords& gathered = records;
    std::atomic<int> next{0};
    const auto writer = [&] {
        for (int part; (part = next++) < parts;) {
            QByteArray bytes;
            for (size_t k = planned[static_cast<size_t>(part)].from; k < planned[static_cast<size_t>(part)].to; ++k)
                bytes += gathered.Whole(k);
            GuardLeadingByteOrderMark(bytes);
            const FileWrite written = StageFile(outputs.at(part), bytes, staged[static_cast<size_t>(part)]);
            if (!written)
                errors[static_cast<size_t>(part)] = written.error;
        }
    };
    std::vector<std::thread> writers;
    for (int i = 1; i < std::min(parts, kWriters); ++i)
        writers.emplace_back(writer);
    writer();
    for (std::thread& t : writers)
        t.join();

    int failed = 0;
    for (int part = 0; part < parts; ++part) {
        if (errors[static_cast<size_t>(part)].isEmpty())
            continue;
        //: %1 says why, as "the disk is full".
        say(kTool + names[part] + QStringLiteral(": ") +
            ImportReport::tr("cannot be written: %1").arg(errors[static_cast<size_t>(part)]));
        ++failed;
    }
    if (failed > 0) {
        DiscardStagedFiles(staged);
        return nothingWritten(parts == 1 ? ImportReport::tr("%1 could not be written").arg(names.front())
                                         : ImportReport::tr("%n file(s) could not be written", nullptr, failed));
    }
    QString notPlaced;
    if (const FileWrite committed = CommitStagedFiles(staged, &notPlaced); !committed) {
        // Named as it was asked for, not as the symbolic link it may be leads to.
        const auto at = std::find_if(staged.begin(), staged.end(),
                                     [&](const StagedFile& f) { return f.target == notPlaced; });
        const QString name = at == staged.end() ? notPlaced : names[static_cast<int>(at - staged.begin())];
        say(kTool + name + QStringLiteral(": ") + ImportReport::tr("cannot be written: %1").arg(committed.error));
        return nothingWritten(ImportReport::tr("%1 could not be written").arg(name));
    }
    run.written = names;

    //: %1 is how many records ("1 record", "41 records"), %2 the file written, or the first and the last of them.
    QString summary =
        kTool + ImportReport::tr("%1 written to %2")
                    .arg(Plural(static_cast<qint64>(count), ImportReport::tr("%1 record"),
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
            counts << (gatherer.firstFile.full
                           ? ImportReport::tr("%1 past the %2th not written").arg(notWritten).arg(kRecordsPerFile)
                           : ImportReport::tr("%1 not written").arg(notWritten));
        counts << Plural(findings, ImportReport::tr("%1 finding"), ImportReport::tr("%1 findings"));
        summary += QStringLiteral(", ") + counts.join(QStringLiteral(", "));
    }
    say(summary);
    run.exitStatus = findings > 0 ? kImportReported : kImportClean;
    return run;
}
