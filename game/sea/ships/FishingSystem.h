/*
 * Holds the ship between frames and looks it up again once it is no longer afloat, so the search
 * isn't repeated while one sails.
 */
#pragma once

#include "engine/di/Inject.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class SceneSystem;

// Catches the fish that the player's ship sails over, one a frame.
class FishingSystem final : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { playerShip = {}; }

private:
    void Awake() override;
    void GetPlayerShip();
    void Catch(GameEntity fish);

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<CommandSystem> commandSystem;

    GameEntity playerShip;
    // Zero until Awake, and no squared distance is below that.
    float minSqrDistance = 0;
};

} // namespace saltmarrow
