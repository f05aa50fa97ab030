#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class GridLevelObjectsLoaderSystem;

// Sends one object to an island, loaded or not. On a full island a resource gives way to it.
class SpawnInIslandCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    bool SpawnHere(const CommandRun& run);
    void RemoveOneResource(const std::vector<std::string>& cellTypes);
    void StoreOn(const std::string& islandId, const std::string& objectId);

    Inject<DataProviderSystem> dataProvider;
    Inject<GridLevelObjectsLoaderSystem> gridLevelObjectsLoaderSystem;
};

} // namespace saltmarrow
