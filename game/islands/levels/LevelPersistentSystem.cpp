/*
 * Turns the running level into records and has the database flush them. A save first replaces the
 * record's lists with entries built from live entities, and flushes only when forced. The ship has
 * a record of its own, written along with the island it is docked at, so cells are sorted by tile
 * type to decide which record an object belongs to. A level other than the current one can only
 * get a first record, built from its map. Arenas are not recorded; they are only flushed around.
 */
#include "game/islands/levels/LevelPersistentSystem.h"

#include "engine/app/Engine.h"
#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

using namespace Constants;

namespace {

constexpr char kName[] = "LevelPersistentSystem";

} // namespace

std::string LevelRecordKey(const std::string& levelId)
{
    return DB_KEY_RUNTIME_LEVEL_PREFIX + levelId;
}

// Never negative: if the device clock was set back, the level counts as saved just now, and no
// timer gains time.
float SecondsSinceSaved(const RuntimeLevelData& record)
{
    return float(std::max(DateTime::Now().SecondsSince(record.date), 0.0));
}

void LevelPersistentSystem::Initialize()
{
    playerData = dataProvider->GetPlayerData();
    SceneAttachment::ListenPause({this, &LevelPersistentSystem::OnPause});
    SceneAttachment::ListenQuit({this, &LevelPersistentSystem::OnQuit});
}

void LevelPersistentSystem::OnPause(bool paused)
{
    // Not threaded, because a paused app may be suspended before a background write is done.
    if (paused)
        SavePlayerCurrentLevel(true, false);
}

// A quit pauses first, which saves everything but in an arena.
void LevelPersistentSystem::OnQuit()
{
    // SavePlayerCurrentLevel returns early in an arena, so the pause has flushed nothing there.
    if (const auto level = dataProvider->GetLevelDetails(playerData->currentLevelId); level && level->isArena)
        FlushDatabase(false);
    if (const std::string failure = database->FlushFailure(); !failure.empty())
        Application::Abort(failure + "\nWhat was played since the last save has not been kept.");
}

void LevelPersistentSystem::SavePlayerCurrentLevel(bool forceSave, bool threaded)
{
    LogWrapper::DebugLog("[{0}] Start save", kName);
    const auto level = dataProvider->GetLevelDetails(playerData->currentLevelId);
    if (!level || level->isArena)
        return;
    // Between two levels the entities are gone, and writing then would replace good records with
    // empty lists. A forced save still flushes what is already in the database.
    if (!isCurrentLevelUnloaded)
        WriteLevel(*level);
    if (!forceSave)
        return;
    FlushDatabase(threaded);
    LogWrapper::DebugLog("[{0}] complete force save for files: {1}, {2}, {3}", kName, playerData->currentShipLevelId,
                         level->isIsland ? level->id : "n/a", level->isZone ? level->id : "n/a");
}

// For a level that is not open, this only makes sure that a record exists. An existing one is left
// alone, and then nothing is flushed either, even with forceSave.
void LevelPersistentSystem::SaveLevel(const std::string& levelId, bool forceSave, bool threaded)
{
    if (levelId == playerData->currentLevelId) {
        SavePlayerCurrentLevel(forceSave, threaded);
        return;
    }
    if (!dataProvider->GetLevelDetails(levelId) || database->HasKey(LevelRecordKey(levelId)))
        return;
    BuildFirstRecord(levelId);
    if (!forceSave)
        return;
    FlushDatabase(threaded);
    LogWrapper::DebugLog("[{0}] complete force save for file: {1}", kName, levelId);
}

// With persistence off, the records are still updated in the database object but not flushed from
// here.
void LevelPersistentSystem::FlushDatabase(bool threaded)
{
    if (enablePersistence)
        database->Flush(threaded);
}

void LevelPersistentSystem::WriteLevel(const LevelDetailsData& level)
{
    const bool hasGrid = bool(gridService->grid());
    // Comes before the dontPersistAfterVisit check, so that changes to the ship are kept even on
    // an island that is not.
    if (hasGrid && (level.isShip || level.isIsland))
        SaveShip();
    if (level.dontPersistAfterVisit)
        return;

    if (hasGrid && level.isIsland) {
        // Only the island's own tile types are listed; the ship's cells in the same grid went to
        // its own record above. The tavern passes false, so its record holds no crew.
        SaveLevelRuntimeData(level.isTavern ? TAVERN_SAVE_LEVEL_ID : level.id,
                             CellsByType({TILE_GRID_ID, TILE_SHOP_ID, TILE_TRADE_ID, TILE_TAVERN_ID}), !level.isTavern);
    } else if (level.isZone) {
        // Both calls write to the same record: this one sets the grid objects, and the next one
        // sets the zone objects and leaves these in place.
        if (hasGrid)
            SaveLevelRuntimeData(level.id, CellsByType({TILE_SEA_ID}), true);
        SaveZoneRuntimeData(level.id);
    }
}

void LevelPersistentSystem::SaveShip()
{
    SavePlayerWeapons(CellsByType({TILE_EXTENSION_ID}));
    // Counts plain ship tiles only; free extension and empty tiles are left out.
    playerData->nonOccupiedShipCellsCount = int(std::ranges::count_if(
        CellsByType({TILE_SHIP_ID}), [this](GameEntity cell) { return !gridService->IsOccupied(cell); }));
    // Without ship cells the record stays as it is, since an empty list would wipe the stored
    // ship.
    if (const auto cells = CellsByType({TILE_SHIP_ID, TILE_EXTENSION_ID, TILE_EMPTY_ID}); !cells.empty())
        SaveLevelRuntimeData(playerData->currentShipLevelId, cells, false);
}

// Rebuilds the list from scratch. Two weapons of the same kind give the same id twice, so the list
// also tells how many there are.
void LevelPersistentSystem::SavePlayerWeapons(const std::vector<GameEntity>& cells)
{
    playerData->weaponIds.clear();
    for (GameEntity occupant : GridService::GetOccupants(cells))
        if (dataProvider->GetWeaponStatsData(occupant.objectId()))
            playerData->weaponIds.push_back(occupant.objectId());
}

// All cells of the first type, then all of the second, and so on.
std::vector<GameEntity> LevelPersistentSystem::CellsByType(const std::vector<std::string>& typeIds) const
{
    std::vector<GameEntity> cells;
    for (const std::string& typeId : typeIds)
        std::ranges::copy(gridService->GetAllCellsWithTypeId(typeId), std::back_inserter(cells));
    return cells;
}

// Despite its name, saveNoHiredCrew set to true stores the crew still waiting to be hired; false
// clears the record's crew list.
void LevelPersistentSystem::SaveLevelRuntimeData(const std::string& levelId, const std::vector<GameEntity>& cells,
                                                 bool saveNoHiredCrew)
{
    std::vector<GridLevelObjectsLoaderSystem::Entry> entries;
    for (GameEntity occupant : GridService::GetOccupants(cells))
        if (occupant.isPersistLevelObject())
            entries.push_back(gridLevelObjectsLoader->BuildRuntimeGridObjectData(occupant));

    // These come last, so that at the next load they push nothing from its place.
    for (const GridService::LiftedObject& lifted : gridService->LiftedObjects()) {
        // A lifted object stands on no cell, so the type of the cell it was taken from decides:
        // one lifted off a ship tile goes into the ship's record, not the island's.
        const bool belongsHere = FindIf(cells, [&](GameEntity cell) { return cell.typeId() == lifted.cellTypeId; });
        if (belongsHere && lifted.object.isPersistLevelObject())
            entries.push_back(gridLevelObjectsLoader->BuildRuntimeGridObjectData(lifted.object, lifted.mapPosition));
    }
    std::ranges::copy(gridLevelObjectsLoader->Unplaced(levelId == playerData->currentShipLevelId),
                      std::back_inserter(entries));

    const Ptr<RuntimeLevelData> record = StampRecord(levelId);
    // Filled in after StampRecord has passed the record to the database, so this relies on both
    // sharing one object. The zone objects in the record are not touched.
    record->runtimeGridObjects = std::move(entries);
    record->runtimeCrewObjectData = saveNoHiredCrew ? NotHiredCrew() : std::vector<CrewObjectData>();
}

std::vector<CrewObjectData> LevelPersistentSystem::NotHiredCrew()
{
    std::vector<CrewObjectData> crew;
    for (GameEntity member :
         Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember, GameMatcher::FSM))) {
        if (!CrewObjectLoaderSystem::IsWaitingToBeHired(member))
            continue;
        // Equal entries are stored once.
        if (CrewObjectData entry = crewObjectLoader->BuildCrewObjectData(member); !Contains(crew, entry))
            crew.push_back(std::move(entry));
    }
    return crew;
}

void LevelPersistentSystem::SaveZoneRuntimeData(const std::string& levelId)
{
    std::vector<std::shared_ptr<RuntimeZoneObjectData>> entries;
    for (GameEntity object : Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::PersistZoneObject)))
        entries.push_back(zoneLevelObjectsLoader->BuildRuntimeZoneObjectData(object).shared());
    StampRecord(levelId)->runtimeZoneObjects = std::move(entries);
}

// The level's stored record, new if need be, dated now.
Ptr<RuntimeLevelData> LevelPersistentSystem::StampRecord(const std::string& levelId)
{
    Ptr<RuntimeLevelData> record = database->Get<RuntimeLevelData>(LevelRecordKey(levelId));
    if (!record)
        record = MakePtr<RuntimeLevelData>();
    record->levelId = levelId;
    record->date = DateTime::Now();
    database->Set(LevelRecordKey(levelId), record, true, false);
    return record;
}

// Sets a whole new record, so it is meant for a level without one; SaveLevel checks that first. It
// reads the level's map and does not need the level to be loaded.
void LevelPersistentSystem::BuildFirstRecord(const std::string& levelId)
{
    RuntimeLevelData record{.levelId = levelId, .date = DateTime::Now()};
    const std::string mapPath = database->GetAssetPath(levelId);
    if (mapReader->HasLayer(mapPath, DB_KEY_LAYER_TILED_OBJECTS))
        for (const auto& [cell, objectId] : gridLevelObjectsLoader->VisibleMapObjects(levelId))
            record.runtimeGridObjects.push_back(gridLevelObjectsLoader->BuildNewEntry(objectId, cell));
    for (const auto& [cell, objectId] : mapReader->TILED_ReadCrew(mapPath))
        record.runtimeCrewObjectData.push_back(crewObjectLoader->BuildCrewObjectData(cell, objectId));
    AddFirstZoneEntries(record);
    database->Set(LevelRecordKey(levelId), std::move(record), true, false);
}

// An area that is not unlocked yet is stored as its cloud: unlocking it is what brings its objects.
void LevelPersistentSystem::AddFirstZoneEntries(RuntimeLevelData& record)
{
    if (dataProvider->GetZoneMapDataByZone(record.levelId).empty())
        return;
    for (const auto& [objectId, position] : zoneLevelObjectsLoader->GetMapPlacements(record.levelId)) {
        // The object is created only to read its starting state and is destroyed in the same pass.
        // Otherwise it would remain among the entities of the level that is open.
        const GameEntity object = factoryEntity->CreateZoneObject(objectId, record.levelId, false);
        const Ptr<RuntimeZoneObjectData> entry = zoneLevelObjectsLoader->BuildRuntimeZoneObjectData(object);
        entry->forceSpawnGroup = object.hasGroupSpawner();
        // Replaces the position taken from the temporary object with the one from the map.
        entry->worldPos = entry->AISpawnPos = position;
        object.Destroy();
        record.runtimeZoneObjects.push_back(entry.shared());
    }
}

} // namespace saltmarrow
