#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"

#include <string>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class GridService;
class SceneSystem;

// Lands the next travelling trader on the camp's shore when the player arrives and one is due.
class DynamicTradeSpawnerSystem final : public AwakeStateSystem {
public:
    void Initialize() override;
    void TryInstatiateDynamicTrader();

private:
    void Awake() override;
    bool IsTraderDue();
    std::string TakeNextTrader();

    Inject<DataProviderSystem> dataProvider;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    Inject<SceneSystem> sceneSystem;

    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
    Ptr<const GameConfig> gameConfig;
};

} // namespace saltmarrow
