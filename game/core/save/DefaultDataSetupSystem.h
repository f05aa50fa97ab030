#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/data/RecordsFwd.h"

namespace saltmarrow {

class DatabaseService;
class DataProviderSystem;

// Writes the save records of a new game at the first start.
class DefaultDataSetupSystem final : public IInitializeSystem {
public:
    void Initialize() override;
    void SetToDefault();

private:
    PlayerData NewPlayer(const GameConfig& config) const;

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
};

} // namespace saltmarrow
