#pragma once

// Numbers r with 0 <= r < 1. Reseed() mixes the clock into the generator's state instead of replacing it, so several
// reseeds within the same clock reading still give numbers spread like successive numbers of the generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

// A random index below n: the integer part of n * r.
inline int RandomIndex(RandomSource& random, int n)
{
    const int k = static_cast<int>(n * random.Next());
    return k < n ? k : n - 1;  // guards a generator that hands out 1.0 after rounding
}
