#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

class CrewObjectLoaderSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class GridLevelObjectsLoaderSystem;
class GridService;
class TILED_MapReader;
class ZoneLevelObjectsLoaderSystem;

// The data-store key of a level's record.
std::string LevelRecordKey(const std::string& levelId);
// Never negative: a clock that was set back must not lengthen the timers.
float SecondsSinceSaved(const RuntimeLevelData& record);

// Writes the level being played into its records, and builds the first record of a level that was never visited.
// `forceSave` also flushes the data store, which is done on return whatever `threaded` says.
class LevelPersistentSystem final : public IInitializeSystem, public Tracked {
public:
    void Initialize() override;

    // A fight in an arena is never written.
    void SavePlayerCurrentLevel(bool forceSave, bool threaded);
    // For any level but the current one it only builds a missing record.
    void SaveLevel(const std::string& levelId, bool forceSave, bool threaded);
    void FlushDatabase(bool threaded);
    void SaveLevelRuntimeData(const std::string& levelId, const std::vector<GameEntity>& cells, bool saveNoHiredCrew);
    void SaveZoneRuntimeData(const std::string& levelId);

    bool enablePersistence = true;      // while false, records are written in memory only
    bool isCurrentLevelUnloaded = true; // while true, the current level is not written

private:
    void OnPause(bool paused);
    void OnQuit();
    void WriteLevel(const LevelDetailsData& level);
    void SaveShip();
    void SavePlayerWeapons(const std::vector<GameEntity>& cells);
    std::vector<GameEntity> CellsByType(const std::vector<std::string>& typeIds) const;
    std::vector<CrewObjectData> NotHiredCrew();
    Ptr<RuntimeLevelData> StampRecord(const std::string& levelId);

    void BuildFirstRecord(const std::string& levelId);
    void AddFirstZoneEntries(RuntimeLevelData& record);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<GridService> gridService;
    Inject<FactoryEntity> factoryEntity;
    Inject<TILED_MapReader> mapReader;
    Inject<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Inject<CrewObjectLoaderSystem> crewObjectLoader;

    Ptr<PlayerData> playerData;
};

} // namespace saltmarrow
