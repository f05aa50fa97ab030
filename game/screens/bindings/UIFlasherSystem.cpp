/*
 * Steps the flash of each entity that has a UIFlasher component, and removes the component once
 * there is nothing left to fade.
 */
#include "game/screens/bindings/UIFlasherSystem.h"

#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/effects/Flasher2DSystem.h"

namespace saltmarrow {

void UIFlasherSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::UIFlasher)) {
        // With no graphics, FadeFlash is not called at all.
        if (entity.uIFlasher().graphics.empty() || !FadeFlash(entity.uIFlasher()))
            entity.RemoveUIFlasher();
    }
}

} // namespace saltmarrow
