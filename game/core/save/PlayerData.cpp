/*
 * Derives the ship's extended hit points, adds them to the player's JSON, and looks up unlocked
 * areas.
 */
#include "game/core/save/PlayerData.h"

#include "engine/base/Lists.h"
#include "engine/json/Serialize.h"

namespace saltmarrow {

float PlayerData::maxShipExtendedHp() const
{
    // With 100 hit points, an extension of 50 and a cap of 120, the result is 120.
    return std::max(0.0f, std::min(maxShipHp + shipHpExtension, maxHpCap));
}

void WriteJson(JsonOut out, const PlayerData& player)
{
    // The explicit template argument picks the general writer; a plain call would come back here
    // without end.
    WriteJson<PlayerData>(out, player);
    WriteJson(out.Member("maxShipExtendedHp"), player.maxShipExtendedHp());
}

bool ProgressionData::IsAreaUnlocked(const std::string& zoneId, const std::string& areaId) const
{
    return zoneAreasUnlocked.contains(zoneId) && Contains(zoneAreasUnlocked.at(zoneId), areaId);
}

} // namespace saltmarrow
