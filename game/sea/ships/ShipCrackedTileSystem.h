#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class GridService;
class SceneSystem;

// Cracks a free deck cell after a drag, now and then. It is in no system group, and nothing runs its cooldown down.
class ShipCrackedTileSystem final : public AwakeStateSystem, public ITearDownSystem, public IEventListener<GameEntity> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

    void TrySpawnCrackedTile();

private:
    void Awake() override;
    bool IsCrackDue() const;

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<SceneSystem> sceneSystem;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
};

} // namespace saltmarrow
