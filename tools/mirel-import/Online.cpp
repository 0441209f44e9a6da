#include "mirel-import/Online.h"

#include "mirel-import/Gather.h"
#include "mirel-import/Plan.h"
#include "mirel-import/Report.h"
#include "mirel-import/Summary.h"
#include "net/NetworkTransport.h"
#include "store/ImportedFile.h"

#include <QEventLoop>
#include <QObject>

namespace {
// Each waits for the fetch in an event loop of its own: the fetch ends everything it is asked, each request within its
// time, and says so from the event loop, never from within the call that starts it.
TriviaCategories ListedCategories(TriviaFetch& fetch)
{
    QEventLoop loop;
    TriviaCategories listed;
    QObject::connect(&fetch, &TriviaFetch::categoriesListed, &loop, [&](const TriviaCategories& result) {
        listed = result;
        loop.quit();
    });
    fetch.ListCategories();
    loop.exec();
    return listed;
}

TriviaFetchResult Fetched(TriviaFetch& fetch, const TriviaRequest& request, const std::function<void(int)>& progress)
{
    QEventLoop loop;
    TriviaFetchResult fetched;
    QObject::connect(&fetch, &TriviaFetch::progress, &loop, [&](int received, int) { progress(received); });
    QObject::connect(&fetch, &TriviaFetch::fetched, &loop, [&](const TriviaFetchResult& result) {
        fetched = result;
        loop.quit();
    });
    fetch.Fetch(request);
    loop.exec();
    return fetched;
}

ImportRun NothingWritten(const Say& say, const QString& why)
{
    say(NothingWrittenSummary(why));
    return ImportRun{kImportNothingWritten, {}};
}

QString NothingFetched() { return ImportReport::tr("no questions were fetched"); }
}  // namespace

QString TriviaSourceName(const QUrl& base) { return base.host().isEmpty() ? base.toDisplayString() : base.host(); }

ImportRun RunOnlineImport(const ImportJob& job, const OnlineJob& online, const OnlineOutlets& out)
{
    // A command that fetches at every run links the network's code; only the game loads it when it is needed.
    SetTriviaTransportMaker(&MakeNetworkTransport);
    TriviaFetch fetch(online.base, online.timing);  // one for the whole run, which keeps the service's pace
    if (online.listCategories) {
        const TriviaCategories listed = ListedCategories(fetch);
        if (!listed.ok) {
            out.say(ToolSays(listed.error));
            return ImportRun{kImportNothingWritten, {}};
        }
        for (const TriviaCategory& c : listed.categories)
            out.print(QString::number(c.id) + QLatin1Char('\t') + c.name);
        return ImportRun{kImportClean, {}};
    }

    // A file in the way stops the run before the service is asked, where its name is known before the fetch.
    if (!job.ToStandardOutput()) {
        QString why;
        const QStringList known = job.split || job.splitByCategory ? QStringList() : QStringList{job.output};
        if (!OutputsFree(job, known, out.say, why))
            return NothingWritten(out.say, why);
    }

    TriviaRequest request;
    request.difficulty = online.difficulty;
    request.kind = online.kind;
    request.amount = online.amount;
    const QString source = TriviaSourceName(online.base);
    if (!online.category.isEmpty()) {
        const TriviaCategories listed = ListedCategories(fetch);
        if (!listed.ok) {
            out.say(ToolSays(listed.error));
            return NothingWritten(out.say, NothingFetched());
        }
        const TriviaCategory* category = FindTriviaCategory(listed.categories, online.category);
        if (!category) {
            //: %1 is the service's host name, as opentdb.com, %2 the category asked for, in quotes.
            out.say(ToolSays(ImportReport::tr("%1 has no category %2: --list-categories lists those it has")
                                 .arg(source, QuoteForReport(online.category))));
            return NothingWritten(out.say, NothingFetched());
        }
        request.category = category->id;
    }

    const auto progress = [&](int received) {
        if (out.progress)
            //: While the questions come, on a terminal: %1 is how many came so far, %n how many were asked for, %2
            //: the service's host name, as opentdb.com. Keep it under 70 characters.
            out.progress(ToolSays(ImportReport::tr("%1 of %n question(s) fetched from %2", nullptr, request.amount)
                                      .arg(QString::number(received), source)));
    };
    progress(0);
    const TriviaFetchResult fetched = Fetched(fetch, request, progress);
    if (out.progress)
        out.progress(QString());

    Gathered gathered;
    // Fewer than asked for: said first, as of the fetch as a whole, and counted among the findings.
    if (fetched.ok && !fetched.shortfall.isEmpty()) {
        out.say(ToolSays(fetched.shortfall));
        ++gathered.findings;
    }
    GatherFetched(job, source, fetched.questions, out.say, gathered);
    if (!fetched.ok) {
        out.say(ToolSays(fetched.error));
        // Questions came, but none the game can ask: each is told among the findings.
        return NothingWritten(out.say, fetched.questions.findings.empty()
                                           ? NothingFetched()
                                           : ImportReport::tr("no record can be imported"));
    }
    return RunGathered(job, gathered, out.say);
}
