#include "engine/animation/IdleMotion.h"

#include "engine/app/Engine.h"
#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {
namespace {

float lastPhase = 0;
// Each engine hands out the same phases, so that the same seed and touches give the same game.
[[maybe_unused]] const bool forgets = (Engine::ForgetAtEnd([] { lastPhase = 0; }), true);

// Steps of the golden ratio keep any run of neighbours well apart, and take nothing from the game's generator.
float NextPhase()
{
    return lastPhase = Repeat(lastPhase + 0.618034f, 1);
}

} // namespace

REGISTER_BEHAVIOUR(IdleMotion)

void IdleMotion::Awake()
{
    poser = Poser(Object());
    phase = NextPhase();
}

void IdleMotion::OnDisable()
{
    poser.Apply({});
}

void IdleMotion::LateUpdate()
{
    const float seconds = AnimationDelta(ObjectUnchecked());
    if (period > 0)
        phase = Repeat(phase + seconds / period, 1);
    turned = Repeat(turned + spin * seconds, 360);
    const float wave = std::sin(2 * kPi * phase);
    const float lateWave = std::cos(2 * kPi * phase);
    poser.Apply({.move = {drift * lateWave, bob * wave},
                 .scale = Vec2(1 + pulse * wave),
                 .angle = turned + sway * lateWave,
                 .alpha = 1 - fade * (1 - wave) / 2});
}

} // namespace saltmarrow
