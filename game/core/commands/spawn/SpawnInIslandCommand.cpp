/*
 * Delivers one object to the island named in the payload, or to the player's current island. If
 * the player is in that level, the object goes through the grid spawn and, when that reports
 * nothing, into the loader's unplaced list. Otherwise it is written into the island's stored
 * record. Both ways may give up one resource first, chosen by the same ordered list.
 */
#include "game/core/commands/spawn/SpawnInIslandCommand.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"

namespace saltmarrow {

namespace {

// What gives way on a full island, in this order.
const std::vector<std::string> kResourceTypes = {"wood",      "rope",
                                                 "cloth",     "iron",
                                                 "wood_raw",  "wood_raw_harvested",
                                                 "rope_raw",  "rope_raw_harvested",
                                                 "cloth_raw", "cloth_raw_harvested",
                                                 "iron_raw",  "iron_harvested"};

} // namespace

void SpawnInIslandCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const CommandData& record = run.commandData;
    // An empty output has nothing to deliver and is reported as completed.
    bool completed = true;
    if (!record.output.empty()) {
        const PlayerData& player = *dataProvider->GetPlayerData();
        const std::string islandId =
            PayloadOr(record, Constants::COMMAND_ISLAND_LOCATION_PAYLOAD_KEY, player.currentIslandLevelId);
        if (islandId == player.currentLevelId)
            completed = SpawnHere(run);
        else
            StoreOn(islandId, record.output);
    }
    run.Report({.completed = completed});
}

bool SpawnInIslandCommand::SpawnHere(const CommandRun& run)
{
    const auto data = database->Get<GridObjectData>(run.commandData.output);
    if (!gridService->MakeRoom(data->positionOnTypeCells, data->footprintData))
        RemoveOneResource(data->positionOnTypeCells);

    bool wasPlaced = false;
    // The flag is read right after Execute, so the report has to arrive before that call returns.
    // A later one would leave the object both on the grid and in the unplaced list.
    const auto report = [&](const CommandCallback& result) {
        wasPlaced = true;
        run.Report(result);
    };
    commandSystem->Execute(report, SpawnOnGridRecord(run.commandData.output), run.executePos, run.cell, run.trigger);
    // It waits in the island's record, for a visit with room.
    if (!wasPlaced)
        gridLevelObjectsLoaderSystem->Unplaced(false).push_back(
            gridLevelObjectsLoaderSystem->BuildNewEntry(run.commandData.output, {}));
    return wasPlaced;
}

// Type order decides first and position in the list second. With one cloth and two ropes on
// fitting cells and no wood, a rope goes, the one listed later by the grid. Resources on locked
// cells are passed over, and if none is left nothing is removed.
void SpawnInIslandCommand::RemoveOneResource(const std::vector<std::string>& cellTypes)
{
    std::vector<GameEntity> objects = GridService::GetOccupants(gridService->GetAllCellsWithTypeId(cellTypes));
    std::ranges::reverse(objects);
    for (const std::string& typeId : kResourceTypes) {
        for (GameEntity object : objects) {
            if (object.typeId() != typeId || GridService::StandsOnLockedCell(object))
                continue;
            // The grid lets go of the object while the entity still exists.
            gridService->DeAttach(object);
            object.Destroy();
            return;
        }
    }
}

void SpawnInIslandCommand::StoreOn(const std::string& islandId, const std::string& objectId)
{
    // At most one resource is given up, whatever the new object's size, and the object is added
    // even if none was found.
    if (!gridLevelObjectsLoaderSystem->HasIslandFreeSpace(islandId))
        gridLevelObjectsLoaderSystem->RemoveObjectOfType(islandId, kResourceTypes, 1);
    gridLevelObjectsLoaderSystem->AddObjectInIsland(objectId, islandId, "");
}

} // namespace saltmarrow
