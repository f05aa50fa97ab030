/*
 * Opens the clouds of a group that the player's pirate level allows. One pass takes each such
 * cloud off the grid and notes its pivot cell; then a single analytics event goes out for them
 * all, and last the map's own objects are spawned on the noted cells. Awake must have run first,
 * since it fetches the player's records.
 */
#include "game/islands/grid/CloudSystem.h"

#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void CloudSystem::Awake()
{
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
}

void CloudSystem::TryUnlockCloud(std::string groupTag)
{
    std::vector<IntVector2> uncovered;
    std::string firstCloudId;
    for (GameEntity cloud : Entities(GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud))) {
        if (!cloud || !cloud.grid().pivot)
            continue;
        const Ptr<const CloudData> data = cloud.cloud().data;
        if (data->unlockAtShipLevel > progressionData->pirateLevel || data->groupTag != groupTag)
            continue;
        if (uncovered.empty())
            firstCloudId = data->gridObjectId;
        // Noted before DeAttach, which clears the pivot.
        uncovered.push_back({cloud.grid().pivot.row(), cloud.grid().pivot.column()});
        cloud.SetPersistLevelObject(false);
        gridService->DeAttach(cloud);
        commandSystem->DestroyAfter(
            cloud, [&] { commandSystem->Execute({}, data->onUnlockCommand, cloud.position(), GameEntity()); });
    }

    if (!uncovered.empty())
        AnalyticTracker::SendCloudEvent(firstCloudId, "");
    // Spawning waits until all opened clouds have given up their cells, so that an object wider
    // than one cell does not run into a cloud about to go.
    for (IntVector2 cell : uncovered)
        SpawnObjectsUnderTheClouds(cell);
}

void CloudSystem::SpawnObjectsUnderTheClouds(IntVector2 cellCoord)
{
    const TiledObjects objects = tiledDataProvider->GetGridObjects(playerData->currentLevelId).objectDictionary;
    if (objects.contains(cellCoord))
        commandSystem->Execute({}, SpawnOnGridRecord(objects.at(cellCoord)),
                               gridService->GetCell(cellCoord.x, cellCoord.y), GameEntity());
}

} // namespace saltmarrow
