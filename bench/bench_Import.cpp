// mirel-import on a whole trivia collection: RECORDS records (default 50,000) in each of the three formats, imported
// with --split into question files of 100 records, again and again for about three seconds (at least five times).
// The time is the whole run of the program, from starting it to its exit, as a user waits for it.
// Then two spreadsheet files of 60 MiB, just under the input budget: two million short rows, and rows that hold only
// a comma; each imported five times into one question file, with its peak memory (measured by GNU time).
//   bench_Import MIREL_IMPORT [RECORDS]
// prints "FORMAT RECORDS FILES MIN_MS MEDIAN_MS RUNS" per format, then
// "large-NAME BYTES MIN_MS MEDIAN_MS PEAK_KIB RUNS" per large file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
// Record k in the shape of `pattern`: %1 the question, %2 the correct answer, %3 to %5 the wrong answers.
QByteArray Record(const QString& pattern, int k)
{
    return pattern.arg(QStringLiteral("In which year did event number %1 of the long list take place?").arg(k))
        .arg(1000 + k % 1000)
        .arg(1001 + k % 1000)
        .arg(1002 + k % 1000)
        .arg(1003 + k % 1000)
        .toUtf8();
}

QByteArray Csv(int n)
{
    QByteArray out = "Question,Correct answer,Wrong answer 1,Wrong answer 2,Wrong answer 3\r\n";
    for (int k = 1; k <= n; ++k)
        out += Record(QStringLiteral("\"%1\",\"%2, or so\",%3,%4,%5\r\n"), k);
    return out;
}

QByteArray TriviaJson(int n)
{
    QByteArray out = R"({"response_code":0,"results":[)";
    for (int k = 1; k <= n; ++k) {
        if (k > 1)
            out += ',';
        out += Record(QStringLiteral(R"({"type":"multiple","difficulty":"medium","category":"History",)"
                                     R"("question":"%1 &quot;Caf&eacute;&quot;&#039;s?","correct_answer":"%2",)"
                                     R"("incorrect_answers":["%3","%4","%5"]})"),
                      k);
    }
    out += "]}";
    return out;
}

QByteArray TriviaArchive(int n)
{
    QByteArray out;
    for (int k = 1; k <= n; ++k)
        out += Record(QStringLiteral("#Q %1\n^ %2\nA %3\nB %2\nC %4\nD %5\n\n"), k);
    return out;
}

constexpr qsizetype kLarge = qsizetype(60) * 1024 * 1024;

// Rows of about 32 bytes, each a record the game can ask, as a spreadsheet of two million questions has them.
QByteArray ShortRows()
{
    QByteArray out;
    out.reserve(kLarge + 64);
    for (int k = 1; out.size() < kLarge; ++k)
        out += QStringLiteral("Question number %1?,a%1,b,c,d\r\n").arg(k).toLatin1();
    return out;
}

QByteArray CommaRows()
{
    QByteArray out;
    out.reserve(kLarge + 3);
    while (out.size() < kLarge)
        out += ",\r\n";
    return out;
}

struct ChildRun {
    bool ok = false;
    int exitCode = -1;
    double ms = 0;
    long peakKib = 0;
};

// Runs the tool under GNU time, whose own small size is the floor of what it measures: a child forked from this
// process would count this process's memory as its own until it starts the tool.
ChildRun RunMeasured(const QString& tool, const QStringList& args, const QString& report)
{
    ChildRun run;
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto t0 = std::chrono::steady_clock::now();
    process.start(QStringLiteral("/usr/bin/time"), QStringList{"-f", "%M", "-o", report, tool} + args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return run;
    // GNU time puts a line about a non-zero exit status first.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    run.peakKib = lines.back().trimmed().toLong(&run.ok);
    run.exitCode = process.exitCode();
    return run;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_Import MIREL_IMPORT [RECORDS]\n");
        return 2;
    }
    const QString tool = QString::fromLocal8Bit(argv[1]);
    const int records = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50000;
    const int files = (records + 99) / 100;

    QTemporaryDir dir;
    struct Input {
        const char* format;
        const char* name;
        QByteArray bytes;
    };
    const std::vector<Input> inputs{{"csv", "all.csv", Csv(records)},
                                    {"otdb", "all.json", TriviaJson(records)},
                                    {"otqa", "all.txt", TriviaArchive(records)}};
    using Clock = std::chrono::steady_clock;
    for (const Input& input : inputs) {
        QFile file(dir.filePath(QString::fromLatin1(input.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(input.bytes) != input.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", input.name);
            return 1;
        }
        file.close();
        QDir(dir.path()).mkdir(QString::fromLatin1(input.format));
        const QString output = dir.filePath(QString::fromLatin1(input.format) + QStringLiteral("/quiz.qtn"));

        std::vector<double> times;
        const Clock::time_point begin = Clock::now();
        while (times.size() < 5 || (Clock::now() - begin < std::chrono::seconds(3) && times.size() < 100)) {
            QProcess run;
            const Clock::time_point t0 = Clock::now();
            run.start(tool, {"--split", "--force", "-o", output, file.fileName()});
            if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
                std::fprintf(stderr, "mirel-import did not import %s cleanly:\n%s", input.name,
                             run.readAllStandardError().right(2000).constData());
                return 1;
            }
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        const qsizetype written = QDir(dir.filePath(QString::fromLatin1(input.format))).entryList(QDir::Files).size();
        if (written != files) {
            std::fprintf(stderr, "%s: %lld files written, not %d\n", input.name, static_cast<long long>(written),
                         files);
            return 1;
        }
        std::sort(times.begin(), times.end());
        std::printf("%s %d %d %.1f %.1f %zu\n", input.format, records, files, times.front(), times[times.size() / 2],
                    times.size());
        std::fflush(stdout);
    }

    struct Large {
        const char* name;
        QByteArray bytes;
        int exitCode;  // short rows: written, the rest past the 100th reported; commas: no record at all
    };
    for (const Large& large : {Large{"short-rows", ShortRows(), 1}, Large{"comma-rows", CommaRows(), 2}}) {
        const QString input = dir.filePath(QString::fromLatin1(large.name) + QStringLiteral(".csv"));
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(large.bytes) != large.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", large.name);
            return 1;
        }
        file.close();
        std::vector<double> times;
        long peak = 0;
        for (int i = 0; i < 5; ++i) {
            const ChildRun run = RunMeasured(tool, {"--force", "-o", dir.filePath(QStringLiteral("large.qtn")), input},
                                             dir.filePath(QStringLiteral("time.txt")));
            if (!run.ok || run.exitCode != large.exitCode) {
                std::fprintf(stderr, "mirel-import on %s: exit %d, not %d\n", large.name, run.exitCode,
                             large.exitCode);
                return 1;
            }
            times.push_back(run.ms);
            peak = std::max(peak, run.peakKib);
        }
        std::sort(times.begin(), times.end());
        std::printf("large-%s %lld %.1f %.1f %ld %zu\n", large.name, static_cast<long long>(large.bytes.size()),
                    times.front(), times[times.size() / 2], peak, times.size());
        std::fflush(stdout);
        QFile::remove(input);
    }
    return 0;
}
