#pragma once

#include "engine/di/Inject.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class CommandSystem;
class DatabaseService;
class DataProviderSystem;
class GridService;
class ZoneLevelObjectsLoaderSystem;
struct GridObjectDataExtension;

// Places a side mission: one object on the player's island, and another at sea near it. The system is in no group, so
// only the debug options start one.
class SideMissionInstatiationSystem final : public AwakeStateSystem, public IEventListener<std::string> {
public:
    void Initialize() override;
    void Receive(const std::string& eventId, const std::string& value) override;

    void StartSideMission();
    bool CanCreateSideMission();
    void CreateSideMission();
    bool IsThereAnyThief() const;

private:
    void Awake() override;
    bool IsCooledDown();
    GameEntity DrawCellFor(const GridObjectDataExtension& object);

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLoader;
};

} // namespace saltmarrow
