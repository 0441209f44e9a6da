#pragma once

// The time of day in seconds since midnight, with a fraction. Implementations count on from a monotonic clock, so the
// value never jumps and goes on past 86400 after midnight; the game only ever compares and subtracts such values.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double TimeOfDay() = 0;
};
