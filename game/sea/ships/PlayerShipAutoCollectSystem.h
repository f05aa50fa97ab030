#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class SceneSystem;

// Picks up what floats near the player's ship while there is room on deck. The first object in reach only starts a
// delay; whatever is in reach while that is armed is taken.
class PlayerShipAutoCollectSystem final : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    void Awake() override;
    GameEntity GetPlayerShip();
    void CollectOrArm(GameEntity object);

    Inject<DataProviderSystem> dataProvider;
    Inject<CommandSystem> commandSystem;
    Inject<SceneSystem> sceneSystem;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    GameEntity playerShip;
    bool startCountdow = false;
    bool collected = false;
    float countdown = 0;
    float autocollectSqrdDistance = 0;
};

} // namespace saltmarrow
