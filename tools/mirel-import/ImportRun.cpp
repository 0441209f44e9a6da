/*
 * Takes an import from its inputs to its exit status. RunImport passes a job with an export format
 * to RunExport; otherwise it gathers the inputs and goes on to RunGathered only when all of them
 * could be imported. RunGathered plans the files, delivers them and says the summary last.
 */
#include "mirel-import/ImportRun.h"

#include "mirel-import/Gather.h"
#include "mirel-import/Plan.h"
#include "mirel-import/Report.h"
#include "mirel-import/Summary.h"
#include "mirel-import/Write.h"

ImportRun RunImport(const ImportJob& job, const Say& say)
{
    // RunExport reads the format from job.to without checking it, and relies on this test.
    if (job.to)
        return RunExport(job, say);
    Gathered gathered;
    GatherInputs(job, say, gathered);
    // A run never writes part of what was asked: one input that cannot be imported stops it.
    if (gathered.unread > 0) {
        say(NothingWrittenSummary(job.inputs.size() == 1
                                      ? ImportReport::tr("the input cannot be imported")
                                      //: %1 is how many inputs there are, always more than one.
                                      : ImportReport::tr("%n of the %1 inputs cannot be imported", nullptr,
                                                         gathered.unread)
                                            .arg(job.inputs.size())));
        return ImportRun{kImportNothingWritten, {}};
    }
    return RunGathered(job, gathered, say);
}

ImportRun RunGathered(const ImportJob& job, Gathered& gathered, const Say& say)
{
    ImportRun run;
    const auto nothingWritten = [&](const QString& why) {
        say(NothingWrittenSummary(why));
        run.exitStatus = kImportNothingWritten;
        return run;
    };
    // Inputs that were read but gave no record end here, before any output is planned.
    if (gathered.records.Size() == 0)
        return nothingWritten(ImportReport::tr("no record can be imported"));

    const OutputPlan plan = PlanOutputs(job, gathered, say);
    QString why;
    if (!DeliverOutputs(job, plan, gathered.records, say, why))
        return nothingWritten(why);
    // Counted after planning, since PlanOutputs can still change what was gathered.
    const RunCounts counts = CountsOf(gathered, plan, job.dryRun);
    if (!job.dryRun)
        run.written = counts.files;
    say(WrittenSummary(counts));
    run.exitStatus = ExitStatus(counts, true);
    return run;
}
