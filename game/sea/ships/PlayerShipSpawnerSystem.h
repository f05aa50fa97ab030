#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class SceneSystem;
class ShipCameraSystem;
class TILED_DataProvider;
class TILED_MapReader;

// Puts the player's ship on the water of every zone and arena, and keeps its place in the player's record.
class PlayerShipSpawnerSystem final : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    // With `forceSpawnInZone` the ship resumes where it last was, and not at the port it came from.
    void SpawnPlayer3DShip(bool forceSpawnInZone);

private:
    void Awake() override;
    void PlaceInArena();
    void PlaceInZone(bool forceSpawnInZone);
    bool TryPlaceAtPort();
    Vec3 StartPosition(const std::string& levelId);
    Vec3 MapCenter(const std::string& levelId);
    void PlaceAt(const SceneObject& spot);
    void StorePlace();

    Inject<DatabaseService> database;
    Inject<TILED_MapReader> TILED_mapReader;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryEntity> factoryEntity;
    Inject<SceneSystem> sceneSystem;
    Inject<ShipCameraSystem> shipCameraSystem;

    GameEntity playerShip; // none once it has sunk
    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
};

} // namespace saltmarrow
