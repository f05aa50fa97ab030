// The half of the zone loader that deals with live entities; ZoneLevelRecords.cpp edits the saved records.

#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/sea/ShipHUD.h"
#include "game/sea/zones/IslandLineConnectorSystem.h"
#include "game/sea/zones/ZoneSpace.h"
#include "game/sea/zones/ZoneTimers.h"

namespace saltmarrow {

namespace {

// Describes a spawn without animation that does not set off the object's spawn command. Placing
// from the map and filling a group both start from it.
CommandData QuietSpawn(const std::string& objectId, int count)
{
    return {.type = Constants::COMMAND_SPAWN_IN_ZONE,
            .output = objectId,
            .count = count,
            .animate = false,
            .triggerSpawnCommand = false};
}

// A record that lists no objects counts as no record, so SpawnZoneObjects then builds the zone
// from its map.
bool HasZoneObjects(Ptr<RuntimeLevelData> record)
{
    return record && !record->runtimeZoneObjects.empty();
}

} // namespace

void ZoneLevelObjectsLoaderSystem::Initialize()
{
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
    gameConfig = dataProvider->GetGameConfig();
}

void ZoneLevelObjectsLoaderSystem::SpawnZoneObjects(const LevelDetailsData& levelDetails)
{
    const Ptr<RuntimeLevelData> stored = database->Get<RuntimeLevelData>(LevelRecordKey(levelDetails.id));
    if (!HasZoneObjects(stored)) {
        for (const Placement& placement : GetMapPlacements(levelDetails.id))
            TriggerSpawnInZoneCommand(placement);
        return;
    }

    // Real time since the record was saved, so timers also move on for the time spent away from
    // the zone.
    const double elapsed = DateTime::Now().SecondsSince(stored->date);
    // Walks a copy of the list, so a change to the stored list during the loop cannot upset the
    // iteration. The copied entries still point to the stored records, and RestoreZoneObject may
    // write to them.
    for (const auto& record : std::vector(stored->runtimeZoneObjects))
        RestoreZoneObject(*record, levelDetails.id, elapsed);
}

std::vector<ZoneLevelObjectsLoaderSystem::Placement>
ZoneLevelObjectsLoaderSystem::GetMapPlacements(const std::string& levelId)
{
    std::vector<Placement> placements;
    for (const Ptr<const ZoneMapData>& area : dataProvider->GetZoneMapDataByZone(levelId)) {
        // An area needs both the pirate level and the unlock. With pirate level 5, an area that
        // asks for 7 shows its cloud even if it is unlocked, or nothing if it has no cloud.
        if (progressionData->pirateLevel >= area->pirateLevel &&
            progressionData->IsAreaUnlocked(levelId, area->layerId))
            AddLayerPlacements(placements, levelId, area->layerId);
        else if (!area->areaCloudId.empty())
            AddLayerPlacements(placements, levelId, Constants::DB_KEY_LAYER_TILED_CLOUDS, area->areaCloudId);
    }
    // The boundary is added whatever the state of the areas.
    AddLayerPlacements(placements, levelId, Constants::DB_KEY_LAYER_TILED_BOUNDARY);
    return placements;
}

// An empty onlyObjectId takes the whole layer; otherwise just the tiles of that one object are
// added.
void ZoneLevelObjectsLoaderSystem::AddLayerPlacements(std::vector<Placement>& placements, const std::string& levelId,
                                                      const std::string& layer, const std::string& onlyObjectId)
{
    for (const auto& [objectId, tiles] : tiledDataProvider->GetLayerObjects(levelId, layer)) {
        const Ptr<const ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(objectId);
        // The map's mark for the player's start is no object to spawn. An object without stats
        // cannot be such a mark and is kept.
        const bool marksPlayerStart = stats && stats->movementType == Constants::ZONE_OBJECT_PLAYER_MOVEMENT;
        if (marksPlayerStart || (!onlyObjectId.empty() && objectId != onlyObjectId))
            continue;
        // One object id can stand on several tiles, and each gives a placement of its own.
        for (Vec2 tile : tiles)
            placements.push_back({objectId, TileToWorld(gameConfig->cartGridSettings, tile)});
    }
}

void ZoneLevelObjectsLoaderSystem::TriggerSpawnInZoneCommand(const Placement& placement,
                                                             const std::string& storedZoneId)
{
    CommandData spawn = QuietSpawn(placement.objectId, 1);
    // Set here and not in QuietSpawn, so the group members spawned by SpawnGroup go without it.
    spawn.triggerLevelLoadCommand = true;
    // Without a zone id the command carries no payload. With one, it is told to use the given
    // position and which zone it concerns.
    if (!storedZoneId.empty())
        spawn.payload = {{Constants::COMMAND_SPAWN_IN_ZONE_IN_POSITION, "true"},
                         {Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY, storedZoneId}};
    commandSystem->Execute({}, spawn, placement.position, GameEntity());
}

void ZoneLevelObjectsLoaderSystem::RestoreZoneObject(RuntimeZoneObjectData& record, const std::string& levelId,
                                                     double elapseTime)
{
    // Tested before anything is created, so a saved object that has left the game data is skipped
    // with a warning and the rest of the zone still loads.
    if (!database->Get<ZoneObjectData>(record.id)) {
        LogWrapper::Warning("[ZoneLevelObjectsLoaderSystem] The saved object \"{0}\" no longer exists", record.id);
        return;
    }

    const GameEntity entity = factoryEntity->CreateZoneObject(record.id, levelId);
    // The old id is put back because other records refer to objects by it, in the lists of group
    // members and in the thief's id.
    entity.SetUniqueId(record.uniqueId);
    // Objects with stats are pulled back inside the map; others return exactly to where they were
    // saved.
    entity.SetPosition(entity.hasZoneObjectStats() ? ClampPosition(levelId, record.worldPos) : Vec3(record.worldPos));

    if (entity.hasGroupSpawner()) {
        // The saved members go in before SpawnGroup, which asks whether the group is full. The
        // timer is restored before it too, since SpawnGroup may switch the timer off and
        // UpdateTimedCommand would overwrite that with the saved state.
        entity.groupSpawner().containedUniqueIds = record.groupContainedUniqueIds;
        if (entity.hasTimedCommand())
            UpdateTimedCommand(entity, record, elapseTime);
        if (record.forceSpawnGroup)
            SpawnGroup(entity);
    }
    if (entity.hasZoneObjectStats())
        RestoreShip(entity, record);
    // Zero or less means that no thief was saved.
    if (record.thiefUniqueId > 0)
        entity.AddThiefZoneObject({record.thiefUniqueId});
}

// Puts the saved state over what creation gave the ship. The name goes to two places, the stats
// and the HUD, and the HUD is passed over if the ship has none of this type.
void ZoneLevelObjectsLoaderSystem::RestoreShip(GameEntity ship, const RuntimeZoneObjectData& record)
{
    ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
    stats.DisplayName = record.displayName;
    stats.hp = record.currentHp;
    stats.armor = record.currentArmor;
    if (const Handle<ShipHUD> hud = hudService->GetHUD(ship).As<ShipHUD>())
        hud->OverrideName(record.displayName);
    if (ship.hasAIShip())
        ship.aIShip().spawnPos = record.AISpawnPos;
}

void ZoneLevelObjectsLoaderSystem::SpawnGroup(GameEntity spawner)
{
    // Held by reference, so the test for a full group below reads its state after the spawns.
    const GroupSpawnerComponent& group = spawner.groupSpawner();
    // A single type is spawned by one command with a count, a list by one command for each id.
    if (group.type == GroupSpawnerType::SINGLE_OBJECT)
        commandSystem->Execute({}, QuietSpawn(group.containedObjectId, group.initGroupSize), spawner.position(),
                               spawner);
    else if (group.type == GroupSpawnerType::ARRAY_OBJECTS)
        for (const std::string& memberId : group.containedArrayObjectIds)
            commandSystem->Execute({}, QuietSpawn(memberId, 1), spawner.position(), spawner);

    // A full group has no need of its refill timer.
    if (group.IsFull() && spawner.hasTimedCommand())
        spawner.timedCommand().enabled = false;
}

void ZoneLevelObjectsLoaderSystem::UpdateTimedCommand(GameEntity entity, RuntimeZoneObjectData& runtimeZoneObject,
                                                      double elapseTime)
{
    TimedCommandComponent& timer = entity.timedCommand();
    // Reads the enabled flag as creation left it, so it has to come before the saved flag replaces
    // it below.
    if (timer.enabled && runtimeZoneObject.repeatCommand > 0)
        runtimeZoneObject.isGroupSpawnerEmpty = false;
    // A saved maximum of zero means no saved timeout, and the timer keeps its own.
    if (runtimeZoneObject.timeout.max > 0)
        timer.timeout = runtimeZoneObject.timeout;

    timer.enabled = runtimeZoneObject.timedCommEnabled;
    timer.repeatCommand = runtimeZoneObject.repeatCommand;
    // Corrects the record as well as the timer: 500 seconds saved against a maximum of 300 become
    // 300.
    runtimeZoneObject.remainingTime = Clamp(runtimeZoneObject.remainingTime, 0, timer.maxTime);
    // A timer that is off is put back to its full time, and just a running one is moved on by the
    // time away.
    timer.remainingTime = timer.enabled ? runtimeZoneObject.remainingTime : timer.maxTime;
    if (timer.enabled)
        CatchUpTimer(timer, elapseTime);
}

// Opens an area in one of two ways. In the zone being sailed, the cloud's entity is destroyed and
// the area's objects are spawned; in another zone with a record, the cloud is taken out of that
// record and the objects go to the stored zone. The player's level is saved in either case, and
// also when the zone has no record.
void ZoneLevelObjectsLoaderSystem::OnZoneAreaUnlockedEvent(const std::string& zoneId, const std::string& areaId)
{
    // The area must exist in the zone's map data, since the result is used without a test.
    const std::string cloudId = dataProvider->GetZoneMapDataByZoneAndLayer(zoneId, areaId)->areaCloudId;
    const bool isCurrent = zoneId == playerData->currentLevelId;

    // A zone without a record gets the area when it is first built from its map.
    if (isCurrent || HasZoneObjects(database->Get<RuntimeLevelData>(LevelRecordKey(zoneId)))) {
        if (!isCurrent)
            RemoveZoneObject(zoneId, cloudId);
        else if (const GameEntity cloud = sceneSystem->GetEntityWithObjectId(cloudId))
            cloud.Destroy();

        std::vector<Placement> placements;
        AddLayerPlacements(placements, zoneId, areaId);
        for (const Placement& placement : placements)
            TriggerSpawnInZoneCommand(placement, zoneId);
    }

    // Done after the spawns, so the islands of the new area are joined to the route.
    if (isCurrent)
        islandLineConnectorSystem->RebuildLines();
    levelPersistent->SavePlayerCurrentLevel(false, true);
}

Vec3 ZoneLevelObjectsLoaderSystem::ClampPosition(const std::string& levelId, Vec3 spawnPos)
{
    const IntVector2 size = tiledDataProvider->GetMapSize(database->GetAssetPath(levelId));
    const Vec3 start = gameConfig->cartGridSettings.startPos;
    const Vec2 tile = gameConfig->cartGridSettings.cellSpacing;
    // Keeps x one tile inside the map. With a start of 0, tiles 2 wide and 10 columns the range is
    // 2 to 18, so a saved 25 comes back as 18. Height is left as it is.
    spawnPos.x = std::min(std::max(spawnPos.x, start.x + tile.x), start.x + (size.x - 1) * tile.x);
    spawnPos.z = std::max(std::min(spawnPos.z, start.z - tile.y), tile.y - (size.y * tile.y + start.z));
    return spawnPos;
}

} // namespace saltmarrow
