#include "mirel-import/Plan.h"

#include "mirel-import/Report.h"
#include "platform/FileBudgets.h"

#include <QFileInfo>

size_t OutputPlan::Records() const
{
    size_t n = 0;
    for (const PlannedFile& f : files)
        n += f.to - f.from;
    return n;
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

OutputPlan PlanOutputs(const ImportJob& job, Gathered& gathered, const Say& say)
{
    OutputPlan plan;
    const GatheredRecords& records = gathered.records;
    if (!job.split) {
        const size_t count = static_cast<size_t>(gathered.firstFile.records);
        plan.files.push_back({job.output, 0, count});
        if (count < records.Size()) {
            plan.notWritten = static_cast<qint64>(records.Size() - count);
            plan.notWrittenPastCount = gathered.firstFile.full;
            const GatheredRecords::Entry& s = records.Entries()[count];
            const qint64 after = plan.notWritten - 1;
            QString why;
            if (plan.notWrittenPastCount)
                why = after == 0 ? ImportReport::tr("this record is not written: a question file holds %1 records "
                                                    "(--split writes every record)")
                                       .arg(QuestionFileFill::kRecords)
                                 : ImportReport::tr("this record and the %n after it are not written: a question file "
                                                    "holds %1 records (--split writes every record)",
                                                    nullptr, static_cast<int>(after))
                                       .arg(QuestionFileFill::kRecords);
            else if (after == 0)
                why = ImportReport::tr("this record is not written: it would take the question file past the %1 MiB "
                                       "that the game reads (--split writes every record)")
                          .arg(FileBudget::kQuestionFile / (1024 * 1024));
            else
                why = ImportReport::tr("this record and the %n after it are not written: they would take the question "
                                       "file past the %1 MiB that the game reads (--split writes every record)",
                                       nullptr, static_cast<int>(after))
                          .arg(FileBudget::kQuestionFile / (1024 * 1024));
            say(FindingAt(job.inputs[static_cast<int>(s.input)], s.line, why));
            ++gathered.findings;
        }
        return plan;
    }
    QuestionFileFill fill;
    size_t from = 0;
    for (size_t k = 0; k < records.Size(); ++k) {
        // A record fits an empty file by itself: the judging left out any that does not.
        if (!fill.Take(records.Whole(k)) && fill.records > 0) {
            plan.files.push_back({QString(), from, k});
            from = k;
            fill = QuestionFileFill();
            fill.Take(records.Whole(k));
        }
    }
    plan.files.push_back({QString(), from, records.Size()});
    const int parts = static_cast<int>(plan.files.size());
    for (int part = 0; part < parts; ++part)
        plan.files[static_cast<size_t>(part)].name = SplitOutputName(job.output, part + 1, parts);
    return plan;
}

bool OutputsFree(const ImportJob& job, const OutputPlan& plan, const Say& say, QString& why)
{
    // Every file goes into the same folder; one that is not there is said once, not for each of 500 files.
    const QString folder = QFileInfo(job.output).path();
    if (!QFileInfo(folder).isDir()) {
        why = ImportReport::tr("there is no folder %1").arg(folder);
        return false;
    }
    int blocked = 0;
    for (const PlannedFile& file : plan.files) {
        const QFileInfo info(file.name);
        if (info.isDir()) {
            say(ToolSays(file.name, ImportReport::tr("a folder, not a file")));
            ++blocked;
        } else if ((info.exists() || info.isSymLink()) && !job.force) {
            say(ToolSays(file.name, ImportReport::tr("exists, and is not replaced without --force")));
            ++blocked;
        }
    }
    if (blocked == 0)
        return true;
    why = ImportReport::tr("%n output file(s) in the way", nullptr, blocked);
    return false;
}
