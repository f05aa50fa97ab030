#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class DataProviderSystem;
class ZoneLevelObjectsLoaderSystem;

// Keeps a timer for each visited zone that has castaways, and adds them to its saved record when that runs out.
class RescueEncounterSpawnerSystem final : public AwakeStateSystem,
                                           public IExecuteSystem,
                                           public IEventListener<std::string> {
public:
    void Execute() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    // Only when the zone has no encounter yet.
    void SpawnRescueEncounter(const std::string& zoneLevelId);

private:
    void Awake() override;

    Inject<DataProviderSystem> dataProvider;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
};

} // namespace saltmarrow
