// Who is on whose side at sea.
#pragma once

#include "game/core/components/ZoneComponents.h"
#include "game/framework/core/ExtensionMethods.h"

namespace saltmarrow {

// A ship that has sunk has no allies left.
inline bool AreAllies(GameEntity first, GameEntity second)
{
    return first.hasZoneObjectStats() && second.hasZoneObjectStats() &&
           ExtensionMethods::ContainsAtLeastOneSame(first.zoneObjectStats().groupId, second.zoneObjectStats().groupId);
}

} // namespace saltmarrow
