#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"

#include <string>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class GridService;
class TILED_DataProvider;

// Lifts the clouds from an island, and brings out what the map has beneath them.
class CloudSystem final : public AwakeStateSystem {
public:
    // Opens those clouds of the group whose pirate level has been reached.
    void TryUnlockCloud(std::string groupTag);
    void SpawnObjectsUnderTheClouds(IntVector2 cellCoord);

private:
    void Awake() override;

    Inject<DataProviderSystem> dataProvider;
    Inject<CommandSystem> commandSystem;
    Inject<GridService> gridService;
    Inject<TILED_DataProvider> tiledDataProvider;

    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
};

} // namespace saltmarrow
