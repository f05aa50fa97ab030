#include "game/core/time/GameTimeSystem.h"

#include "engine/base/Math.h"
#include "engine/time/Time.h"

namespace saltmarrow::GameTimeSystem {

namespace {

constexpr float FastForwardScale = 50;

float scaleInForce = 1;
float rememberedScale = 1;

} // namespace

float timeScale()
{
    return scaleInForce;
}

void SetTimeScale(float scale)
{
    scaleInForce = scale;
    rememberedScale = scale;
}

bool TimeStopped()
{
    return scaleInForce < kFloatEpsilon;
}

void Stop()
{
    scaleInForce = 0;
}

void Resume()
{
    scaleInForce = rememberedScale;
}

void Reset()
{
    SetTimeScale(1);
}

void SpeedUp()
{
    SetTimeScale(FastForwardScale);
}

float deltaTime()
{
    return unscaledDeltaTime() * scaleInForce;
}

float unscaledDeltaTime()
{
    return Time::EngineDelta();
}

} // namespace saltmarrow::GameTimeSystem
