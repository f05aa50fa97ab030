/*
 * Replaces the player's ship with another ship level while keeping what stood on the old one. Old
 * objects are lifted off and their cells destroyed, the new deck is loaded and furnished, and the
 * old objects are then set down on matching cells. Stats, premium chests and notices follow, and
 * the update event goes out last, when its listeners can read the finished state. The steps share
 * the grid and the player data, so their order matters.
 */
#include "game/core/commands/ship/UpdateShipCommand.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/islands/grid/GridData.h"
#include "game/islands/grid/GridService.h"
#include "game/sea/ships/ExtensionsSystem.h"

#include <algorithm>

namespace saltmarrow {

void UpdateShipCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const std::string& shipLevelId = run.commandData.output;
    if (shipLevelId.empty())
        return;

    // Looked up first, so that a wrong id fails while the old ship is still whole.
    PlayerData& player = *dataProvider->GetPlayerData();
    // This keeps describing the level the player was in when the command began, even after
    // UpdatePlayerShipLevel has changed currentLevelId.
    const LevelDetailsData& currentLevel = *dataProvider->GetLevelDetails(player.currentLevelId);
    const LevelDetailsData& shipLevel = *dataProvider->GetLevelDetails(shipLevelId);

    DestroyEmptyTiles();
    const EntityList occupants = GetShipOccupants();
    const EntityList extensions = GetShipExtensions();
    // The inner call runs first, so the new cells exist and their offset is known before objects
    // are spawned on them.
    SpawnShipObjects(shipLevelId, LoadShipLevel(shipLevelId, currentLevel));
    UpdatePlayerShipLevel(player, currentLevel, shipLevelId);
    // Comes after the spawning, so the new ship's own objects get their places first and the old
    // ones take what is left nearby.
    RepositionOccupantsAndExtensions(occupants, extensions);

    UpdateShipStats(shipLevel);
    SpawnPremiumChests(shipLevel);
    CheckIfUnlocksZones(player, *dataProvider->GetGameConfig());
    UpdateUINotifications();
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, player.currentShipLevelId);
}

void UpdateShipCommand::DestroyEmptyTiles()
{
    gridService->DestroyCells(gridService->GetAllCellsWithTypeId(Constants::TILE_EMPTY_ID), true);
}

UpdateShipCommand::EntityList UpdateShipCommand::GetShipOccupants()
{
    return TakeOccupants(Constants::TILE_SHIP_ID);
}

UpdateShipCommand::EntityList UpdateShipCommand::GetShipExtensions()
{
    return TakeOccupants(Constants::TILE_EXTENSION_ID);
}

// Occupants are found through their cells, so they are collected before those cells are destroyed.
// They stay without a cell until RepositionOccupantsAndExtensions sets them down.
UpdateShipCommand::EntityList UpdateShipCommand::TakeOccupants(std::string_view cellTypeId)
{
    const GridService::Cells cells = gridService->GetAllCellsWithTypeId(cellTypeId);
    EntityList occupants = GridService::GetOccupants(cells);
    gridService->DestroyCells(cells, false);
    return occupants;
}

// Aboard the ship the new grid replaces the old one and tiles keep their coordinates, hence a zero
// offset. Elsewhere the deck is joined to the top of the present grid, and the result says how far
// its tiles have shifted.
IntVector2 UpdateShipCommand::LoadShipLevel(const std::string& shipLevel, const LevelDetailsData& currentLevelDetails)
{
    const Ptr<GridData> grid =
        mapReader->TILED_ReadGrid(database->GetAssetPath(shipLevel), gridService->grid()->settings);
    if (currentLevelDetails.isShip) {
        gridService->Load(grid);
        return {};
    }
    // Measured before AddGrid changes the grid that the offset refers to.
    const IntVector2 offsets = gridService->GetCellOffsets(*grid, GridAnchor::TOP);
    gridService->AddGrid(*grid, GridAnchor::TOP);
    return offsets;
}

void UpdateShipCommand::SpawnShipObjects(const std::string& shipLevel, IntVector2 offsets)
{
    for (const auto& [tile, objectId] : tiledDataProvider->GetGridObjects(shipLevel).objectDictionary) {
        CommandData spawn = SpawnOnGridRecord(objectId);
        spawn.animate = false;
        // The offset turns a tile of the ship's map into a cell of the loaded grid: tile (2, 3)
        // with offset (0, 5) is looked up at (2, 8).
        commandSystem->Execute({}, spawn, gridService->GetCell(tile.x + offsets.x, tile.y + offsets.y), GameEntity());
    }
}

void UpdateShipCommand::RepositionOccupantsAndExtensions(const EntityList& occupants, const EntityList& extensions)
{
    const auto setDown = [this](const EntityList& objects, std::string_view cellTypeId) {
        for (GameEntity object : objects) {
            // The object's own position serves as the starting point, since its former cell is
            // gone. Entities that no longer exist are skipped.
            if (object)
                gridService->SetDown(object, gridService->GetClosestCell(object.position(), true, {}, cellTypeId));
        }
    };
    // The new deck may lie elsewhere, so the nearest cell of any kind could be ashore, or one that a fitting needs.
    setDown(occupants, Constants::TILE_SHIP_ID);
    setDown(extensions, Constants::TILE_EXTENSION_ID);
}

void UpdateShipCommand::UpdatePlayerShipLevel(PlayerData& playerData, const LevelDetailsData& currentLevelDetails,
                                              const std::string& shipLevelId)
{
    playerData.currentShipLevelId = shipLevelId;
    // Only a player who is aboard changes level with the ship; on an island the current level
    // stays the island.
    if (currentLevelDetails.isShip)
        playerData.currentLevelId = shipLevelId;
}

// Without stats for the ship's zone object, armor and hit points keep their values, but the crew
// still grows.
void UpdateShipCommand::UpdateShipStats(const LevelDetailsData& levelDetails)
{
    if (const Ptr<const ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(levelDetails.zoneObjectId)) {
        PlayerData& player = *dataProvider->GetPlayerData();
        player.currentShipArmor = player.maxShipArmor = stats->armor;
        player.maxShipHp = stats->hp;
        player.maxHpCap = stats->hpCap;
        // Runs between the new base values and the refill, so that maxShipExtendedHp reflects the
        // extensions on the new ship. The ship then starts with full hit points.
        extensionsSystem->UpdateExtensions();
        player.currentShipHp = player.maxShipExtendedHp();
    }
    int& crewSize = dataProvider->GetCrewData()->shipCrewSize;
    // The increase stops at the configured maximum: 8 crew plus 3 with a limit of 10 gives 10.
    crewSize = std::min(crewSize + levelDetails.increaseCrewSize, dataProvider->GetGameConfig()->shipMaxCrewSize);
}

// Tops the chests up to the ship's maximum, as far as free deck cells allow. With a maximum of 3,
// one chest present and 5 free cells, 2 are spawned; with 1 free cell, just one. The old occupants
// must be back on deck by now, or their cells would count as free.
void UpdateShipCommand::SpawnPremiumChests(const LevelDetailsData& levelDetails)
{
    const auto freeCells = std::ranges::count_if(gridService->GetAllCellsWithTypeId(Constants::TILE_SHIP_ID),
                                                 [this](GameEntity cell) { return !gridService->IsOccupied(cell); });
    const int missing = levelDetails.maxPremiumChestCount -
                        Count(sceneSystem->GetAllEntitiesWithType(Constants::OBJECT_TYPE_PREMIUM_CHEST));
    for (int i = 0; i < missing && i < freeCells; ++i)
        commandSystem->Execute({}, SpawnOnGridRecord(Constants::OBJECT_ID_PREMIUM_CHEST_0),
                               sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_SHIP).position(), GameEntity());
}

// Raises the notice when an unvisited zone's required level has been reached. A requirement below
// 1 means that the zone is not unlocked this way, and the flag is never cleared here.
void UpdateShipCommand::CheckIfUnlocksZones(PlayerData& playerData, const GameConfig& gameConfig)
{
    const ProgressionData& progression = *dataProvider->GetProgressionData();
    for (const std::string& zoneId : gameConfig.visibleZonesOnWorldMap) {
        const int unlockLevel = dataProvider->GetLevelDetails(zoneId)->shipLevelUnlock;
        if (!Contains(progression.visitedZoneLevels, zoneId) && unlockLevel >= 1 &&
            progression.pirateLevel >= unlockLevel)
            playerData.showNewZones = true;
    }
}

void UpdateShipCommand::UpdateUINotifications()
{
    MissionProgressionData& missions = *dataProvider->GetMissionProgressionData();
    // The notice shows while the current step is unlocked but not yet completed, the same test
    // that StartNextStep uses.
    missions.hasNewMission = dataProvider->HasUnlockedCurrentMissionStep() &&
                             !dataProvider->HasCompletedMissionStep(missions.currentMissionStepId);
}

} // namespace saltmarrow
