/*
 * Fades the flash of entities with a view and removes the component when it has no flashers or
 * FadeFlash reports the end.
 */
#include "game/framework/effects/Flasher2DSystem.h"

#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"

namespace saltmarrow {

void Flasher2DSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::Flasher2D))) {
        // With a `lerpLength` of 0.5, a frame of 0.1 seconds takes 0.2 off the amount.
        if (entity.flasher2D().flashers.empty() || !FadeFlash(entity.flasher2D()))
            entity.RemoveFlasher2D();
    }
}

} // namespace saltmarrow
