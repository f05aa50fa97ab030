/*
 * Keeps real and engine time in one record that `BeginFrame` moves forward, so readers see the
 * same time throughout a frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace saltmarrow {
namespace {

struct Clocks {
    float realDelta = 0;
    // The totals are doubles because a float past 262,144 seconds, about three days, moves in
    // steps of 1/32 second.
    double realNow = 0;
    float engineDelta = 0;
    double engineNow = 0;
    float engineScale = 1;
    std::int64_t frameCount = 0;
} clocks;

} // namespace

float Time::RealDelta()
{
    return clocks.realDelta;
}

double Time::RealNow()
{
    return clocks.realNow;
}

float Time::EngineDelta()
{
    return clocks.engineDelta;
}

double Time::EngineNow()
{
    return clocks.engineNow;
}

float Time::EngineScale()
{
    return clocks.engineScale;
}

void Time::SetEngineScale(float scale)
{
    // A negative scale becomes 0. A new scale takes effect at the next `BeginFrame`.
    clocks.engineScale = std::max(scale, 0.0f);
}

std::int64_t Time::FrameCount()
{
    return clocks.frameCount;
}

void Time::BeginFrame(float realSeconds)
{
    clocks.realDelta = realSeconds;
    clocks.engineDelta = realSeconds * clocks.engineScale;
    clocks.realNow += clocks.realDelta;
    clocks.engineNow += clocks.engineDelta;
    ++clocks.frameCount;
}

void Time::Reset()
{
    clocks = {};
}

} // namespace saltmarrow
