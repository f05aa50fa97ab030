#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CameraService;
class DataProviderSystem;
class SceneSystem;

// Keeps the camera, and its boundary, on the player's ship at sea.
class ShipCameraSystem final : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    void TearDown() override;

    // Also starts following it.
    void RepositionCameraToPlayerShip();

    bool disable = false;

private:
    void RepositionTo(GameEntity ship);

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    GameEntity followZoneObject;
};

} // namespace saltmarrow
