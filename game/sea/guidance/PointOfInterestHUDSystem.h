#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class FactoryEntity;
class HUD_Service;
class SceneSystem;

// Pins a marker on a circle around the player's ship for each ship that is just out of sight.
class PointOfInterestHUDSystem final : public AwakeStateSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    void Awake() override;
    bool IsOfInterest(GameEntity ship) const;
    void RemoveStaleMarkers();
    // None when there are too many already.
    GameEntity MarkerOf(GameEntity ship);

    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<HUD_Service> hudService;
    Inject<DataProviderSystem> dataProvider;

    GameEntity playerShip;
    std::vector<GameEntity> pointOfInterest; // the markers
    Ptr<const GameConfig> gameConfig;
    Ptr<ProgressionData> progressionData;
    bool enable = false;
    float maxDistance = 0; // both squared
    float minDistance = 0;
};

} // namespace saltmarrow
