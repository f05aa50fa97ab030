// How the repeating timer of a zone object makes up for time in which it did not run.
#pragma once

#include "engine/base/Math.h"

#include <cmath>

namespace saltmarrow {

inline constexpr int kMaxCaughtUpPeriods = 100;

// `Timer` is a timer component or its saved record.
template <class Timer>
void CatchUpTimer(Timer& timer, double elapsedSeconds)
{
    if (timer.maxTime <= 0 || elapsedSeconds <= 0)
        return;

    const float elapsed = static_cast<float>(elapsedSeconds);
    const float periods = std::trunc(elapsed / timer.maxTime);
    timer.repeatCommand += static_cast<int>(Clamp(periods, 0, kMaxCaughtUpPeriods));
    timer.remainingTime -= Clamp(elapsed - timer.maxTime * periods, 0, timer.maxTime);
    if (timer.remainingTime < 0) {
        ++timer.repeatCommand;
        timer.remainingTime += timer.maxTime;
    }
}

} // namespace saltmarrow
