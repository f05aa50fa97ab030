#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class HUD_Service;
class IslandLineConnectorSystem;
class LevelPersistentSystem;
class SceneSystem;
class TILED_DataProvider;

// Builds zones and arenas from their map or their saved record, and edits the records of zones the player is not in.
// While the player is in a zone its entities are the truth: the next save replaces whatever was added to its record.
class ZoneLevelObjectsLoaderSystem final : public IInitializeSystem {
public:
    // An object that a map places, and where in the world.
    struct Placement {
        std::string objectId;
        Vec3 position;
    };

    // The stored record itself, and the object id of what it was placed near. Both are empty when nothing was added.
    struct Added {
        Ptr<RuntimeZoneObjectData> record;
        std::string anchorId;
    };

    void Initialize() override;

    void SpawnZoneObjects(const LevelDetailsData& levelDetails);
    // What a zone begins with: the objects of each open area, the cloud of each closed one, then the boundary.
    // The tile that marks the player's start is not among them.
    std::vector<Placement> GetMapPlacements(const std::string& levelId);
    void OnZoneAreaUnlockedEvent(const std::string& zoneId, const std::string& areaId);

    static Ptr<RuntimeZoneObjectData> BuildRuntimeZoneObjectData(GameEntity zoneEntity);
    // Lets the timers of a stored zone run up to now, and adds the group members that they would have spawned.
    void UpdateZoneObjects(const std::string& levelId);

    // At `offset` from the first stored object of that id or, failing that, from any.
    Added AddObjectInZone(const std::string& objectId, const std::string& levelId, const std::string& nearbyObject,
                          float offset);
    Added AddObjectInZone(const std::string& objectId, const std::string& levelId, Vec3 position);
    // At `offset` from a random stored object of that type; an empty type is any. Without one nothing is added.
    Added AddObjectInZoneNerbyType(const std::string& objectId, const std::string& levelId,
                                   const std::string& nearbyType, const std::vector<std::string>& ignoreIds,
                                   float offset);
    // The same, all at one point.
    void AddObjectsInZoneNerbyType(const std::vector<std::string>& objectIds, const std::string& levelId,
                                   const std::string& nearbyType, const std::vector<std::string>& ignoreIds,
                                   float offset);
    int GetObjectCount(const std::string& levelId, const std::string& objectId);

    // The first stored object of that id; false when there is none. Its spawner may go with it.
    bool RemoveZoneObject(const std::string& levelId, const std::string& objectId);
    bool RemoveZoneObject(const std::string& levelId, std::int64_t uniqueId);
    void RemoveZoneObject(RuntimeLevelData& runtimeLevelData, Ptr<RuntimeZoneObjectData> zoneObject);

    // The nearest point that lies at least a tile inside the map.
    Vec3 ClampPosition(const std::string& levelId, Vec3 spawnPos);

private:
    void AddLayerPlacements(std::vector<Placement>& placements, const std::string& levelId, const std::string& layer,
                            const std::string& onlyObjectId = {});
    void TriggerSpawnInZoneCommand(const Placement& placement, const std::string& storedZoneId = {});
    void RestoreZoneObject(RuntimeZoneObjectData& record, const std::string& levelId, double elapseTime);
    void RestoreShip(GameEntity ship, const RuntimeZoneObjectData& record);
    void SpawnGroup(GameEntity spawner);
    static void UpdateTimedCommand(GameEntity entity, RuntimeZoneObjectData& runtimeZoneObject, double elapseTime);

    Ptr<RuntimeLevelData> LevelRecord(const std::string& levelId);
    Ptr<RuntimeZoneObjectData> PickAnchor(const std::string& levelId, const std::string& nearbyType,
                                          const std::vector<std::string>& ignoreIds);
    Added StoreNear(Ptr<RuntimeZoneObjectData> anchor, const std::string& objectId, const std::string& levelId,
                    float offset);
    Ptr<RuntimeZoneObjectData> StoreNewObject(const std::string& objectId, const std::string& levelId, Vec3 position,
                                              bool keepShipsInside);
    void PopulateGroupSpawner(const std::string& levelId, GameEntity entity, Vec3 position);
    std::int64_t StoreGroupMember(const std::string& memberId, const std::string& levelId, Vec3 center, float radius);
    void SpendRepeats(RuntimeZoneObjectData& spawner, const std::string& levelId);

    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    Inject<FactoryEntity> factoryEntity;
    Inject<DataProviderSystem> dataProvider;
    Inject<LevelPersistentSystem> levelPersistent;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<IslandLineConnectorSystem> islandLineConnectorSystem;
    Inject<SceneSystem> sceneSystem;
    Inject<HUD_Service> hudService;

    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
    Ptr<const GameConfig> gameConfig;
};

} // namespace saltmarrow
