#pragma once

#include "engine/di/Inject.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class FactoryGUI;
class SceneSystem;
class TILED_DataProvider;

// Drifts clouds over the zone from west to east. Sailing into one repairs the player's ship.
class CloudsSystem final : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    void Awake() override;
    bool CanSpawnCloud() const;
    bool TryCreateCloud(Vec3 position);
    void DriftClouds();
    void ForgetDistantClouds();
    void RefillClouds();
    bool HasEnteredNewCloud();
    void RepairShip();

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<FactoryGUI> factoryGUI;
    Inject<TILED_DataProvider> tiledDataProvider;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
    LayerMask cloudLayer;
    float minCleanupSqrDistance = 0;

    bool enable = false;
    GameEntity playerShip;
    std::vector<GameEntity> ignoreCloudCollision; // they have repaired the ship, which is still near
    std::vector<Vec3> respawnPositions;           // along the west edge
    float worldGridSize = 0;                      // the x of the east edge
};

} // namespace saltmarrow
