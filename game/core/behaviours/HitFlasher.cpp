/*
 * Blinks by alternating two countdowns: Flash lights the sprites and arms one, SetNormalMaterial
 * clears them and arms the other, and Update runs down whichever is above zero. A countdown at 0
 * is idle.
 */
#include "game/core/behaviours/HitFlasher.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(HitFlasher)

namespace {

bool RunsOut(float& delay)
{
    return delay > 0 && (delay -= Time::EngineDelta()) <= 0;
}

} // namespace

void HitFlasher::OnEnable()
{
    // Comes before the renderers are gathered anew, to clear a flash that was cut short on the old
    // ones. It arms a countdown, which the next line stops.
    SetNormalMaterial();
    currentDelayToFlash = currentDelayToNormal = 0;
    hasFlashed = false;
    renderers = Object()->GetComponentsInChildren<SpriteRenderer>(true);
}

void HitFlasher::StartFlash()
{
    currentFlashAmount = 0;
    Flash();
}

void HitFlasher::Flash()
{
    SetOverlay(flashOverlay);
    // Without renderers this stays false, so SetNormalMaterial arms nothing and the series ends.
    hasFlashed = !renderers.empty();
    currentDelayToFlash = delayBetweenFlashes;
    currentDelayToNormal = 0;
}

void HitFlasher::SetNormalMaterial()
{
    if (!hasFlashed)
        return;
    SetOverlay(0);
    currentDelayToFlash = 0;
    currentDelayToNormal = delayBetweenFlashes;
    ++currentFlashAmount;
}

void HitFlasher::Update()
{
    // The count rises as each flash ends. At 3 another flash still follows; at 4 the series stops,
    // with the sprites back to normal.
    if (currentFlashAmount > flashAmount)
        return;
    if (RunsOut(currentDelayToFlash))
        SetNormalMaterial();
    else if (RunsOut(currentDelayToNormal))
        Flash();
}

void HitFlasher::SetOverlay(float amount) const
{
    for (const Handle<SpriteRenderer>& renderer : renderers)
        if (renderer)
            renderer->overlayAmount = amount;
}

} // namespace saltmarrow
