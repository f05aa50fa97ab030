#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"

#include <string>

namespace saltmarrow {

class DataProviderSystem;
class ZoneLevelObjectsLoaderSystem;

// Every so often tops up the bandits in the saved records of the completed zones.
class BanditSpawnerSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

private:
    void TopUp(const std::string& zoneId);

    Inject<DataProviderSystem> dataProvider;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;

    Ptr<ProgressionData> progressionData;
    Ptr<PlayerData> playerData;
    Ptr<const GameConfig> gameConfig;
};

} // namespace saltmarrow
