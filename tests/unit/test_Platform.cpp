// The time of day, the reseedable generator and the rounding rule that the game's numbers rely on.

#include "platform/ReseedableRandom.h"
#include "platform/Rounding.h"
#include "platform/SystemClock.h"
#include "support/PlatformFakes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {
TEST(Rounding, HalfGoesToTheEvenNeighbour)
{
    struct Case {
        double in;
        int32_t out;
    };
    // Ordinary rounding would take 280.5 to 281; here it goes to the even 280, while 281.5 goes up
    // to 282. Values that are not exactly halfway go to the nearest whole number, as 178.7 to 179.
    for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{280.3, 280},
                         Case{280.5, 280}, Case{281.5, 282}, Case{178.7, 179}, Case{-0.7, -1}})
        EXPECT_EQ(RoundHalfEven<int32_t>(c.in), c.out) << c.in;
}

TEST(Rounding, ClampsToTheField)
{
    EXPECT_EQ(RoundHalfEven<int16_t>(40000.0), 32767);
    EXPECT_EQ(RoundHalfEven<int16_t>(-40000.0), -32768);
    // NaN compares false with every bound, so it needs a result of its own: the lowest value of
    // the type.
    EXPECT_EQ(RoundHalfEven<int16_t>(std::nan("")), -32768);
}

TEST(SystemClock, NeverGoesBack)
{
    SystemClock clock;
    double last = clock.TimeOfDay();
    EXPECT_GE(last, 0.0);
    EXPECT_LT(last, 86400.0);
    // Equal readings are allowed, since two calls can fall within one step of the clock.
    for (int i = 0; i < 10000; ++i) {
        const double now = clock.TimeOfDay();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(ReseedableRandom, NumbersLieInTheHalfOpenUnitRange)
{
    FakeClock clock;
    // The seed is fixed, so a failure comes back on each run.
    ReseedableRandom random(clock, 1);
    for (int i = 0; i < 100000; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ReseedableRandom, ReseedsWithinOneClockReadingStillSpreadOut)
{
    // The clock stands still, as it does between the reseeds of one shuffle.
    FakeClock clock;
    clock.now = 45296.25;
    ReseedableRandom random(clock, 7);
    std::set<double> seen;
    std::array<int, 13> places{};
    const int draws = 13000;
    for (int i = 0; i < draws; ++i) {
        // Were the seed taken from the clock alone, each round would draw the same number and the
        // set would end with one entry instead of 13000.
        random.Reseed();
        const double r = random.Next();
        seen.insert(r);
        // The index is the second draw after the reseed and must lie in 0 to 12 to stay inside the
        // array.
        ++places[static_cast<size_t>(RandomIndex(random, 13))];
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(draws));
    for (int count : places) {
        EXPECT_GT(count, 800);  // about 1000 each
        EXPECT_LT(count, 1200);
    }
}

TEST(ReseedableRandom, DifferentClockReadingsGiveDifferentSequences)
{
    FakeClock clock;
    // Both generators start alike, so only the clock reading at the reseed can set them apart.
    ReseedableRandom a(clock, 3), b(clock, 3);
    clock.now = 100.0;
    a.Reseed();
    clock.now = 101.0;
    b.Reseed();
    EXPECT_NE(a.Next(), b.Next());
}
}  // namespace
