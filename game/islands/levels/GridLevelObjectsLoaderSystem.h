#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class GridService;
class LevelPersistentSystem;
class SceneSystem;
class TILED_DataProvider;

// Fills a loaded grid with its objects, from the map at the first visit and from the level's record afterwards, and
// edits the records of islands that are not loaded.
class GridLevelObjectsLoaderSystem final : public IInitializeSystem {
public:
    using Entry = std::shared_ptr<RuntimeGridObjectData>;

    void Initialize() override;

    // `offset` is where the level's map lies in the loaded grid.
    void SpawnGridObjects(const std::string& levelId, IntVector2 offset = {});
    void SpawnGridObjects(const LevelDetailsData& level, IntVector2 offset = {});
    Entry BuildRuntimeGridObjectData(GameEntity entity) const;
    Entry BuildRuntimeGridObjectData(GameEntity entity, IntVector2 mapPosition) const;
    // Of an object that has never stood on a grid.
    Entry BuildNewEntry(const std::string& objectId, IntVector2 mapPosition);
    // What a first visit finds: the clouds, and then the objects that no cloud hides.
    std::vector<std::pair<IntVector2, std::string>> VisibleMapObjects(const std::string& levelId);

    // Entries of the open level that found no room. They are saved with the ship or the land, and so tried again.
    std::vector<Entry>& Unplaced(bool onShip) { return onShip ? unplacedOnShip : unplacedOnLand; }
    void KeepUnplaced(GameEntity entity, IntVector2 mapPosition, std::string_view cellTypeId);
    void ForgetUnplaced();

    bool DidAnyTimerCompleteForLevel(const std::string& levelId);
    // Empty for an empty object or level id.
    Ptr<RuntimeGridObjectData> AddObjectInIsland(const std::string& objectId, const std::string& levelId,
                                                 const std::string& nearbyObject);
    bool HasIslandFreeSpace(const std::string& levelId);
    // The types in list order, the last stored first.
    void RemoveObjectOfType(const std::string& levelId, const std::vector<std::string>& typeIds, int amount);

private:
    GameEntity CellAt(IntVector2 mapPosition, IntVector2 offset) const;
    bool Spawn(const std::string& objectId, GameEntity cell, const std::function<void(GameEntity)>& restore = {});
    void SpawnStoredObjects(const LevelDetailsData& level, const RuntimeLevelData& record, IntVector2 offset);
    void PerformShipValidation(const LevelDetailsData& level, IntVector2 offset);
    void SpawnCollectedObjects();
    void AssignFirstLoot(GameEntity object);
    Ptr<RuntimeLevelData> StoredLevel(const std::string& levelId);
    std::string TypeOf(const std::string& objectId);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<CommandSystem> commandSystem;
    Inject<SceneSystem> sceneSystem;
    Inject<GridService> gridService;
    Inject<FactoryEntity> factoryEntity;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<LevelPersistentSystem> levelPersistent;

    Ptr<PlayerData> playerData;
    std::vector<Entry> unplacedOnShip;
    std::vector<Entry> unplacedOnLand;
};

} // namespace saltmarrow
