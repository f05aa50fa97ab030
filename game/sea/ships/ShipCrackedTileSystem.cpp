/*
 * Listens to two events: the end of a drag tries to place a cracked tile, and the destruction of
 * one restarts the cooldown. A try has to pass IsCrackDue, then picks a random free cell of the
 * type that the tile's record names, and spawns through the command system.
 */
#include "game/sea/ships/ShipCrackedTileSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void ShipCrackedTileSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
}

void ShipCrackedTileSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_END_DRAG);
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_DESTRUCTION);
}

void ShipCrackedTileSystem::TearDown()
{
    EventDispatcherService<GameEntity>::Unsubscribe(this);
}

void ShipCrackedTileSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    if (eventId == Constants::EVENT_ENTITY_END_DRAG)
        TrySpawnCrackedTile();
    else if (entity.hasObjectIdentity() && entity.objectId() == Constants::OBJECT_ID_CRACKED_TILE)
        playerData->crackedShipTileCooldown = gameConfig->crackedShipTileCooldown;
}

// Level, cooldown and number of cracks must all allow it. With minCrackedShipTiles at 2, one crack
// on deck leaves room for another and two don't.
bool ShipCrackedTileSystem::IsCrackDue() const
{
    return progressionData->pirateLevel >= gameConfig->enableCrackedShipTileShipLevel &&
           playerData->crackedShipTileCooldown < kFloatEpsilon &&
           Count(sceneSystem->GetAllEntitiesWithObjectId(Constants::OBJECT_ID_CRACKED_TILE)) <
               gameConfig->minCrackedShipTiles;
}

void ShipCrackedTileSystem::TrySpawnCrackedTile()
{
    if (!IsCrackDue())
        return;

    const Ptr<const GridObjectData> crack = database->Get<GridObjectData>(Constants::OBJECT_ID_CRACKED_TILE);
    GridService::Cells cells = gridService->GetAllCellsWithTypeId(crack->positionOnTypeCells);
    std::erase_if(cells, [this](GameEntity cell) { return gridService->IsOccupied(cell); });
    // Leaves the cooldown as it is, so the next drag tries again; Pick also needs a cell to choose
    // from.
    if (cells.empty())
        return;

    CommandData spawn = SpawnOnGridRecord(crack->objectId);
    // Has to be set before Execute, which is handed the command as it stands.
    spawn.animate = false;
    commandSystem->Execute({}, spawn, Random::Pick(cells), GameEntity());
    // Without this, the next drag could crack another cell straight away.
    playerData->crackedShipTileCooldown = gameConfig->crackedShipTileCooldown;
}

} // namespace saltmarrow
