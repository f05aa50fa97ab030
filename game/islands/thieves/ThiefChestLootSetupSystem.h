#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;

// Fills a chest that has been won back at sea with what its thief took, when a level with the chest is entered.
class ThiefChestLootSetupSystem final : public AwakeStateSystem {
public:
    void Initialize() override;

protected:
    void Awake() override;

private:
    void Fill(GameEntity chest, const ActiveThief& thief);

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<CommandSystem> commandSystem;

    Ptr<ThievesSaveData> thievesSaveData;
};

} // namespace saltmarrow
