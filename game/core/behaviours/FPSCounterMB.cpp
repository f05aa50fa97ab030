/*
 * Update adds up each frame's rate, while an endless routine turns the sum into average text and
 * clears it for the next interval.
 */
#include "game/core/behaviours/FPSCounterMB.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <cmath>

namespace saltmarrow {

void FPSCounterMB::Awake()
{
    Scene::KeepAcrossLoads(Object());
}

void FPSCounterMB::Start()
{
    StartRoutine(Publish());
}

void FPSCounterMB::Update()
{
    accum += Time::EngineScale() / Time::EngineDelta();
    ++frames;
}

Routine FPSCounterMB::Publish()
{
    for (;;) {
        const float average = accum / float(frames);
        // With no frames counted the average is 0/0, a NaN, which is shown as 0.
        sFPS = fmt::format("{:.{}f}", std::isfinite(average) ? average : 0, Clamp(nbDecimal, 0, 10));
        accum = 0;
        frames = 0;
        co_await WaitSeconds{frequency};
    }
}

} // namespace saltmarrow
