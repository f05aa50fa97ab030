// Circles that show the design's distances at sea. No group runs them: to see one, bind it and add it to the zone
// group.
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class SceneSystem;
struct GameConfig;

// How near the ship must be to enter an island by a tap (red) and by itself (magenta).
class IslandRadialDrawerSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

private:
    Inject<DataProviderSystem> dataProvider;
    Ptr<const GameConfig> gameConfig;
};

// How far the ship reaches to collect by a tap (blue) and by itself (magenta).
class ShipCollectRadialDrawerSystem final : public IInitializeSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { playerShip = {}; }

private:
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Ptr<const GameConfig> gameConfig;
    GameEntity playerShip;
};

// Where a spawner puts its members (yellow).
class ZoneGroupSpawnerRadialDrawerSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    Inject<DatabaseService> database;
};

} // namespace saltmarrow
