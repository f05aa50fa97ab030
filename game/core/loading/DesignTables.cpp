/*
 * Describes each design table by its key, its root name and two functions: one parses JSON into a
 * root held in a std::any, the other files that root in the data store. Parsing may run on several
 * threads, as it touches only its own new root; storing is done by one thread. A table is stored
 * as one row under its id, row by row, or whole under the key of its row type. The storing
 * functions return the keys that the store refused.
 */
#include "game/core/loading/DesignTables.h"

#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/design/TableKeys.h"

namespace saltmarrow {

using namespace Constants;

namespace {

using Keys = std::vector<std::string>;

// The std::any holds exactly a `shared_ptr<Root>`. RootOf and GetJsonGameData cast to that same
// type, so a change to it, even to a const Root, must be made in all three.
template <class Root>
std::any Parse(const JsonIn& in)
{
    auto root = std::make_shared<Root>();
    ReadJson(in, *root);
    return root;
}

// Shares ownership with the std::any and throws std::bad_any_cast for another type.
template <class Root>
std::shared_ptr<Root> RootOf(const std::any& parsed)
{
    return std::any_cast<std::shared_ptr<Root>>(parsed);
}

template <class T>
Keys Store(DatabaseService& database, const std::string& key, std::shared_ptr<T> record)
{
    return database.AddReadonly(key, std::move(record), false, false) ? Keys() : Keys{key};
}

// A table that is a single row, stored under its id.
template <class Row>
constexpr DesignTable OneRow(const char* dataKey, const char* rootName)
{
    // The lambda captures nothing, which lets it stand as a plain function in a constexpr table.
    return {dataKey, rootName, &Parse<Row>, [](const std::any& parsed, DatabaseService& database) {
                return Store(database, RootOf<Row>(parsed)->id, RootOf<Row>(parsed));
            }};
}

template <class Row, auto idField>
constexpr DesignTable ByRow(const char* dataKey, const char* rootName)
{
    return {dataKey, rootName, &Parse<Table<Row>>, [](const std::any& parsed, DatabaseService& database) {
                const auto table = RootOf<Table<Row>>(parsed);
                Keys taken;
                // Each pointer refers to one row but owns the whole table, so no row is copied and
                // the table lives as long as any stored row. `root` must not be resized
                // afterwards, or the pointers would dangle. If "b" of the rows "a", "b", "c" is
                // refused, the others are still stored and {"b"} is returned.
                for (Row& row : table->root)
                    if (!database.AddReadonly(row.*idField, std::shared_ptr<Row>(table, &row), false, false))
                        taken.push_back(row.*idField);
                return taken;
            }};
}

template <class Row>
constexpr DesignTable Whole(const char* dataKey, const char* rootName)
{
    return {dataKey, rootName, &Parse<Table<Row>>, [](const std::any& parsed, DatabaseService& database) {
                // The key follows from the row type and not from `dataKey`, which only finds the
                // file.
                return Store(database, TableKey<Row>::value, RootOf<Table<Row>>(parsed));
            }};
}

// Tables are read and stored in this order. A root type should appear once, since GetJsonGameData
// returns the first of its type.
constexpr DesignTable kTables[] = {
    OneRow<GameConfig>(DB_KEY_GAME_CONFIG, "GameConfig"),
    OneRow<AIConfig>(DB_KEY_AI_CONFIG, "AIConfig"),
    ByRow<VFXData, &VFXData::id>(DB_KEY_VFX_DATA, "VFXDataRoot"),
    ByRow<ObjectData, &ObjectData::objectId>(DB_KEY_TILE_DATA, "ObjectDataRoot"),
    Whole<ZoneMapData>(DB_KEY_ZONE_MAP_DATA, "ZoneMapDataRoot"),
    ByRow<GridObjectDataExtension, &GridObjectDataExtension::objectId>(DB_KEY_OBJECT_DATA, "GameGridObjecDataRoot"),
    ByRow<CommandData, &CommandData::id>(DB_KEY_COMMAND_DATA, "CommandDataRoot"),
    Whole<MergeComboData>(DB_KEY_MERGE_COMBO_DATA, "MergeComboDataRoot"),
    ByRow<OrderListData, &OrderListData::id>(DB_KEY_ORDER_LIST_DATA, "OrderListDataRoot"),
    Whole<LevelDetailsData>(DB_KEY_LEVEL_DETAILS_DATA, "LevelDetailsDataRoot"),
    Whole<ObjectHUDData>(DB_KEY_GAME_OBJECTS_HUD_DATA, "ObjectHUDDataRoot"),
    ByRow<LootData, &LootData::lootId>(DB_KEY_LOOT_DATA, "LootDataRoot"),
    ByRow<ZoneObjectData, &ZoneObjectData::objectId>(DB_KEY_ZONE_OBJECT_DATA, "ZoneObjectsDataRoot"),
    Whole<ZoneObjectStatsData>(DB_KEY_ZONE_OBJECTS_STATS_DATA, "ZoneObjectStatsRoot"),
    Whole<WeaponStatsData>(DB_KEY_WEAPON_STATS_DATA, "WeaponStatsDataRoot"),
    Whole<DialogData>(DB_KEY_DIALOG_DATA, "DialogDataRoot"),
    ByRow<CrewMemberData, &CrewMemberData::objectId>(DB_KEY_CREW_MEMBERS_DATA, "CrewMemeberDataRoot"),
    Whole<ItemShopData>(DB_KEY_ITEM_SHOP_DATA, "ItemShopDataRoot"),
    Whole<PirateBlackListData>(DB_KEY_PIRATE_BLACK_LIST_DATA, "PirateBlackListDataRoot"),
    Whole<TradeData>(DB_KEY_TRADE_DATA, "TradeDataRoot"),
    Whole<MissionData>(DB_KEY_MISSION_DATA, "MissionDataRoot"),
    Whole<ExpeditionData>(DB_KEY_EXPEDITION_DATA, "ExpeditionDataRoot"),
    Whole<ThiefData>(DB_KEY_THIEF_DATA, "ThiefDataRoot"),
    Whole<SideMissionData>(DB_KEY_SIDE_MISSION_DATA, "SideMissionDataRoot"),
    Whole<CrewMembersGotcha>(DB_KEY_CREW_MEMBERS_GOTCHA_DATA, "CrewMembersGotchaRoot"),
    Whole<CrewMemberDetails>(DB_KEY_CREW_MEMBERS_DETAILS_DATA, "CrewMemberDetailsRoot"),
    Whole<StarMission>(DB_KEY_STAR_MISSIONS_DATA, "StarMissionRoot"),
    Whole<CloudData>(DB_KEY_STAR_CLOUD_DATA, "CloudDataRoot"),
};

} // namespace

std::string DesignTable::ProgressText() const
{
    // As a string_view, the key is compared by its characters and not by its address.
    const std::string_view key = dataKey;
    if (key == DB_KEY_ZONE_MAP_DATA)
        return "Load ZoneMapDataRoot";
    return fmt::format("Load {}...", key == DB_KEY_OBJECT_DATA ? "GameGridObjectDataRoot" : rootName);
}

std::span<const DesignTable> DesignTables()
{
    // The array is static, so the pointers that AsyncDataLoader keeps to its elements stay valid.
    return kTables;
}

} // namespace saltmarrow
