#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class FactoryGUI;
class StarMissionSystem;

// Puts new objects on the grid: on the given cell, the nearest that fits, or one cleared by pushing others aside.
// Each object is reported; one that finds no room is not, and ends the run.
class SpawnOnGridCommand final : public BaseCommand {
public:
    void FreeSpaceForEntity(GameEntity entity);

private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    GameEntity FindPivot(GameEntity entity, const CommandRun& run);
    void Introduce(GameEntity entity, const CommandRun& run);

    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<StarMissionSystem> starMissionSystem;
};

} // namespace saltmarrow
