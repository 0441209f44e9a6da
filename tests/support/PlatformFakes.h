#pragma once

// Stand-ins for the clock and the random generator, so that what uses them runs in tests deterministically.

#include "platform/RandomSource.h"
#include "platform/TimeSource.h"

#include <deque>

class FakeClock final : public TimeSource {
public:
    double now = 0.0;
    double TimeOfDay() override { return now; }
};

// Hands out the scripted numbers in order, then `fallback`; counts reseeds.
class FakeRandom final : public RandomSource {
public:
    std::deque<double> script;
    double fallback = 0.0;
    int reseeds = 0;
    int taken = 0;
    void Reseed() override { ++reseeds; }
    double Next() override
    {
        ++taken;
        if (script.empty())
            return fallback;
        const double r = script.front();
        script.pop_front();
        return r;
    }
};
