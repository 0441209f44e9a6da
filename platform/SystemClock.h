#pragma once

#include "platform/TimeSource.h"

#include <QElapsedTimer>

// The time of day read once from the wall clock at start, then carried on by a monotonic clock: it never jumps when
// the system time is set and keeps counting past midnight (86400 and beyond).
class SystemClock final : public TimeSource {
public:
    SystemClock();
    double TimeOfDay() override;

private:
    double startOfDay_;
    QElapsedTimer elapsed_;
};
