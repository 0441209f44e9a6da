/*
 * Adds the monotonic seconds since construction to a wall-clock time read once.
 */
#include "platform/SystemClock.h"

#include <QTime>

SystemClock::SystemClock() : startOfDay_(QTime::currentTime().msecsSinceStartOfDay() / 1000.0)
{
    elapsed_.start();
}

double SystemClock::TimeOfDay()
{
    return startOfDay_ + static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}
