/*
 * Chooses the HUD state for a level: zone comes before arena, and whatever is neither gets the
 * level HUD.
 */
#include "game/screens/GUIStates.h"

#include "game/core/design/LevelData.h"

namespace saltmarrow {

const char* GUIStates::HudOf(const LevelDetailsData& level)
{
    if (level.isZone)
        return kZoneHud;
    return level.isArena ? kArenaHud : kLevelHud;
}

} // namespace saltmarrow
