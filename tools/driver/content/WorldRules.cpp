/*
 * Checks the content that makes up the world: the game config, the levels with their maps, the
 * areas at sea, zone objects, ships, weapons and visitors. CheckWorld calls the checks in turn,
 * and CheckLevel sends zones and arenas to the sea map rules and other levels to the grid map
 * rules. A map comes as layers of cells that hold ids, which LayerField gathers into a Field for
 * RowCheck and CellType resolves to a tile type. State is kept only within one map or one pass
 * over a table, as with the cells already taken and the previous ship level.
 */
#include "engine/base/Lists.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

#include <set>
#include <unordered_set>

namespace saltmarrow::driver {
namespace {

using namespace Constants;

const Ids kShipCells = {TILE_SHIP_ID, TILE_EXTENSION_ID, TILE_EMPTY_ID};
const Ids kIslandCells = {TILE_GRID_ID, TILE_SHOP_ID, TILE_TRADE_ID, TILE_TAVERN_ID};

// Gathers the ids in a layer so that RowCheck can treat them like a column. An id that lies on
// several cells appears several times, and CheckArea relies on that when it counts.
Field LayerField(const Content& content, const std::string& levelId, const std::string& layer, std::string_view name)
{
    Ids ids;
    for (const auto& [cell, id] : content.Layer(levelId, layer))
        ids.push_back(id);
    return {name, ids};
}

// Empty where there is no cell.
std::string CellType(const Content& content, const std::string& levelId, IntVector2 cell)
{
    // contains is asked first because `at` needs a cell that exists. A tile whose id has no row
    // gives the empty type as well, so callers need no null check.
    const TiledObjects& tiles = content.Layer(levelId, DB_KEY_LAYER_TILED_TILE);
    const auto tile = tiles.contains(cell) ? content.Find<ObjectData>(tiles.at(cell)) : nullptr;
    return tile ? tile->typeId : "";
}

void CheckConfig(Content& content)
{
    const GameConfig& config = content.Config();
    const RowCheck check(content, DB_KEY_GAME_CONFIG, config.id);
    for (const Field& field :
         {FIELD_OF(config, initialLevel), FIELD_OF(config, initalShip), FIELD_OF(config, initialZoneLevel),
          FIELD_OF(config, visibleZonesOnWorldMap), FIELD_OF(config, banditsInZoneLevel),
          FIELD_OF(config, rescueEncounterZoneEnable), FIELD_OF(config, enableCloudAtZone)})
        check.Names(field, &LevelDetailsData::id);
    for (const Field& field : {FIELD_OF(config, arenaSpawnPointId), FIELD_OF(config, banditSpawnGroupId),
                               FIELD_OF(config, rescueEncounterGroupSpawners)})
        check.Names<ZoneObjectData>(field);
    for (const Field& field : {FIELD_OF(config, startMissionStepId), FIELD_OF(config, shipDisplayNames),
                               FIELD_OF(config, shipDisplayNamePrefixs), FIELD_OF(config, shipDisplayNameSufixs)})
        check.Filled(field);
    check.Names(FIELD_OF(config, startMissionStepId), &MissionData::missionStepId);
    check.Names(FIELD_OF(config, dynamicTradeIds), &TradeData::tradeBuilding);
    check.NamesGridType(FIELD_OF(config, resourceNodeMapping));
    check.NamesGridType(FIELD_OF(config, sailReminderBlockersObjectTypeIds));
    check.NamesTemplate(FIELD_OF(config, cloudPrefabs));
    check.NamesTemplate({"miniMapNavigators", ValuesOf(config.miniMapNavigators)});

    check.Positive("quickTravelChargeCooldown", config.quickTravelChargeCooldown);
    check.Positive("HCtoSC", config.HCtoSC);
    check.Positive("islandAutoEntranceTime", config.islandAutoEntranceTime);
    check.Positive("holdSelectElapseTime", config.holdSelectElapseTime);
    check.Positive("thiefSystemCooldown", config.thiefSystemCooldown.min);
    check.Require(Vec3(config.cartGridSettings.startPos) == Vec3(0), "cartGridSettings", "must start at the origin");
    // A level that does not exist gives null here and is left to the name check above, so
    // `isIsland` is read only from a real row.
    if (const LevelDetailsData* first = content.Level(config.initialLevel))
        check.Require(first->isIsland, "initialLevel", "a new game must begin on an island");
    check.Require(config.minIslandAutoEntranceDistance <= config.minDistanceShipIsland, "minIslandAutoEntranceDistance",
                  "must not exceed minDistanceShipIsland");
    check.Require(config.minShipAutoCollectDistance <= config.minShipTapCollectDistance, "minShipAutoCollectDistance",
                  "must not exceed minShipTapCollectDistance");
    check.Require(config.pointInterestMinMaxDistance.min < config.pointInterestMinMaxDistance.max,
                  "pointInterestMinMaxDistance", "must not be an empty range");
    // Shared bounds are allowed: 4 to 8 fits in a stretched range of 4 to 10, while 3 to 8 does
    // not, since 4 is above 3.
    check.Require(config.isoCameraStretchedZoomRange.min <= config.isoCameraZoomRange.min &&
                      config.isoCameraZoomRange.max <= config.isoCameraStretchedZoomRange.max,
                  "isoCameraZoomRange", "must lie inside the stretched range");
}

// Lays the object's footprint on the map and claims its cells. `taken` belongs to the whole map
// and comes from CheckGridMap, so an overlap between two objects shows up when the second one is
// placed.
void CheckPlacement(const Content& content, const RowCheck& check, const std::string& levelId, IntVector2 pivot,
                    const GridObject& object, std::unordered_set<IntVector2>& taken)
{
    // Without a footprint, an object covers just its pivot cell, with mark 1.
    const auto footprint = object.footprintData.empty() ? std::vector<std::vector<int>>{{1}} : object.footprintData;
    // Mark 1 asks for one of the object's own cell types, 2 for a shop cell and 3 for a trade
    // cell. Other marks claim nothing and need no cell, so a footprint can have gaps.
    const std::map<int, Ids> allowed = {{1, object.positionOnTypeCells}, {2, {TILE_SHOP_ID}}, {3, {TILE_TRADE_ID}}};
    for (int column = 0; column < Count(footprint); ++column) {
        for (int row = 0; row < Count(footprint[column]); ++row) {
            const int mark = footprint[column][row];
            // The inner index goes along x and the outer along y. With the pivot at 5, 2 and the
            // footprint {{1, 1}, {0, 2}}, the first two marks fall on 5, 2 and 6, 2, the 0 is
            // skipped, and the 2 needs a shop cell at 6, 3.
            const IntVector2 cell{pivot.x + row, pivot.y + column};
            // insert().second is false for a cell that is claimed already. The insert runs only
            // when the type fits, so a misfit does not claim its cell and spoil it for the next
            // object.
            if (allowed.contains(mark))
                check.Require(Contains(allowed.at(mark), CellType(content, levelId, cell)) && taken.insert(cell).second,
                              DB_KEY_LAYER_TILED_OBJECTS,
                              fmt::format("{} does not fit on the cell {}, {}", object.objectId, cell.x, cell.y));
        }
    }
}

// Looks at what lies in the layers, then at how the objects fit, then at what this kind of level
// needs. Ship levels return early, as the last two rules are for islands.
void CheckGridMap(Content& content, const LevelDetailsData& level)
{
    const RowCheck check(content, "Maps", level.id);
    const auto layer = [&](const char* name) { return LayerField(content, level.id, name, name); };
    check.Filled(layer(DB_KEY_LAYER_TILED_TILE));
    check.Filled(layer(DB_KEY_LAYER_TILED_OBJECTS));
    check.Each(layer(DB_KEY_LAYER_TILED_TILE), level.isShip ? "ship tile" : "island tile", [&](const std::string& id) {
        const auto tile = content.Find<ObjectData>(id);
        return tile && Contains(level.isShip ? kShipCells : kIslandCells, tile->typeId);
    });
    check.Names<GridObject>(layer(DB_KEY_LAYER_TILED_OBJECTS));
    check.Names(layer(DB_KEY_LAYER_TILED_CLOUDS), &CloudData::gridObjectId);
    check.Names<CrewMemberData>(layer(DB_KEY_LAYER_TILED_CREW));
    if (level.isShip || level.isTavern || level.dontPersistAfterVisit)
        check.Require(!content.HasLayer(level.id, DB_KEY_LAYER_TILED_CREW), DB_KEY_LAYER_TILED_CREW,
                      "its crew would come anew at every visit");

    std::unordered_set<IntVector2> taken;
    std::set<std::string> types;
    for (const auto& [cell, id] : content.Layer(level.id, DB_KEY_LAYER_TILED_OBJECTS)) {
        // Ids without a row are skipped, because the name check on this layer covers them.
        if (const auto object = content.Find<GridObject>(id)) {
            CheckPlacement(content, check, level.id, cell, *object, taken);
            types.insert(object->typeId);
        }
    }
    const TiledObjects& tiles = content.Layer(level.id, DB_KEY_LAYER_TILED_TILE);
    if (level.isShip) {
        // Comparing whole sets also catches a ship map without objects, as an empty set differs
        // from one that holds the hull's type.
        check.Require(types == std::set<std::string>{OBJECT_TYPE_SHIP}, DB_KEY_LAYER_TILED_OBJECTS,
                      "must hold the hull and nothing else");
        for (const auto& [cell, id] : content.Layer(level.id, DB_KEY_LAYER_TILED_OBJECTS))
            if (const auto hull = content.Find<GridObject>(id))
                check.Require(
                    hull->positionOnTypeCells == Ids{TILE_EMPTY_ID}, DB_KEY_LAYER_TILED_OBJECTS,
                    fmt::format("{} must stand on \"{}\" cells only, or an upgrade would copy it", id, TILE_EMPTY_ID));
        return;
    }
    check.Require(std::ranges::any_of(tiles, [](const auto& tile) { return tile.first.x == 0; }),
                  DB_KEY_LAYER_TILED_TILE, "thieves and traders need a cell in row 0");
    check.Require(std::ranges::any_of(
                      tiles, [&](const auto& tile) { return CellType(content, level.id, tile.first) == TILE_SHOP_ID; }),
                  DB_KEY_LAYER_TILED_TILE, "without a market stall a full island cannot be cleared");
}

// Counts by the tile's type and not by its id, so three cells of one tile and two of another with
// the same type give 5.
int CountCells(const Content& content, const std::string& levelId, const std::string& typeId)
{
    return int(std::ranges::count_if(content.Layer(levelId, DB_KEY_LAYER_TILED_TILE), [&](const auto& tile) {
        return CellType(content, levelId, tile.first) == typeId;
    }));
}

// An upgrade keeps every object where it stands, so a ship level may not lose deck or extension cells. The ship levels
// follow each other in table order.
void CheckShipGrowth(Content& content)
{
    // Null until the first ship level, which has nothing to be compared with. It points at a row
    // of the table, so the loop must go by reference: a copy would be gone after its turn.
    const LevelDetailsData* previous = nullptr;
    for (const LevelDetailsData& level : content.All<LevelDetailsData>()) {
        if (!level.isShip)
            continue;
        // A ship level is held against the one directly before it. With 20, 24 and 22 deck cells
        // the third fails against the second, though it has more than the first.
        if (previous)
            for (const char* typeId : {TILE_SHIP_ID, TILE_EXTENSION_ID})
                RowCheck(content, "Maps", level.id)
                    .Require(CountCells(content, level.id, typeId) >= CountCells(content, previous->id, typeId),
                             DB_KEY_LAYER_TILED_TILE,
                             fmt::format("has fewer \"{}\" cells than {} before it", typeId, previous->id));
        previous = &level;
    }
}

void CheckArea(Content& content, const ZoneMapData& area)
{
    const RowCheck check(content, DB_KEY_ZONE_MAP_DATA, area.zoneLevelId + " " + area.layerId);
    check.Names(FIELD_OF(area, zoneLevelId), &LevelDetailsData::id);
    check.Names<ZoneObjectData>(FIELD_OF(area, areaCloudId));
    const Field clouds = LayerField(content, area.zoneLevelId, DB_KEY_LAYER_TILED_CLOUDS, "areaCloudId");
    check.Require(std::ranges::count(clouds.values, area.areaCloudId) == 1, "areaCloudId",
                  "must have exactly one tile in the map's clouds");
    // A zero in either direction makes the product 0, so one rule catches both.
    check.Positive("cloudSize", area.cloudSize.x * area.cloudSize.y);

    const Field objects = LayerField(content, area.zoneLevelId, area.layerId, "layerId");
    check.Filled(objects);
    check.Names<ZoneObjectData>(objects);
    // Only ids that begin with the island type or the camp id are held to this; others pass at
    // once. Such an id must be the zoneObjectId of a level and lie in this layer exactly once, so
    // with two copies of an island both entries fail.
    check.Each(objects, "level's one place at sea, as its prefix says", [&](const std::string& id) {
        return !(id.starts_with(OBJECT_TYPE_ISLAND) || id.starts_with(OBJECT_ID_CAMP)) ||
               (content.Find(&LevelDetailsData::zoneObjectId, id) && std::ranges::count(objects.values, id) == 1);
    });
    // Find gives back one row for the zone, and that row stands for its first area. Other areas of
    // the zone may have a pirateLevel above 0 and need no camp.
    if (content.Find(&ZoneMapData::zoneLevelId, area.zoneLevelId) == &area)
        check.Require(area.pirateLevel == 0 && Contains(objects.values, OBJECT_ID_CAMP), "layerId",
                      "a zone's first area must be open from the start, and hold the camp");
}

// Zones and arenas have no grid, so the two layers that CheckGridMap wants filled are ruled out
// here, and a boundary is required instead.
void CheckSeaMap(Content& content, const LevelDetailsData& level)
{
    const RowCheck check(content, "Maps", level.id);
    for (const char* name : {DB_KEY_LAYER_TILED_TILE, DB_KEY_LAYER_TILED_OBJECTS})
        check.Require(!content.HasLayer(level.id, name), name, "a sea map must not have this layer");
    const Field boundary = LayerField(content, level.id, DB_KEY_LAYER_TILED_BOUNDARY, DB_KEY_LAYER_TILED_BOUNDARY);
    check.Filled(boundary);
    check.Names<ZoneObjectData>(boundary);
    // An opponent is known only for an arena that a PirateBlackListData row names. For other
    // levels `rung` is null and the rule is skipped.
    if (const auto* rung = content.Find(&PirateBlackListData::arenaLevelId, level.id))
        check.Require(Contains(boundary.values, content.Config().arenaSpawnPointId) &&
                          Contains(boundary.values, rung->opponentObjectId),
                      boundary.name, "must hold the spawn point and the opponent");
}

void CheckLevel(Content& content, const LevelDetailsData& level)
{
    const RowCheck check(content, DB_KEY_LEVEL_DETAILS_DATA, level.id);
    check.Require(content.Level(level.id) == &level, "id", "has a row already");
    // A level that is neither a zone nor an arena takes its text from "Islands/", and that goes
    // for a ship too.
    check.HasTerm(level.isZone ? "Zones/" : level.isArena ? "Arenas/" : "Islands/", FIELD_OF(level, id));
    check.Names<ZoneObjectData>(FIELD_OF(level, zoneObjectId));
    check.NamesTemplate(FIELD_OF(level, backgroundPrefab));
    check.NamesGridType(FIELD_OF(level, islandMainResources));
    check.Require(!level.isTavern || level.isIsland, "isIsland", "a tavern is an island too");
    if (level.isShip)
        check.Names(FIELD_OF(level, zoneObjectId), &ZoneObjectStatsData::objectId);
    if (level.isZone)
        check.Require(level.shipLevelUnlock == 0 && level.mapPiecesUnlock == 0, "shipLevelUnlock",
                      "a zone that unlocks ends thief raids for good; lock the area of its gate instead");
    // The return must stay ahead of the rules below: a sea map may not have the tile and object
    // layers, so it would fail in CheckGridMap.
    if (level.isZone || level.isArena) {
        CheckSeaMap(content, level);
        return;
    }
    check.Require(level.cameraPosition.y == content.Config().isoCameraBoundaryCenter.y, "cameraPosition",
                  "must be as high as isoCameraBoundaryCenter");
    CheckGridMap(content, level);
}

// Called only for objects whose groupSpawnerType is not NONE. That type decides which of two
// columns holds the members, and the rules after it treat both alike.
void CheckSpawner(const Content& content, const RowCheck& check, const ZoneObjectData& spawner)
{
    Field members = FIELD_OF(spawner, arrayGroupObjectIds);
    if (spawner.groupSpawnerType == GroupSpawnerType::SINGLE_OBJECT)
        members = FIELD_OF(spawner, singleGroupObjectId);
    check.Filled(members);
    check.Each(members, "other zone object that persists", [&](const std::string& id) {
        const auto member = content.Find<ZoneObjectData>(id);
        return member && member->persistInZone && id != spawner.objectId;
    });
    // The larger of groupInitSize and the number of members counts: with a size of 2 and 3 members
    // it is 3, so groupMaxSize must be at least 3.
    check.Require(std::max(spawner.groupInitSize, Count(members.values)) <= spawner.groupMaxSize, "groupMaxSize",
                  "is smaller than the first group");
    check.Require(spawner.persistInZone, "persistInZone", "a spawner must persist");
    // A command on timeout or removal with an empty group is enough; with neither, an empty
    // spawner would stay for good.
    check.Require(!spawner.onTimeoutCommand.empty() || spawner.destroyIfGroupEmpty, "destroyIfGroupEmpty",
                  "a spawner must either refill or go");
}

// The commands of a zone object are checked in CheckThings, not here.
void CheckZoneObject(Content& content, const ZoneObjectData& object)
{
    const RowCheck check(content, DB_KEY_ZONE_OBJECT_DATA, object.objectId);
    check.Filled(FIELD_OF(object, prefab));
    for (const Field& field : {FIELD_OF(object, prefab), FIELD_OF(object, mapIcon), FIELD_OF(object, islandUIIcons)})
        check.NamesTemplate(field);
    check.NamesSprite(FIELD_OF(object, icon));
    if (!object.onTimeoutCommand.empty())
        check.Positive("groupSpawnTimeout", object.groupSpawnTimeout.min);
    if (object.groupSpawnerType != GroupSpawnerType::NONE)
        CheckSpawner(content, check, object);

    // Null for an object without stats, which then needs no text under "Ships/" and does not count
    // as the player's ship.
    const auto* stats = content.Find(&ZoneObjectStatsData::objectId, object.objectId);
    if (stats)
        check.HasTerm("Ships/", FIELD_OF(object, typeId));
    // The player's ship must be tested first. Ship levels have a zoneObjectId too, so in the other
    // order a player's ship named there would count as a place and be asked to persist.
    if (stats && stats->movementType == ZONE_OBJECT_PLAYER_MOVEMENT)
        check.Require(!object.persistInZone, "persistInZone", "the player's ship must not persist");
    else if (content.Find(&LevelDetailsData::zoneObjectId, object.objectId))
        check.Require(object.persistInZone, "persistInZone", "a place must persist");
}

void CheckCombat(Content& content)
{
    const Ids movements = {ZONE_OBJECT_PLAYER_MOVEMENT, ZONE_OBJECT_AI_FIGHTER_MOVEMENT, ZONE_OBJECT_AI_FLEE_MOVEMENT};
    for (const ZoneObjectStatsData& ship : content.All<ZoneObjectStatsData>()) {
        const RowCheck check(content, DB_KEY_ZONE_OBJECTS_STATS_DATA, ship.objectId);
        check.Names<ZoneObjectData>(FIELD_OF(ship, objectId));
        check.Names(FIELD_OF(ship, weaponList), &WeaponStatsData::objectId);
        check.Each(FIELD_OF(ship, movementType), "movement", [&](const auto& id) { return Contains(movements, id); });
        check.Filled(FIELD_OF(ship, groupId));
        // hp equal to hpCap passes and hp of 0 fails. The cap needs no test against 0 of its own,
        // since it is at least hp.
        check.Require(0 < ship.hp && ship.hp <= ship.hpCap, "hpCap", "must be at least hp, and both above 0");
        check.Require(ship.maxSpeed <= ship.maxSpeedCap, "maxSpeedCap", "must be at least maxSpeed");
    }
    for (const WeaponStatsData& weapon : content.All<WeaponStatsData>()) {
        const RowCheck check(content, DB_KEY_WEAPON_STATS_DATA, weapon.objectId);
        for (const Field& field : {FIELD_OF(weapon, bulletPrefab), FIELD_OF(weapon, bulletTrailPrefab)}) {
            check.Filled(field);
            check.NamesTemplate(field);
        }
        for (const Field& field : {FIELD_OF(weapon, spawnVfx), FIELD_OF(weapon, missVfx), FIELD_OF(weapon, hitVfx)})
            check.Names<VFXData>(field);
        check.Positive("range", weapon.range);
        check.Positive("bulletSpeed", weapon.bulletSpeed);
        check.Positive("reloadTime", weapon.reloadTime);
        check.Require(weapon.aimZoneShape == AIM_SHAPE_ZONE_CONE || weapon.aimZoneShape == AIM_SHAPE_ZONE_CIRCLE,
                      "aimZoneShape", "must be CONE or CIRCLE");
    }
}

void CheckVisitors(Content& content)
{
    for (const ThiefData& thief : content.All<ThiefData>()) {
        const RowCheck check(content, DB_KEY_THIEF_DATA, thief.id);
        for (const Field& field : {FIELD_OF(thief, bonusItems), FIELD_OF(thief, stealItems),
                                   FIELD_OF(thief, chestObjectId), FIELD_OF(thief, gridShipId)})
            check.Names<GridObject>(field);
        check.Names<ZoneObjectData>(FIELD_OF(thief, zoneShipId));
        check.NamesTemplate(FIELD_OF(thief, prefab));
        // The step is the speed divided by 30, and its square must stay below minHarvestDistance:
        // a speed of 60 gives a step of 2 and needs a value above 4. A speed of 0 fails too.
        const float step = thief.moveSpeed / 30;
        check.Require(step > 0 && step * step < content.Config().minHarvestDistance, "moveSpeed",
                      "a step must be shorter than the thief's reach");
    }
    for (const SideMissionData& side : content.All<SideMissionData>()) {
        const RowCheck check(content, DB_KEY_SIDE_MISSION_DATA, side.missionId);
        check.Names<GridObject>(FIELD_OF(side, gridObjectId));
        check.Names<ZoneObjectData>(FIELD_OF(side, spawnZoneObjectId));
    }
}

} // namespace

// The levels, tag and first areas that the game names in its code.
void CheckNamedPlaces(Content& content)
{
    // These names stand in code and not in a column, so the checks on columns would not notice a
    // renamed row.
    const RowCheck check(content, DB_KEY_LEVEL_DETAILS_DATA, "the levels that the game names");
    check.Names({"id", Ids{CAMP_LEVEL_ID, TAVERN_SAVE_LEVEL_ID}}, &LevelDetailsData::id);
    check.Names({"tag", Ids{LEVEL_TAG_SHIP_WRECK}}, &LevelDetailsData::tag);
    for (const auto& [zoneId, layer] :
         {std::pair{"zone_level_0", DB_KEY_LAYER_TILED_ZONE_OBJECTS}, std::pair{"zone_level_1", "ZoneObjects_0"}})
        check.Require(content.Level(zoneId) && content.HasLayer(zoneId, layer), "id",
                      fmt::format("a new game opens the area {} of {}, which must be there", layer, zoneId));
}

// CheckShipGrowth has a pass of its own because it compares levels with each other, while
// CheckLevel sees one at a time. Cloud rows need just two name checks, which are made right here.
void CheckWorld(Content& content)
{
    CheckConfig(content);
    CheckNamedPlaces(content);
    for (const LevelDetailsData& level : content.All<LevelDetailsData>())
        CheckLevel(content, level);
    CheckShipGrowth(content);
    for (const ZoneMapData& area : content.All<ZoneMapData>())
        CheckArea(content, area);
    for (const CloudData& cloud : content.All<CloudData>()) {
        const RowCheck check(content, DB_KEY_STAR_CLOUD_DATA, cloud.gridObjectId);
        check.Names<GridObject>(FIELD_OF(cloud, gridObjectId));
        check.Names<CommandData>(FIELD_OF(cloud, onUnlockCommand));
    }
    for (const ZoneObjectData& object : content.All<ZoneObjectData>())
        CheckZoneObject(content, object);
    CheckCombat(content);
    CheckVisitors(content);
}

} // namespace saltmarrow::driver
