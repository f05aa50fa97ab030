/*
 * Keeps two scales, the one in force and the one to return to, and multiplies the engine's frame
 * time by the first. Stop zeroes only the scale in force, so Resume can bring back the last scale
 * that was set.
 */
#include "game/core/time/GameTimeSystem.h"

#include "engine/app/Engine.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"

namespace saltmarrow::GameTimeSystem {

namespace {

constexpr float FastForwardScale = 50;

float scaleInForce = 1;
float rememberedScale = 1;

// A panel left open when the engine ended does not stop the next game's clock.
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] { scaleInForce = rememberedScale = 1; }), true);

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

// Stops do not nest: one Resume restarts the clock however often it was stopped, and so does
// setting a scale above zero.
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
