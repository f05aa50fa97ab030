#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class StarMissionSystem;
class ZoneLevelObjectsLoaderSystem;

// Puts new objects on the sea: at once when the player is there, and otherwise into the zone's record.
class SpawnInZoneCommand final : public BaseCommand {
public:
    // Keeps a position inside the level's map.
    Vec3 ClampPosition(const std::string& levelId, Vec3 spawnPos);
    // Adds an object to a zone that is not loaded, near the player's island or, if that lies elsewhere, another one.
    void StoreNearIsland(const std::string& objectId, const std::string& zoneId);

private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    void ExecuteTailCommand(const CommandRun& run) override;
    void StoreInZone(const CommandRun& run);
    // False when the trigger's group is full.
    bool SpawnAtSea(const CommandRun& run, const std::string& levelId);
    Vec3 SpawnPoint(const CommandRun& run);
    void RunObjectCommands(GameEntity entity, const CommandRun& run, Vec3 spawnPoint);
    void FillGroup(GameEntity spawner, const CommandRun& run);

    Inject<DataProviderSystem> dataProvider;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Inject<StarMissionSystem> starMissionSystem;
};

} // namespace saltmarrow
