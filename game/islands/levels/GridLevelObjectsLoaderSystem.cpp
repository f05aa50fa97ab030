/*
 * Fills the loaded grid with a level's objects, from the map on a first visit and from the saved
 * record afterwards, and edits stored records by level id. Everything that is put on the grid goes
 * through Spawn, which tells whether it found a place. Stored entries that did not are kept in one
 * of two lists, for ship or land, and collected objects stay in the player's list. Initialize has
 * to run first, since the collected objects and KeepUnplaced read the player data.
 */
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/GridObjectState.h"
#include "game/islands/levels/LevelPersistentSystem.h"

namespace saltmarrow {

using namespace Constants;

void GridLevelObjectsLoaderSystem::Initialize()
{
    playerData = dataProvider->GetPlayerData();
}

void GridLevelObjectsLoaderSystem::SpawnGridObjects(const std::string& levelId, IntVector2 offset)
{
    SpawnGridObjects(*dataProvider->GetLevelDetails(levelId), offset);
}

void GridLevelObjectsLoaderSystem::SpawnGridObjects(const LevelDetailsData& level, IntVector2 offset)
{
    const auto record = database->Get<RuntimeLevelData>(LevelRecordKey(level.id));
    if (!record) {
        // Without a record the map alone decides, and the steps below are passed over.
        for (const auto& [position, objectId] : VisibleMapObjects(level.id))
            Spawn(objectId, CellAt(position, offset));
        return;
    }
    SpawnStoredObjects(level, *record, offset);
    if (level.isShip)
        PerformShipValidation(level, offset);
    // Comes last, so that stored objects get their cells first and the collected ones only fill
    // what is left.
    SpawnCollectedObjects();
}

std::vector<std::pair<IntVector2, std::string>>
GridLevelObjectsLoaderSystem::VisibleMapObjects(const std::string& levelId)
{
    const TiledLevelData map = tiledDataProvider->GetGridObjects(levelId);
    std::vector<std::pair<IntVector2, std::string>> objects;
    for (const auto& [position, cloudId] : map.cloudDictionary)
        objects.emplace_back(position, dataProvider->GetCloudData(cloudId)->gridObjectId);
    // A cloud hides what lies under it: where the map has a cloud and a chest at (2, 3), only the
    // cloud's object is listed.
    for (const auto& [position, objectId] : map.objectDictionary)
        if (!map.cloudDictionary.contains(position))
            objects.emplace_back(position, objectId);
    return objects;
}

// Where the map has changed since the save, the nearest cell stands in for a missing one.
GameEntity GridLevelObjectsLoaderSystem::CellAt(IntVector2 mapPosition, IntVector2 offset) const
{
    // Map positions are relative to their own grid. With an offset of (10, 0), position (2, 3) is
    // looked up at row 12, column 3.
    const Vec2 key(mapPosition.x + offset.x, mapPosition.y + offset.y);
    if (const GameEntity cell = gridService->GetCell(int(key.x), int(key.y)))
        return cell;
    const GridService::Cells cells = gridService->GetAllCells([](GameEntity) { return true; });
    const auto distance = [key](GameEntity cell) { return Distance(key, Vec2(cell.row(), cell.column())); };
    // If (12, 3) is missing and the grid has (11, 3) and (9, 3), the distances are 1 and 3, so
    // (11, 3) is taken. The answer is null only when the grid has no cells.
    return cells.empty() ? GameEntity() : std::ranges::min(cells, {}, distance);
}

// False when there was no room.
bool GridLevelObjectsLoaderSystem::Spawn(const std::string& objectId, GameEntity cell,
                                         const std::function<void(GameEntity)>& restore)
{
    CommandData record = SpawnOnGridRecord(objectId);
    record.animate = false;
    // Loading is not a first appearance, so the level-load command runs in place of the spawn
    // command.
    record.triggerSpawnCommand = false;
    record.triggerLevelLoadCommand = true;

    bool wasPlaced = false;
    // Captures locals by reference, so it has to be called before Execute returns. If it is not
    // called, because the command found no place or failed early, the answer stays false.
    const auto onSpawned = [&](const CommandCallback& result) {
        wasPlaced = true;
        if (restore && result.spawned)
            restore(result.spawned);
    };
    // One faulty object must not cost the player the rest of the level.
    Guard(objectId, [&] { commandSystem->Execute(onSpawned, record, cell, GameEntity()); });
    return wasPlaced;
}

void GridLevelObjectsLoaderSystem::SpawnStoredObjects(const LevelDetailsData& level, const RuntimeLevelData& record,
                                                      IntVector2 offset)
{
    // Taken once, so that all timers of the level advance by the same time.
    const float elapsed = SecondsSinceSaved(record);
    // A copy, since a level-load command may add to the record.
    for (const Entry& entry : std::vector(record.runtimeGridObjects)) {
        const auto restore = [&](GameEntity object) { RestoreGridObjectState(object, *entry, elapsed); };
        // The stored entry itself is kept, so its saved state and position are not lost.
        if (!Spawn(entry->id, CellAt({entry->x, entry->y}, offset), restore))
            Unplaced(level.isShip).push_back(entry);
    }
}

void GridLevelObjectsLoaderSystem::PerformShipValidation(const LevelDetailsData& level, IntVector2 offset)
{
    // One ship object on the grid is enough. Otherwise the first one in the map is spawned again,
    // and the search ends there whether or not it found room.
    if (sceneSystem->GetEntityWithTypeIdOnGrid(OBJECT_TYPE_SHIP))
        return;
    for (const auto& [position, objectId] : tiledDataProvider->GetGridObjects(level.id).objectDictionary) {
        if (TypeOf(objectId) == OBJECT_TYPE_SHIP) {
            Spawn(objectId, CellAt(position, offset));
            return;
        }
    }
}

void GridLevelObjectsLoaderSystem::SpawnCollectedObjects()
{
    const auto isFreeOnShip = [this](GameEntity cell) {
        return (cell.typeId() == TILE_SHIP_ID || cell.typeId() == TILE_EXTENSION_ID) && !gridService->IsOccupied(cell);
    };
    std::vector<std::string>& collected = playerData->collectedObjectsFromZone;
    // Walks a copy, since placed objects are taken out of the list inside the loop.
    for (const std::string& objectId : std::vector(collected)) {
        // Searched anew for each object, because the previous one may have filled a cell. With
        // three single-cell objects and two free cells, two are placed and the third stays in the
        // list for a later load.
        const GridService::Cells candidates = gridService->GetAllCells(isFreeOnShip);
        if (candidates.empty())
            return;
        if (Spawn(objectId, Random::Pick(candidates)))
            RemoveFirst(collected, objectId);
    }
}

GridLevelObjectsLoaderSystem::Entry GridLevelObjectsLoaderSystem::BuildRuntimeGridObjectData(GameEntity entity) const
{
    const GameEntity pivot = entity.hasGrid() ? entity.grid().pivot : GameEntity();
    // An entity without a pivot is saved at (-1, -1). On loading, CellAt treats that like any
    // other position and falls back to the nearest cell.
    return BuildRuntimeGridObjectData(entity, pivot ? GridService::MapPositionOf(pivot) : IntVector2{-1, -1});
}

GridLevelObjectsLoaderSystem::Entry
GridLevelObjectsLoaderSystem::BuildRuntimeGridObjectData(GameEntity entity, IntVector2 mapPosition) const
{
    const Entry entry = std::make_shared<RuntimeGridObjectData>();
    entry->x = mapPosition.x;
    entry->y = mapPosition.y;
    SaveGridObjectState(entity, *entry);
    return entry;
}

GridLevelObjectsLoaderSystem::Entry GridLevelObjectsLoaderSystem::BuildNewEntry(const std::string& objectId,
                                                                                IntVector2 mapPosition)
{
    // The object exists only to have its state written down. Loot has to be assigned before the
    // entry is built, and the object destroyed after.
    const GameEntity object = factoryEntity->CreateBlankGridObject(objectId, false);
    AssignFirstLoot(object);
    const Entry entry = BuildRuntimeGridObjectData(object, mapPosition);
    object.Destroy();
    return entry;
}

// A stored object never runs its spawn command, so a chest is filled here.
void GridLevelObjectsLoaderSystem::AssignFirstLoot(GameEntity object)
{
    if (!object.hasCommand())
        return;
    for (const std::string& commandId : {object.command().onSpawnCommand, object.command().onLevelLoadCommand}) {
        const auto command = database->Get<CommandData>(commandId);
        // The loot holder check lets the first loot command win, so a second one cannot fill the
        // object again.
        if (!command || command->type != COMMAND_ASSIGN_LOOT || object.hasLootHolder())
            continue;
        const LootData& loot = *database->Get<LootData>(command->output);
        object.AddLootHolder(
            {command->output, GameUtils::BuildLootFromData(*database, loot, *dataProvider->GetProgressionData())});
        LogWrapper::DebugLog("[{0}] Add loot to entity: {1}", "LevelPersistentSystem", object.objectId());
    }
}

void GridLevelObjectsLoaderSystem::KeepUnplaced(GameEntity entity, IntVector2 mapPosition, std::string_view cellTypeId)
{
    // The cell type counts as well as the level, so an object from a ship tile goes to the ship's
    // list even while the current level is land.
    const bool onShip = dataProvider->GetLevelDetails(playerData->currentLevelId)->isShip ||
                        cellTypeId == TILE_SHIP_ID || cellTypeId == TILE_EXTENSION_ID || cellTypeId == TILE_EMPTY_ID;
    Unplaced(onShip).push_back(BuildRuntimeGridObjectData(entity, mapPosition));
}

void GridLevelObjectsLoaderSystem::ForgetUnplaced()
{
    // Entries that nobody has taken over by now are gone.
    unplacedOnShip.clear();
    unplacedOnLand.clear();
}

bool GridLevelObjectsLoaderSystem::DidAnyTimerCompleteForLevel(const std::string& levelId)
{
    const auto record = database->Get<RuntimeLevelData>(LevelRecordKey(levelId));
    // A level that was never saved has no timers to run out.
    if (!record)
        return false;
    const float elapsed = SecondsSinceSaved(*record);
    return FindIf(record->runtimeGridObjects,
                  [elapsed](const Entry& entry) { return HasTimerRunOut(*entry, elapsed); });
}

Ptr<RuntimeGridObjectData> GridLevelObjectsLoaderSystem::AddObjectInIsland(const std::string& objectId,
                                                                           const std::string& levelId,
                                                                           const std::string& nearbyObject)
{
    if (objectId.empty() || levelId.empty())
        return nullptr;
    std::vector<Entry>& entries = StoredLevel(levelId)->runtimeGridObjects;
    Ptr<RuntimeGridObjectData> neighbour =
        FindEntry(entries, [&](const auto& each) { return each.id == nearbyObject; });
    // Falls back from the named neighbour to a random entry, and in an empty level to position (0,
    // 0). The new entry shares its neighbour's position, so a free cell is not looked for here.
    if (!neighbour && !entries.empty())
        neighbour = Random::Pick(entries);

    const Entry entry = BuildNewEntry(objectId, neighbour ? IntVector2{neighbour->x, neighbour->y} : IntVector2{});
    entries.push_back(entry);
    // The same entry that the record holds, so changes made by the caller reach the record.
    return entry;
}

bool GridLevelObjectsLoaderSystem::HasIslandFreeSpace(const std::string& levelId)
{
    // Compares the number of entries with the map area, whatever the footprints: with an area of
    // 20, 19 entries leave space and 20 do not.
    return Count(StoredLevel(levelId)->runtimeGridObjects) <
           tiledDataProvider->GetMapArea(database->GetAssetPath(levelId));
}

void GridLevelObjectsLoaderSystem::RemoveObjectOfType(const std::string& levelId,
                                                      const std::vector<std::string>& typeIds, int amount)
{
    std::vector<Entry>& entries = StoredLevel(levelId)->runtimeGridObjects;
    for (const std::string& typeId : typeIds) {
        // Runs backwards, so that erasing does not shift entries still to be visited; the latest
        // go first. The amount is shared by all types in their given order: with an amount of 3,
        // two of A and two of B, both As and the last B are removed.
        for (int i = Count(entries) - 1; i >= 0; --i) {
            if (TypeOf(entries[i]->id) != typeId)
                continue;
            entries.erase(entries.begin() + i);
            if (--amount <= 0)
                return;
        }
    }
}

Ptr<RuntimeLevelData> GridLevelObjectsLoaderSystem::StoredLevel(const std::string& levelId)
{
    return GameUtils::GetRuntimeLevelData(*database, *levelPersistent, levelId);
}

std::string GridLevelObjectsLoaderSystem::TypeOf(const std::string& objectId)
{
    const auto data = database->Get<ObjectData>(objectId);
    // An unknown id gives an empty type, so callers can compare without a null check.
    return data ? data->typeId : "";
}

} // namespace saltmarrow
