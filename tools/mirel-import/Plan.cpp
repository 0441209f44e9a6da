/*
 * Shares the gathered records out among output files and tests whether those files may be written.
 * PlanOutputs sorts record indices by group, gets one name for each group from GroupOutputName,
 * and then either keeps the group's first file or cuts the whole group into parts. A group cut
 * short is said once, and the findings count in `gathered` goes up with it, since the summary and
 * exit status are made from that count. OutputsFree only looks at the folder and the names and
 * creates nothing, so a dry run can use it too.
 */
#include "mirel-import/Plan.h"

#include "engine/QuestionFileChoice.h"
#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"

#include <QFileInfo>

size_t OutputPlan::Records() const
{
    size_t n = 0;
    for (const PlannedFile& f : files)
        n += f.records.size();
    return n;
}

// The first group to ask gets the plain name and later ones are numbered from 2: two categories
// that both give the title "Art" become "Art" and "Art 2". The order of the groups therefore
// decides the names.
QString GroupOutputName(const QString& output, const QString& category, QStringList& taken)
{
    const QString title = SafeFileTitle(category);
    QString name = title.isEmpty() ? output : OutputNameWith(output, title);
    for (int n = 2; taken.contains(name); ++n)
        name = OutputNameWith(output, title.isEmpty() ? QString::number(n) : title + QLatin1Char(' ') + QString::number(n));
    taken << name;
    return name;
}

namespace {
// `after` leaves out the record the finding points at: with 5 records unwritten it is 4, and the
// text reads "this record and the 4 after it".
QString NotWritten(qint64 after, bool pastCount)
{
    if (pastCount)
        return after == 0 ? ImportReport::tr("this record is not written: a question file holds %1 records "
                                             "(--split writes every record)")
                                .arg(QuestionFileFill::kRecords)
                          : ImportReport::tr("this record and the %n after it are not written: a question file "
                                             "holds %1 records (--split writes every record)",
                                             nullptr, static_cast<int>(after))
                                .arg(QuestionFileFill::kRecords);
    if (after == 0)
        return ImportReport::tr("this record is not written: it would take the question file past the %1 MiB that "
                                "the game reads (--split writes every record)")
            .arg(FileBudget::kQuestionFile / (1024 * 1024));
    return ImportReport::tr("this record and the %n after it are not written: they would take the question file "
                            "past the %1 MiB that the game reads (--split writes every record)",
                            nullptr, static_cast<int>(after))
        .arg(FileBudget::kQuestionFile / (1024 * 1024));
}
}  // namespace

OutputPlan PlanOutputs(const ImportJob& job, Gathered& gathered, const Say& say)
{
    const GatheredRecords& records = gathered.records;
    const auto groups = static_cast<size_t>(gathered.groups.size());
    // Filled in one pass over the entries, so each group keeps its records in gathered order.
    // Every entry's group must be an index into gathered.groups.
    std::vector<std::vector<quint32>> members(groups);
    for (size_t k = 0; k < records.Size(); ++k)
        members[records.Entries()[k].group].push_back(static_cast<quint32>(k));

    OutputPlan plan;
    QStringList taken;
    for (size_t g = 0; g < groups; ++g) {
        const QString output = GroupOutputName(job.output, gathered.groups[static_cast<int>(g)], taken);
        const std::vector<quint32>& all = members[g];
        if (!job.split) {
            // The cut was already worked out while gathering; its count must not exceed the
            // group's size, as it is used as an offset into `all`.
            const QuestionFileFill& first = gathered.firstFiles[g];
            const auto count = static_cast<size_t>(first.records);
            plan.files.push_back({output, std::vector<quint32>(all.begin(), all.begin() + static_cast<qsizetype>(count))});
            if (count < all.size()) {
                const auto past = static_cast<qint64>(all.size() - count);
                (first.full ? plan.pastCount : plan.pastSize) += past;
                // With `count` records kept, all[count] is the first one not written, and the
                // finding names its source and line.
                const GatheredRecords::Entry& s = records.Entries()[all[count]];
                say(FindingAt(gathered.sources[static_cast<int>(s.input)], s.line, NotWritten(past - 1, first.full)));
                ++gathered.findings;
            }
            continue;
        }
        std::vector<PlannedFile> parts;
        QuestionFileFill fill;
        for (const quint32 k : all) {
            // A record fits an empty file by itself: the judging left out any that does not.
            if (parts.empty() || (!fill.Take(records.Whole(k)) && fill.records > 0)) {
                // The record that did not fit is offered again to a fresh fill, so that the new
                // part's count starts with it. With 101 small records the 101st opens part 2 and
                // is its first.
                parts.push_back({QString(), {}});
                fill = QuestionFileFill();
                fill.Take(records.Whole(k));
            }
            parts.back().records.push_back(k);
        }
        // Names wait until the group is fully cut, because SplitOutputName needs the number of
        // parts as well as the part's own. A group without records gets no file here.
        for (size_t part = 0; part < parts.size(); ++part) {
            parts[part].name = SplitOutputName(output, static_cast<int>(part + 1), static_cast<int>(parts.size()));
            plan.files.push_back(std::move(parts[part]));
        }
    }
    return plan;
}

bool OutputsFree(const ImportJob& job, const QStringList& names, const Say& say, QString& why)
{
    // Every file goes into the same folder; one that is not there is said once, not for each of 500 files.
    const QString folder = QFileInfo(job.output).path();
    if (!QFileInfo(folder).isDir()) {
        why = ImportReport::tr("there is no folder %1").arg(folder);
        return false;
    }
    int blocked = 0;
    for (const QString& name : names) {
        const QFileInfo info(name);
        // A folder blocks the name even with --force, which replaces files only.
        if (info.isDir()) {
            say(ToolSays(name, ImportReport::tr("a folder, not a file")));
            ++blocked;
        } else if ((info.exists() || info.isSymLink()) && !job.force) {
            // The symbolic link is asked about separately because exists() follows it and is false
            // when its target is gone.
            say(ToolSays(name, ImportReport::tr("exists, and is not replaced without --force")));
            ++blocked;
        }
    }
    if (blocked == 0)
        return true;
    why = ImportReport::tr("%n output file(s) in the way", nullptr, blocked);
    return false;
}
