#include "mirel-import/Gather.h"

#include "engine/ImportRules.h"
#include "engine/QuestionImport.h"
#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"
#include "store/QuestionFileWrite.h"

#include <QHash>
#include <QStringEncoder>

#include <algorithm>

bool QuestionFileFill::Take(QByteArrayView record)
{
    if (records >= kRecords) {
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

bool GatheredRecords::Add(const QuestionRecord& record, qint64 line, int input, int group, bool whole,
                          QString* error)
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
    entries_.push_back({offset, static_cast<quint32>(qBound<qint64>(0, line, 0xFFFFFFFF)), static_cast<quint32>(input),
                        static_cast<quint32>(group)});
    return true;
}

void GatheredRecords::KeepOnlyQuestionOfLast() { bytes_.truncate(bytes_.indexOf('\r', entries_.back().offset) + 2); }

QByteArrayView GatheredRecords::Question(size_t k) const
{
    const qint64 offset = entries_[k].offset;
    const qsizetype end = bytes_.indexOf('\r', offset);
    return QByteArrayView(bytes_).sliced(offset, end - offset);
}

QByteArrayView GatheredRecords::Whole(size_t k) const
{
    const qint64 end = k + 1 < entries_.size() ? entries_[k + 1].offset : bytes_.size();
    return QByteArrayView(bytes_).sliced(entries_[k].offset, end - entries_[k].offset);
}

namespace {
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
    Gatherer(Gathered& into, const ImportJob& job, const Say& say) : into_(into), job_(job), say_(say) {}

    // `repeatsTold`: the input has said itself which of its questions came twice.
    void Start(int input, bool repeatsTold = false)
    {
        input_ = input;
        repeatsTold_ = repeatsTold;
    }

    void Question(ImportedQuestion&& q) override
    {
        GatheredRecords& records = into_.records;
        const int group = GroupOf(q.category);
        QuestionFileFill& first = into_.firstFiles[static_cast<size_t>(group)];
        QString error;
        if (!records.Add(q.record, q.line, input_, group, job_.split || first.open, &error)) {
            ++into_.leftOut;
            Finding({q.line, error, true});
            return;
        }
        const size_t k = records.Size() - 1;
        if (!job_.split && first.open && !first.Take(records.Whole(k))) {
            records.KeepOnlyQuestionOfLast();
            first.open = false;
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
            Tell(f);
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
            const GatheredRecords::Entry& s = into_.records.Entries()[static_cast<size_t>(same)];
            const bool here = s.input == static_cast<quint32>(input_);
            if (!here || !repeatsTold_)
                Tell(RepeatedQuestionFinding(pendingLine_, here ? QString() : into_.sources[static_cast<int>(s.input)],
                                            s.line));
        }
        for (const ImportFinding& f : held_)
            Tell(f);
        held_.clear();
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr size_t kMostHeld = 64;

    // The group of a record's category: one for all, unless split by category.
    int GroupOf(const QString& category)
    {
        if (!job_.splitByCategory && !into_.groups.isEmpty())
            return 0;
        const QString key = job_.splitByCategory ? category : QString();
        const auto it = groups_.constFind(key);
        if (it != groups_.constEnd())
            return *it;
        const int group = static_cast<int>(into_.groups.size());
        groups_.insert(key, group);
        into_.groups << key;
        into_.firstFiles.emplace_back();
        return group;
    }

    void Tell(const ImportFinding& f)
    {
        say_(FindingAt(into_.sources[input_], f.line, f.message));
        ++into_.findings;
    }

    Gathered& into_;
    const ImportJob& job_;
    const Say& say_;
    FirstWithQuestion first_{into_.records};
    QHash<QString, int> groups_;  // category -> its group
    int input_ = 0;
    bool repeatsTold_ = false;
    size_t pending_ = kNone;
    qint64 pendingLine_ = 0;
    std::vector<ImportFinding> held_;
};
}  // namespace

void GatherInputs(const ImportJob& job, const Say& say, Gathered& into)
{
    into.sources = job.inputs;
    Gatherer gatherer(into, job, say);
    for (int input = 0; input < job.inputs.size(); ++input) {
        gatherer.Start(input);
        const ImportOutcome imported = ImportQuestionFile(job.inputs[input], job.format, gatherer);
        gatherer.Settle();
        if (!imported.ok) {
            say(ToolSays(job.inputs[input], imported.error));
            ++into.unread;
            continue;
        }
        into.leftOut += imported.leftOut;
    }
}

void GatherFetched(const ImportJob& job, const QString& source, const QuestionImport& fetched, const Say& say,
                   Gathered& into)
{
    into.sources = QStringList{source};
    Gatherer gatherer(into, job, say);
    gatherer.Start(0, true);
    // As a file's records come: the findings of a question before it.
    auto finding = fetched.findings.begin();
    for (const ImportedQuestion& q : fetched.records) {
        for (; finding != fetched.findings.end() && finding->line <= q.line; ++finding)
            gatherer.Finding(ImportFinding(*finding));
        gatherer.Question(ImportedQuestion(q));
    }
    for (; finding != fetched.findings.end(); ++finding)
        gatherer.Finding(ImportFinding(*finding));
    gatherer.Settle();
    into.leftOut += fetched.leftOut;
}
