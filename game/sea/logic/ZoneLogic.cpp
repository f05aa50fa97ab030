/*
 * Works out the state of zones and their areas and changes it on behalf of the commands. Charges
 * and unlocked areas live in the player and progression records and are written there in place.
 * Lock states are not stored but derived on demand from the pirate level and the list of unlocked
 * areas. Positions come from the Tiled map, unless a zone's saved objects supply them, and are
 * converted from tiles to world units.
 */
#include "game/sea/logic/ZoneLogic.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/design/GameConfig.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/RuntimeLevelData.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

void ZoneLogic::QuickTravel(const std::string& /*levelId*/)
{
    // Free travel is checked before the charges, so it neither uses one up nor fails when none are
    // left.
    if (GetQuickTravelInfo().IsFreeTravelAvailable)
        return;
    int& charges = gameLogic.PlayerData()->quickTravelCharges;
    if (charges == 0)
        Fail("The player has no charges to quick travel");
    --charges;
}

void ZoneLogic::RechargeQuickTravelCharges()
{
    // The count is set to the configured maximum, not added to, and the cooldown starts afresh
    // with it.
    gameLogic.PlayerData()->quickTravelCharges = gameLogic.GameConfig()->quickTravelCharges;
    gameLogic.PlayerData()->quickTravelChargeCooldown = gameLogic.GameConfig()->quickTravelChargeCooldown;
}

void ZoneLogic::UnlockArea(const std::string& zoneId, const std::string& areaId)
{
    const Ptr<const ZoneMapData> area = gameLogic.GetZoneMapDataByZoneAndLayer(zoneId, areaId);
    // An area that is already unlocked fails here just like a locked one, which keeps its id from
    // entering the list twice.
    if (GetZoneAreaLockStateInfo(*area) != ZoneAreaLockStateInfo::ReadyToUnlock)
        Fail("The area {} in the zone {} is not ready to unlock", areaId, zoneId);

    // The area is recorded before the message goes out, so a listener that asks for its state
    // finds it unlocked.
    UnlockedAreas(zoneId).push_back(areaId);
    gameLogic.MessageBrokerService().Publish(ZoneAreaUnlockedEvent{.ZoneId = zoneId, .AreaId = areaId});
    AnalyticTracker::SendCloudEvent(area->areaCloudId, area->layerId);
}

Vec3 ZoneLogic::PlayerShipPosition() const
{
    return gameLogic.PlayerData()->playerShipPosition.value_or(FloatVector3());
}

std::string ZoneLogic::CurrentZoneId() const
{
    return gameLogic.PlayerData()->currentZoneLevelId;
}

ZoneQuickTravelInfo ZoneLogic::GetQuickTravelInfo() const
{
    const PlayerData& player = *gameLogic.PlayerData();
    const GameConfig& config = *gameLogic.GameConfig();
    const auto pirateLevel = static_cast<float>(gameLogic.ProgressionData()->pirateLevel);
    // The level limit is exclusive: with a limit of 5, travel is free at level 4 and costs a
    // charge from level 5 on.
    return {.TravelCharges = player.quickTravelCharges,
            .MaxTravelCharges = config.quickTravelCharges,
            .RemainingChargeCooldown = player.quickTravelChargeCooldown,
            .ChargeCooldown = config.quickTravelChargeCooldown,
            .IsFreeTravelAvailable = pirateLevel < config.infiniteQuickTravelUntilLevel};
}

Vec2 ZoneLogic::GetZoneMapUiSize(const std::string& zoneId) const
{
    return SizeInTiles(zoneId) * gameLogic.GameConfig()->worldMapUIScale;
}

Vec2 ZoneLogic::GetZoneWorldSize(const std::string& zoneId) const
{
    const Vec2 spacing = gameLogic.GameConfig()->cartGridSettings.cellSpacing;
    return SizeInTiles(zoneId) * spacing;
}

ZoneAreaInfo ZoneLogic::GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) const
{
    // Both ids must name an existing row, since the result is dereferenced without a check.
    return DescribeArea(*gameLogic.GetZoneMapDataByZoneAndLayer(zoneId, areaId));
}

std::vector<ZoneAreaInfo> ZoneLogic::GetZoneAreaInfoList(const std::string& zoneId) const
{
    std::vector<ZoneAreaInfo> areas;
    for (const Ptr<const ZoneMapData>& area : gameLogic.GetZoneMapDataByZone(zoneId))
        areas.push_back(DescribeArea(*area));
    return areas;
}

std::vector<ZoneIslandEntityInfo> ZoneLogic::GetZoneIslandEntityInfoList(const std::string& zoneId) const
{
    std::vector<ZoneIslandEntityInfo> islands;
    // Area ids double as layer names in the map. Going through the unlocked ones alone leaves out
    // islands that still lie under a locked area.
    for (const std::string& areaId : UnlockedAreas(zoneId)) {
        for (const auto& [objectId, tiles] : gameLogic.GetLayerObjects(zoneId, areaId)) {
            const bool isCamp = objectId.starts_with(Constants::OBJECT_ID_CAMP);
            // The kind of an object is told by the prefix of its id. An island has a single entry
            // at its first tile, however many tiles carry its id.
            if (isCamp || objectId.starts_with("island"))
                islands.push_back({objectId, ConvertTiledToWorldPosition(tiles.front()), isCamp});
        }
    }
    return islands;
}

std::vector<ZoneEntityInfo> ZoneLogic::GetZoneEntityInfoList(const std::string& zoneId) const
{
    std::vector<ZoneEntityInfo> entities;
    if (const Ptr<RuntimeLevelData> saved = gameLogic.TryGetRunTimeLevelData(zoneId)) {
        for (const auto& object : saved->runtimeZoneObjects) {
            // The remaining time is reported only while the timer is on and the spawner is empty;
            // otherwise the -1 means no cooldown.
            const bool isRefilling = object->timedCommEnabled && object->isGroupSpawnerEmpty;
            if (object->shownOnMap)
                entities.push_back({object->id, object->worldPos, isRefilling ? object->remainingTime : -1});
        }
        // A save settles the matter even if none of its objects are shown on the map: the list is
        // then empty, and the map is not consulted.
        return entities;
    }

    for (const std::string& areaId : UnlockedAreas(zoneId)) {
        for (const auto& [objectId, tiles] : gameLogic.GetLayerObjects(zoneId, areaId)) {
            // Here, unlike in the island list, one id yields an entry for each of its tiles.
            // CooldownTime keeps its default of -1.
            for (const Vec2& tile : tiles)
                entities.push_back({objectId, ConvertTiledToWorldPosition(tile)});
        }
    }
    return entities;
}

Vec3 ZoneLogic::ConvertTiledToWorldPosition(Vec2 tiledPosition) const
{
    const GridSettings& grid = gameLogic.GameConfig()->cartGridSettings;
    // Tile rows count downwards while world z grows the other way, hence the minus. From a start
    // of (100, 0, 50) with a spacing of 2 by 2, tile (3, 4) lands at (106, 0, 42).
    return {grid.startPos.x + tiledPosition.x * grid.cellSpacing.x, grid.startPos.y,
            grid.startPos.z - tiledPosition.y * grid.cellSpacing.y};
}

ZoneAreaLockStateInfo ZoneLogic::GetZoneAreaLockStateInfo(const ZoneMapData& zoneMapData) const
{
    // The level is checked first, so an area already in the unlocked list still reads as Locked
    // below its level. For an area of level 5, level 4 gives Locked, and level 5 gives
    // ReadyToUnlock until the area is listed.
    if (gameLogic.ProgressionData()->pirateLevel < zoneMapData.pirateLevel)
        return ZoneAreaLockStateInfo::Locked;
    return Contains(UnlockedAreas(zoneMapData.zoneLevelId), zoneMapData.layerId) ? ZoneAreaLockStateInfo::Unlocked
                                                                                 : ZoneAreaLockStateInfo::ReadyToUnlock;
}

ZoneAreaInfo ZoneLogic::DescribeArea(const ZoneMapData& area) const
{
    auto clouds = gameLogic.GetLayerObjects(area.zoneLevelId, Constants::DB_KEY_LAYER_TILED_CLOUDS);
    // `tiles` refers into the local map, which must therefore live until the position has been
    // read. The emptiness check also protects the `front()` below.
    const std::vector<Vec2>& tiles = clouds[area.areaCloudId];
    if (tiles.empty())
        Fail("The map of {} has no cloud {}", area.zoneLevelId, area.areaCloudId);
    return {area.zoneLevelId, area.layerId, area.pirateLevel, ConvertTiledToWorldPosition(tiles.front()),
            GetZoneAreaLockStateInfo(area)};
}

Vec2 ZoneLogic::SizeInTiles(const std::string& zoneId) const
{
    // Two lookups are needed: the database holds the path of the map under the zone id, and that
    // path then fetches the map.
    const Ptr<const TILED_Map> map = gameLogic.GetMap(gameLogic.GetData<std::string>(zoneId));
    return Vec2(map->width, map->height);
}

// A zone gets its entry in the save when it is first asked about.
std::vector<std::string>& ZoneLogic::UnlockedAreas(const std::string& zoneId) const
{
    // The reference leads into the progression record itself, so the push_back in UnlockArea
    // changes the saved list, even though this method is const.
    return gameLogic.ProgressionData()->zoneAreasUnlocked[zoneId];
}

} // namespace saltmarrow
