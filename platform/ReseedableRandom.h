#pragma once

#include "platform/RandomSource.h"

#include <array>
#include <cstdint>

class TimeSource;

// xoshiro256** with a reseed that stirs the clock's reading into the running state. Reseeding twice with the same
// reading therefore does not repeat a number: the state has moved on in between.
class ReseedableRandom final : public RandomSource {
public:
    ReseedableRandom(TimeSource& clock, uint64_t seed);
    void Reseed() override;
    double Next() override;

private:
    uint64_t NextBits();

    TimeSource& clock_;
    std::array<uint64_t, 4> s_{};
};
