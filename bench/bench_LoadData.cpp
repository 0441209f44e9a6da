// LoadData on the files named on the command line: each is loaded again and again for about a second (at least five
// times), and the fastest and the median time of one load are printed with the number of records.
//   bench_LoadData FILE...    prints "FILE  RECORDS  MIN_MS  MEDIAN_MS  LOADS" per file

#include "engine/GameState.h"
#include "engine/QuestionBank.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    using Clock = std::chrono::steady_clock;
    for (int a = 1; a < argc; ++a) {
        auto st = std::make_unique<GameState>();
        st->questionFile = QString::fromLocal8Bit(argv[a]);
        std::vector<double> times;
        const Clock::time_point begin = Clock::now();
        while (times.size() < 5 || (Clock::now() - begin < std::chrono::seconds(1) && times.size() < 10000)) {
            const Clock::time_point t0 = Clock::now();
            LoadData(*st);
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("%s %d %.3f %.3f %zu\n", argv[a], st->questionCount, times.front(), times[times.size() / 2],
                    times.size());
    }
    return 0;
}
