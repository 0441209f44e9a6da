#include "mirel-import/Write.h"

#include "mirel-import/Report.h"
#include "mirel-import/Summary.h"
#include "platform/FileWrite.h"
#include "store/QuestionFileWrite.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {
constexpr int kWriters = 8;  // files staged at the same time
}

bool WriteFiles(const QStringList& names, const std::function<QByteArray(int)>& bytesOf, const Say& say, QString& why)
{
    // Every file is staged beside its place first and synced to the disk; only when all are staged do they take
    // their places, together, so that a run that fails writes nothing. Staged side by side, the waits for the disk
    // overlap, which makes the 500 files of a whole trivia archive several times faster to write. Each writer
    // touches only its own file's slots.
    const auto files = static_cast<int>(names.size());
    std::vector<StagedFile> staged(static_cast<size_t>(files));
    std::vector<QString> errors(static_cast<size_t>(files));
    std::atomic<int> next{0};
    const auto writer = [&] {
        for (int i; (i = next++) < files;) {
            const FileWrite written = StageFile(names.at(i), bytesOf(i), staged[static_cast<size_t>(i)]);
            if (!written)
                errors[static_cast<size_t>(i)] = written.error;
        }
    };
    std::vector<std::thread> writers;
    for (int i = 1; i < std::min(files, kWriters); ++i)
        writers.emplace_back(writer);
    writer();
    for (std::thread& t : writers)
        t.join();

    int failed = 0;
    for (int i = 0; i < files; ++i) {
        if (errors[static_cast<size_t>(i)].isEmpty())
            continue;
        //: %1 says why, as "the disk is full".
        say(ToolSays(names.at(i), ImportReport::tr("cannot be written: %1").arg(errors[static_cast<size_t>(i)])));
        ++failed;
    }
    if (failed > 0) {
        DiscardStagedFiles(staged);
        why = files == 1 ? ImportReport::tr("%1 could not be written").arg(names.front())
                         : ImportReport::tr("%n file(s) could not be written", nullptr, failed);
        return false;
    }
    QString notPlaced;
    if (const FileWrite committed = CommitStagedFiles(staged, &notPlaced); !committed) {
        // Named as it was asked for, not as the symbolic link it may be leads to.
        const auto at = std::find_if(staged.begin(), staged.end(),
                                     [&](const StagedFile& f) { return f.target == notPlaced; });
        const QString name = at == staged.end() ? notPlaced : names.at(static_cast<int>(at - staged.begin()));
        say(ToolSays(name, ImportReport::tr("cannot be written: %1").arg(committed.error)));
        why = ImportReport::tr("%1 could not be written").arg(name);
        return false;
    }
    return true;
}

bool DeliverFiles(const ImportJob& job, const QStringList& names, const std::vector<qint64>& records,
                  const std::function<QByteArray(int)>& bytesOf, const Say& say, QString& why)
{
    if (job.ToStandardOutput()) {
        if (job.dryRun) {
            say(WouldWrite(names.front(), records.front()));
            return true;
        }
        const QByteArray bytes = bytesOf(0);
        if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
                static_cast<size_t>(bytes.size()) ||
            std::fflush(stdout) != 0) {
            why = ImportReport::tr("the standard output could not be written to");
            return false;
        }
        return true;
    }
    if (!OutputsFree(job, names, say, why))
        return false;
    if (job.dryRun) {
        for (int i = 0; i < names.size(); ++i)
            say(WouldWrite(names[i], records[static_cast<size_t>(i)]));
        return true;
    }
    return WriteFiles(names, bytesOf, say, why);
}

bool DeliverOutputs(const ImportJob& job, const OutputPlan& plan, const GatheredRecords& records, const Say& say,
                    QString& why)
{
    QStringList names;
    std::vector<qint64> counts;
    for (const PlannedFile& file : plan.files) {
        names << file.name;
        counts.push_back(static_cast<qint64>(file.records.size()));
    }
    return DeliverFiles(
        job, names, counts,
        [&](int i) {
            QByteArray bytes;
            for (const quint32 k : plan.files[static_cast<size_t>(i)].records)
                bytes += records.Whole(k);
            GuardLeadingByteOrderMark(bytes);
            return bytes;
        },
        say, why);
}
