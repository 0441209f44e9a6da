// mirel-import on a whole trivia collection: RECORDS records (default 50,000) in each of the three formats, imported
// with --split into question files of 100 records, again and again for about three seconds (at least five times).
// The time is the whole run of the program, from starting it to its exit, as a user waits for it.
//   bench_Import MIREL_IMPORT [RECORDS]
// prints "FORMAT RECORDS FILES MIN_MS MEDIAN_MS RUNS" per format.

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
    return 0;
}
