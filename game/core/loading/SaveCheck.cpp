/*
 * Checks a save in two passes and turns the first thing found wrong into a failure of the save
 * file. CheckSavedRecords reads the records under their expected types; CheckSavedRanges then
 * holds the numbers in them against the design tables and the game config. The helpers report by
 * throwing through Fail, and the two public functions catch that, or whatever else the reading
 * throws, and hand its description to FailOnSaveFile. A missing record can be an error only in the
 * first pass, since the range checks skip it.
 */
#include "game/core/loading/SaveCheck.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/data/TableQueries.h"

#include <cstdint>
#include <string_view>

namespace saltmarrow {

using namespace Constants;

namespace {

// The records that the first-run defaults create are saved together with "default_data", or not at all.
template <class Record>
void CheckMainRecord(DatabaseService& database, const char* key)
{
    // Record and flag must agree, so a mismatch is refused both ways: a record without a true flag
    // blames the flag's row, a true flag without the record blames `key`. With neither, as before
    // the first run, nothing is wrong.
    const bool isPresent = bool(database.Find<Record>(key));
    if (isPresent != database.Get<bool>(DB_KEY_DEFAULT_DATA))
        Fail("{}: the row is missing", isPresent ? DB_KEY_DEFAULT_DATA : key);
}

// The reads are made only for the errors they may throw, so their results are dropped. A key that
// matches no branch is passed over unread, so a new kind of optional record needs a branch here.
void CheckOptionalRecord(DatabaseService& database, const std::string& key)
{
    if (key.starts_with(DB_KEY_RUNTIME_LEVEL_PREFIX))
        database.Find<RuntimeLevelData>(key);
    else if (key == DB_KEY_CREW_DETAILS_INDEXES)
        database.Find<std::vector<CrewMemberDetailsIndexes>>(key);
    else if (key == DB_KEY_NEW_CREW)
        database.Find<std::vector<std::int64_t>>(key);
    else if (key == "global_unique_id")
        database.Find<int>(key);
}

// Refuses a saved number that is out of its range, naming the record and the member.
class Ranges {
public:
    // Keeps a reference and a view, not copies, so the database and the text of `key` must outlive
    // the object.
    Ranges(DatabaseService& database, std::string_view key) : database(database), key(key) {}

    void Within(std::string_view member, std::int64_t value, std::int64_t min, std::int64_t max,
                std::string_view range) const
    {
        // Both ends belong to the range. With `max` below `min`, every value is refused.
        if (value < min || value > max)
            Fail("{}: {} is {}, but {} go from {} to {}.", key, member, value, range, min, max);
    }

    void NotBelowZero(std::string_view member, std::int64_t value) const
    {
        if (value < 0)
            Fail("{}: {} is {}, but it counts something, which cannot be below 0.", key, member, value);
    }

    // Rows of a design table, from the first to the last.
    template <class Row>
    void RowOf(std::string_view member, std::int64_t value, std::string_view table) const
    {
        // The size becomes signed before 1 is taken off: an empty table then gives the range 0 to
        // -1, which refuses every index, where an unsigned size would wrap to a huge maximum. A
        // table of 40 rows admits 0 to 39.
        Within(member, value, 0, std::int64_t(TableQueries::All<Row>(database).size()) - 1, table);
    }

private:
    DatabaseService& database;
    std::string_view key;
};

// For example, "activeShopItems", 2 and "index" give "activeShopItems[2].index", so that a message
// points at one element.
std::string Entry(std::string_view list, std::size_t index, std::string_view member)
{
    return fmt::format("{}[{}].{}", list, index, member);
}

void ExpectLevel(DatabaseService& database, std::string_view member, const std::string& levelId)
{
    if (!TableQueries::FirstWith(database, &LevelDetailsData::id, levelId))
        Fail("{}: {} is \"{}\", which is no level of the table \"{}\".", DB_KEY_PLAYER_DATA, member, levelId,
             DB_KEY_LEVEL_DETAILS_DATA);
}

void CheckPlayer(DatabaseService& database, const GameConfig& config)
{
    const Ptr<PlayerData> player = database.Find<PlayerData>(DB_KEY_PLAYER_DATA);
    if (!player)
        return;
    // Every start goes to this island until the camp has been found, so it must be one.
    const Ptr<ProgressionData> progression = database.Find<ProgressionData>(DB_KEY_PROGRESSION_DATA);
    // A missing progression record counts as a camp not yet found. Once the camp is among the
    // visited islands, the island id is not looked up here.
    if (!progression || !Contains(progression->visitedIslands, CAMP_LEVEL_ID))
        ExpectLevel(database, "currentIslandLevelId", player->currentIslandLevelId);
    // Every start lays out the ship, and the first voyage goes to the zone.
    ExpectLevel(database, "currentShipLevelId", player->currentShipLevelId);
    ExpectLevel(database, "currentZoneLevelId", player->currentZoneLevelId);

    const Ranges ranges(database, DB_KEY_PLAYER_DATA);
    ranges.NotBelowZero("nonOccupiedShipCellsCount", player->nonOccupiedShipCellsCount);
    // The upper end is the row count itself, not the last index, because a new player starts one
    // past the last row: with 10 rows, ranks 0 to 10 pass, and 10 is the starting rank.
    ranges.Within("currentOpponentRank", player->currentOpponentRank, 0,
                  std::int64_t(TableQueries::All<PirateBlackListData>(database).size()),
                  "the ranks of the Most Wanted");
    ranges.NotBelowZero("quickTravelCharges", player->quickTravelCharges);
    ranges.NotBelowZero("mapPieces", player->mapPieces);
    for (std::size_t i = 0; i < player->activeShopItems.size(); ++i) {
        const ActiveShopItem& offer = *player->activeShopItems[i];
        ranges.NotBelowZero(Entry("activeShopItems", i, "amountLeft"), offer.amountLeft);
        // Slots count from 0, so a shop of 6 slots admits 0 to 5.
        ranges.Within(Entry("activeShopItems", i, "index"), offer.index, 0, config.itemShopSlots - 1,
                      "the slots of the shop");
    }
}

// With 30 pirate levels, 0 to 30 pass and 31 is refused.
void CheckProgress(DatabaseService& database, int pirateLevels)
{
    if (const Ptr<ProgressionData> progression = database.Find<ProgressionData>(DB_KEY_PROGRESSION_DATA)) {
        const Ranges ranges(database, DB_KEY_PROGRESSION_DATA);
        // The last level reached has no row of its own: it is the top.
        ranges.Within("pirateLevel", progression->pirateLevel, 0, pirateLevels, "the pirate levels");
        ranges.NotBelowZero("pirateXp", progression->pirateXp);
    }
    if (const Ptr<CurrencyData> currency = database.Find<CurrencyData>(DB_KEY_CURRENCY_DATA)) {
        const Ranges ranges(database, DB_KEY_CURRENCY_DATA);
        ranges.NotBelowZero("softCurrency", currency->softCurrency);
        ranges.NotBelowZero("hardCurrency", currency->hardCurrency);
    }
}

void CheckCrew(DatabaseService& database, const GameConfig& config)
{
    if (const Ptr<CrewData> crew = database.Find<CrewData>(DB_KEY_CREW_DATA))
        Ranges(database, DB_KEY_CREW_DATA)
            .Within("shipCrewSize", crew->shipCrewSize, 0, config.shipMaxCrewSize, "the sizes of the ship's crew");

    if (const auto expeditions = database.Find<ExpeditionProgressionData>(DB_KEY_EXPEDITION_PROGRESSION_DATA)) {
        const Ranges ranges(database, DB_KEY_EXPEDITION_PROGRESSION_DATA);
        ranges.NotBelowZero("expeditionIndex", expeditions->expeditionIndex);
        for (std::size_t i = 0; i < expeditions->expeditionInProgress.size(); ++i) {
            const ExpeditionInProgress& expedition = *expeditions->expeditionInProgress[i];
            ranges.NotBelowZero(Entry("expeditionInProgress", i, "expeditionIndex"), expedition.expeditionIndex);
            // A reward index can be judged only against its expedition's row, so an id that the
            // table lacks skips this check instead of failing. A row with three tiers admits 0 to
            // 2.
            if (const auto row = TableQueries::FirstWith(database, &ExpeditionData::id, expedition.expeditionId))
                ranges.Within(Entry("expeditionInProgress", i, "rewardIndex"), expedition.rewardIndex, 0,
                              std::int64_t(row->tierLoots.size()) - 1, "the tiers of the expedition's rewards");
        }
    }

    // The four indexes point into one table but are checked apart, so a member may join the name
    // of one row to the surname of another. The message names the element, such as "[4].ageIndex".
    if (const auto known = database.Find<std::vector<CrewMemberDetailsIndexes>>(DB_KEY_CREW_DETAILS_INDEXES)) {
        const Ranges ranges(database, DB_KEY_CREW_DETAILS_INDEXES);
        constexpr std::string_view table = "the rows of the crew members' details";
        for (std::size_t i = 0; i < known->size(); ++i) {
            const CrewMemberDetailsIndexes& indexes = (*known)[i];
            const std::string place = fmt::format("[{}].", i);
            ranges.RowOf<CrewMemberDetails>(place + "nameIndex", indexes.nameIndex, table);
            ranges.RowOf<CrewMemberDetails>(place + "surnameIndex", indexes.surnameIndex, table);
            ranges.RowOf<CrewMemberDetails>(place + "descriptionIndex", indexes.descriptionIndex, table);
            ranges.RowOf<CrewMemberDetails>(place + "ageIndex", indexes.ageIndex, table);
        }
    }
}

void CheckStarMissions(DatabaseService& database)
{
    const auto missions = database.Find<StarMissionProgressionData>(DB_KEY_STAR_MISSION_PROGRESSION_DATA);
    if (!missions)
        return;
    const Ranges ranges(database, DB_KEY_STAR_MISSION_PROGRESSION_DATA);
    for (std::size_t i = 0; i < missions->activeStarMissions.size(); ++i)
        ranges.NotBelowZero(Entry("activeStarMissions", i, "currentAmount"),
                            missions->activeStarMissions[i]->currentAmount);
}

void CheckLevel(DatabaseService& database, const std::string& key)
{
    const Ptr<RuntimeLevelData> level = database.Find<RuntimeLevelData>(key);
    if (!level)
        return;
    const Ranges ranges(database, key);
    for (std::size_t i = 0; i < level->runtimeGridObjects.size(); ++i) {
        const RuntimeGridObjectData& object = *level->runtimeGridObjects[i];
        const std::string place = fmt::format("runtimeGridObjects[{}]", i);
        // The list may be absent. Testing it before its size, in the loop condition, makes an
        // absent list run zero times instead of being dereferenced; the loot below is handled
        // alike.
        for (std::size_t j = 0; object.orderList && j < object.orderList->size(); ++j) {
            ranges.NotBelowZero(Entry(place + ".orderList", j, "amount"), (*object.orderList)[j].amount);
            ranges.NotBelowZero(Entry(place + ".orderList", j, "target"), (*object.orderList)[j].target);
        }
        for (std::size_t j = 0; object.remainingLoot && j < object.remainingLoot->size(); ++j)
            ranges.NotBelowZero(Entry(place + ".remainingLoot", j, "amount"), (*object.remainingLoot)[j].amount);
    }
}

} // namespace

void CheckSavedRecords(DatabaseService& database)
{
    try {
        CheckMainRecord<PlayerData>(database, DB_KEY_PLAYER_DATA);
        CheckMainRecord<ProgressionData>(database, DB_KEY_PROGRESSION_DATA);
        CheckMainRecord<CurrencyData>(database, DB_KEY_CURRENCY_DATA);
        CheckMainRecord<MissionProgressionData>(database, DB_KEY_MISSION_PROGRESSION_DATA);
        CheckMainRecord<ThievesSaveData>(database, DB_KEY_THIEVES_SAVE_DATA);
        CheckMainRecord<CrewData>(database, DB_KEY_CREW_DATA);
        CheckMainRecord<ExpeditionProgressionData>(database, DB_KEY_EXPEDITION_PROGRESSION_DATA);
        CheckMainRecord<StarMissionProgressionData>(database, DB_KEY_STAR_MISSION_PROGRESSION_DATA);
        for (const std::string& key : database.PersistedKeys())
            CheckOptionalRecord(database, key);
    } catch (...) {
        // Has to be called inside the handler, since it describes the exception being handled.
        database.FailOnSaveFile(DescribeCurrentException());
    }
}

void CheckSavedRanges(DatabaseService& database, int pirateLevels)
{
    try {
        // The checks before the config lookup take no limits from the config, so they run even
        // when it is absent. Those of the player and the crew, expeditions included, are skipped
        // then.
        CheckProgress(database, pirateLevels);
        CheckStarMissions(database);
        for (const std::string& key : database.PersistedKeys())
            if (key.starts_with(DB_KEY_RUNTIME_LEVEL_PREFIX))
                CheckLevel(database, key);
        // Without it the game stops as it begins, whatever the save holds.
        if (const Ptr<GameConfig> config = database.Find<GameConfig>(DB_KEY_DEFAULT_GAME_CONFIG)) {
            CheckPlayer(database, *config);
            CheckCrew(database, *config);
        }
    } catch (...) {
        database.FailOnSaveFile(DescribeCurrentException());
    }
}

} // namespace saltmarrow
