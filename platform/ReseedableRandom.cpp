/*
 * Expands a seed into four state words, steps them for each number drawn, and lets Reseed fold the
 * clock's bits into whatever state has been reached.
 */
#include "platform/ReseedableRandom.h"

#include "platform/TimeSource.h"

#include <cstring>

namespace {
uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

ReseedableRandom::ReseedableRandom(TimeSource& clock, uint64_t seed) : clock_(clock)
{
    // Each call advances seed, so the four words differ.
    for (auto& word : s_)
        word = SplitMix(seed);
}

void ReseedableRandom::Reseed()
{
    const double now = clock_.TimeOfDay();
    uint64_t bits = 0;
    // The double's raw bits are taken, so a change in the fraction of a second counts too.
    std::memcpy(&bits, &now, sizeof bits);
    for (auto& word : s_)
        word ^= SplitMix(bits);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;  // the one state xoshiro cannot leave
    NextBits();
}

uint64_t ReseedableRandom::NextBits()
{
    // Taken from the old s_[1], before the step below changes it.
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double ReseedableRandom::Next()
{
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;  // 53 bits: 0 <= r < 1
}
