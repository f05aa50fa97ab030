/*
 * Answers the game's questions about design tables and the player's saved records, all read from
 * one database. Table lookups return rows, or null or an empty list when nothing fits. The
 * player's records are fetched once, kept in member pointers and changed in place through them, so
 * ClearCache must run when the store's records are replaced. Random choices first filter rows by
 * the player's pirate level and then draw by weight or evenly.
 */
#include "game/core/data/DataProviderSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "game/core/data/Records.h"
#include "game/core/data/TableQueries.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/LogWrapper.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace saltmarrow {

using namespace Constants;
using namespace TableQueries;

namespace {

// Fetches on the first call and returns the kept pointer afterwards. A null result is not
// remembered, so the next call asks again. The const is stripped because the store is asked for
// the plain type.
template <class T>
Ptr<T> Cached(Ptr<T>& cache, DatabaseService& database, const char* key)
{
    if (!cache)
        cache = database.Get<std::remove_const_t<T>>(key);
    return cache;
}

// The sum is made in 64 bits so that it cannot overflow before the clamp: 2,000,000,000 plus
// 500,000,000 ends at 2,147,483,647, and 50 minus 80 ends at 0.
void AddToBalance(int& balance, std::int64_t amount)
{
    balance = int(std::clamp<std::int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
}

// Every entry has the same chance, so an entry listed twice has double. The index relies on Range
// leaving out its upper bound. An empty list gives a default value: an empty text or a null row.
template <class T>
T PickUniform(const std::vector<T>& list)
{
    return list.empty() ? T() : list[Random::Range(0, int(list.size()))];
}

// The epsilon lets the first row win when all weights are 0.
template <class Row>
Ptr<const Row> PickWeighted(const Rows<Row>& rows)
{
    float sum = 0;
    for (const auto& row : rows)
        sum += float(row->weight);

    // The draw falls somewhere on the summed weights, and the first row whose running total
    // reaches it wins. With weights 1 and 3, a draw of 0.5 takes the first row and 2.5 the second.
    const float draw = Random::Range(0.0f, sum);
    float total = 0;
    for (const auto& row : rows) {
        total += float(row->weight) + kFloatEpsilon;
        if (draw <= total)
            return row;
    }
    // Reached when there are no rows to draw from.
    return nullptr;
}

// The rows whose window holds the level or, only when there is none, the rows without an upper bound.
template <class Row>
Rows<Row> ForLevel(Rows<Row> rows, int level)
{
    // Rows for higher levels go first, so they can neither count as in the window nor serve as a
    // fallback.
    std::erase_if(rows, [&](auto& row) { return row->minShipLevel > level; });
    const auto inWindow = [&](auto& row) { return row->maxShipLevel >= level; };
    // Settled before the next erase, which needs one answer for the whole list. Take windows 5 to
    // 15 and 10 to -1: level 12 keeps the first row, while level 20 finds no window and keeps the
    // second.
    const bool anyInWindow = std::ranges::any_of(rows, inWindow);
    std::erase_if(rows, [&](auto& row) { return anyInWindow ? !inWindow(row) : row->maxShipLevel != -1; });
    return rows;
}

// A missing row, or a field that is zero or negative, gives the neutral factor 1, so callers can
// multiply without a check.
float Modifier(const Ptr<const LevelDetailsData>& level, float LevelDetailsData::*field)
{
    return level && (*level).*field > kFloatEpsilon ? (*level).*field : 1;
}

} // namespace

Ptr<const GameConfig> DataProviderSystem::GetGameConfig()
{
    return Cached(gameConfig, *database, DB_KEY_DEFAULT_GAME_CONFIG);
}

// Asks the database on every call, so ClearCache has nothing to drop for it.
Ptr<const AIConfig> DataProviderSystem::GetAIConfig()
{
    return database->Get<AIConfig>(DB_KEY_DEFAULT_AI_CONFIG);
}

Ptr<PlayerData> DataProviderSystem::GetPlayerData()
{
    return Cached(playerData, *database, DB_KEY_PLAYER_DATA);
}

Ptr<CurrencyData> DataProviderSystem::GetCurrencyData()
{
    return Cached(currencyData, *database, DB_KEY_CURRENCY_DATA);
}

Ptr<ProgressionData> DataProviderSystem::GetProgressionData()
{
    return Cached(progressionData, *database, DB_KEY_PROGRESSION_DATA);
}

Ptr<MissionProgressionData> DataProviderSystem::GetMissionProgressionData()
{
    return Cached(missionProgressionData, *database, DB_KEY_MISSION_PROGRESSION_DATA);
}

Ptr<CrewData> DataProviderSystem::GetCrewData()
{
    return Cached(crewData, *database, DB_KEY_CREW_DATA);
}

Ptr<ExpeditionProgressionData> DataProviderSystem::GetExpeditionProgressionData()
{
    return Cached(expeditionProgressionData, *database, DB_KEY_EXPEDITION_PROGRESSION_DATA);
}

Ptr<StarMissionProgressionData> DataProviderSystem::GetStarMissionProgressionData()
{
    return Cached(starMissionData, *database, DB_KEY_STAR_MISSION_PROGRESSION_DATA);
}

Ptr<ThievesSaveData> DataProviderSystem::GetThievesSaveData()
{
    return database->Get<ThievesSaveData>(DB_KEY_THIEVES_SAVE_DATA);
}

// Drops the player's records, and the next getter fetches them again. The game config stays
// cached. A new cached player record needs a line here, or its getter would go on returning the
// old object.
void DataProviderSystem::ClearCache()
{
    playerData = nullptr;
    currencyData = nullptr;
    progressionData = nullptr;
    missionProgressionData = nullptr;
    crewData = nullptr;
    expeditionProgressionData = nullptr;
    starMissionData = nullptr;
}

Ptr<const LevelDetailsData> DataProviderSystem::GetLevelDetails(std::string_view id)
{
    return FirstWith(*database, &LevelDetailsData::id, id);
}

Rows<LevelDetailsData> DataProviderSystem::GetAllLevelDetailsByTag(std::string_view tag)
{
    return AllWith(*database, &LevelDetailsData::tag, tag);
}

Ptr<const LevelDetailsData> DataProviderSystem::GetLevelDetailsFromZoneObjectId(std::string_view objectId)
{
    return FirstWith(*database, &LevelDetailsData::zoneObjectId, objectId);
}

Ptr<const ZoneMapData> DataProviderSystem::GetZoneMapDataById(std::string_view layerId)
{
    return FirstWith(*database, &ZoneMapData::layerId, layerId);
}

Rows<ZoneMapData> DataProviderSystem::GetZoneMapDataByZone(std::string_view zoneLevelId)
{
    return AllWith(*database, &ZoneMapData::zoneLevelId, zoneLevelId);
}

Ptr<const CloudData> DataProviderSystem::GetCloudData(std::string_view objectId)
{
    return FirstWith(*database, &CloudData::gridObjectId, objectId);
}

Ptr<const ObjectHUDData> DataProviderSystem::GetObjectHUDData(std::string_view objectId)
{
    return FirstWith(*database, &ObjectHUDData::objectId, objectId);
}

Ptr<const ZoneObjectStatsData> DataProviderSystem::GetZoneObjectStatsData(std::string_view objectId)
{
    return FirstWith(*database, &ZoneObjectStatsData::objectId, objectId);
}

Ptr<const WeaponStatsData> DataProviderSystem::GetWeaponStatsData(std::string_view objectId)
{
    return FirstWith(*database, &WeaponStatsData::objectId, objectId);
}

// Gives a single row, so when several rows share an input that one alone decides what CanMerge
// answers.
Ptr<const MergeComboData> DataProviderSystem::GetMergeComboDataForInput(std::string_view input)
{
    return FirstWith(*database, &MergeComboData::selected, input);
}

Rows<MergeComboData> DataProviderSystem::GetMergeComboDataForOutput(std::string_view output)
{
    return AllWith(*database, &MergeComboData::output, output);
}

Ptr<const ItemShopData> DataProviderSystem::GetItemShopData(std::string_view objectId)
{
    return FirstWith(*database, &ItemShopData::objectId, objectId);
}

Ptr<const TradeData> DataProviderSystem::GetTradeData(std::string_view tradeId)
{
    return FirstWith(*database, &TradeData::tradeId, tradeId);
}

// Searches by the building that hosts the trade, where GetTradeData searches by the trade's own
// id.
Ptr<const TradeData> DataProviderSystem::GetTradeDataForObject(std::string_view objectId)
{
    return FirstWith(*database, &TradeData::tradeBuilding, objectId);
}

Ptr<const PirateBlackListData> DataProviderSystem::GetBlackListData(std::string_view arenaLevelId)
{
    return FirstWith(*database, &PirateBlackListData::arenaLevelId, arenaLevelId);
}

Ptr<const PirateBlackListData> DataProviderSystem::GetBlackListOpponent(std::string_view opponentId)
{
    return FirstWith(*database, &PirateBlackListData::opponentObjectId, opponentId);
}

Rows<DialogData> DataProviderSystem::GetDialogs(std::string_view dialogId)
{
    return AllWith(*database, &DialogData::dialogId, dialogId);
}

Ptr<const MissionData> DataProviderSystem::GetMissionDataFromStep(std::string_view missionStepId)
{
    return FirstWith(*database, &MissionData::missionStepId, missionStepId);
}

Rows<MissionData> DataProviderSystem::GetMissionDatasOfSameId(std::string_view missionId)
{
    return AllWith(*database, &MissionData::missionId, missionId);
}

Ptr<const ExpeditionData> DataProviderSystem::GetExpeditionData(std::string_view expeditionId)
{
    return FirstWith(*database, &ExpeditionData::id, expeditionId);
}

Ptr<const ExpeditionData> DataProviderSystem::GetExpeditionDataForGridObject(std::string_view objectId)
{
    return FirstWith(*database, &ExpeditionData::gridObjectId, objectId);
}

Ptr<const ThiefData> DataProviderSystem::GetThiefData(std::string_view id)
{
    return FirstWith(*database, &ThiefData::id, id);
}

Ptr<const StarMission> DataProviderSystem::GetStarMission(std::string_view missionId)
{
    return FirstWith(*database, &StarMission::id, missionId);
}

// Areas of the given level are included, along with those of all lower levels.
Rows<ZoneMapData> DataProviderSystem::GetZoneMapData(int pirateLevel)
{
    return All<ZoneMapData>(*database, [&](auto& area) { return area.pirateLevel <= pirateLevel; });
}

Ptr<const ZoneMapData> DataProviderSystem::GetZoneMapDataByZoneAndLayer(std::string_view zoneLevelId,
                                                                        std::string_view layerId)
{
    // Walks all areas with the layer id, since the first may belong to another zone. An empty zone
    // id matches nothing, not even a row whose zone is empty too.
    for (const auto& area : AllWith(*database, &ZoneMapData::layerId, layerId))
        if (!zoneLevelId.empty() && area->zoneLevelId == zoneLevelId)
            return area;
    return nullptr;
}

IntVector2 DataProviderSystem::GetZoneMapCloudSize(std::string_view zoneLevelId, std::string_view areaCloudId)
{
    for (const auto& area : AllWith(*database, &ZoneMapData::areaCloudId, areaCloudId))
        if (!zoneLevelId.empty() && area->zoneLevelId == zoneLevelId)
            return area->cloudSize;
    // A miss is treated as an error here, unlike in the lookup by layer, which returns null.
    Fail("The zone \"{}\" has no area under the cloud \"{}\"", zoneLevelId, areaCloudId);
}

float DataProviderSystem::GetZoneDamageModifier(std::string_view zoneLevelId)
{
    return Modifier(GetLevelDetails(zoneLevelId), &LevelDetailsData::damageModifier);
}

float DataProviderSystem::GetZoneHPModifier(std::string_view zoneLevelId)
{
    return Modifier(GetLevelDetails(zoneLevelId), &LevelDetailsData::HPModifier);
}

// The answer 0 covers both an unknown object and one that is not a ship.
int DataProviderSystem::GetShipLevel(std::string_view objectId)
{
    const auto row = database->Get<GridObjectDataExtension>(objectId);
    return row && row->typeId == OBJECT_TYPE_SHIP ? row->level : 0;
}

// A combo row with an empty output counts as not mergeable.
bool DataProviderSystem::CanMerge(std::string_view input)
{
    const auto combo = GetMergeComboDataForInput(input);
    return combo && !combo->output.empty();
}

Ptr<const GridObjectDataExtension> DataProviderSystem::GetObjectIdWithTypeAndLevel(std::string_view typeId, int level)
{
    // Without this test an empty type would match rows that have no type.
    if (typeId.empty())
        return nullptr;
    return database->Get<GridObjectDataExtension>(
        [&](auto& row) { return row.level == level && row.typeId == typeId; });
}

// An empty text means that the type has no object one level up, as at the end of a merge chain.
std::string DataProviderSystem::GetNextObjectId(std::string_view typeId, int level)
{
    const auto row = GetObjectIdWithTypeAndLevel(typeId, level + 1);
    return row ? row->objectId : std::string();
}

// Turns the order value into a level first, then searches like GetNextObjectId; an empty text
// again means no match.
std::string DataProviderSystem::GetObjectIdWithOrderValue(std::string_view typeId, int orderValue)
{
    const auto row = GetObjectIdWithTypeAndLevel(typeId, GameUtils::OrderValue2Level(orderValue));
    return row ? row->objectId : std::string();
}

Rows<PirateBlackListData> DataProviderSystem::GetAllPirateBlackListData()
{
    return All<PirateBlackListData>(*database);
}

Ptr<const MissionData> DataProviderSystem::GetNextMissionDataFromStep(std::string_view missionStepId)
{
    bool passedStep = false;
    // The exchange returns whether the row before was the wanted step, and notes whether this one
    // is. For steps A, B, C and the input B, the rows answer false, false, true, so C is found.
    // This needs the rows visited in table order, once each. The last step and an unknown step
    // give null.
    return First<MissionData>(*database,
                              [&](auto& row) { return std::exchange(passedStep, row.missionStepId == missionStepId); });
}

bool DataProviderSystem::IsGridObjectSideMission(std::string_view gridObjectId)
{
    return bool(FirstWith(*database, &SideMissionData::gridObjectId, gridObjectId));
}

int DataProviderSystem::PirateLevel()
{
    return GetProgressionData()->pirateLevel;
}

bool DataProviderSystem::HasDiscovered(std::string_view item)
{
    return Contains(GetProgressionData()->discoveredItems, item);
}

// True only the first time, so callers can tie a one-time reaction to it. The test also keeps the
// list free of duplicates.
bool DataProviderSystem::Discover(std::string_view item)
{
    if (HasDiscovered(item))
        return false;
    GetProgressionData()->discoveredItems.emplace_back(item);
    LogWrapper::DebugLog("Discovered item: {}", item);
    return true;
}

bool DataProviderSystem::HasCompletedMissionStep(std::string_view missionStepId)
{
    return Contains(GetMissionProgressionData()->completedMissionSteps, missionStepId);
}

// False when there is no current mission; reaching the unlock level exactly is enough.
bool DataProviderSystem::HasUnlockedCurrentMissionStep()
{
    const Ptr<MissionData> mission = GetMissionProgressionData()->currentMission;
    return mission && PirateLevel() >= mission->unlockShipLevel;
}

// Goes by table order alone: the level needed for the next step is not looked at.
bool DataProviderSystem::HasNewMissions()
{
    return bool(GetNextMissionDataFromStep(GetMissionProgressionData()->currentMissionStepId));
}

bool DataProviderSystem::HasUnlockedBoss()
{
    int rank = 0;
    // The rank is the opponent's place in the table, counted from 1, and rises on each row because
    // it stands first in the condition. At rank 2 the first two opponents are considered, and one
    // of them with its required step completed is enough.
    for (const auto& opponent : GetAllPirateBlackListData())
        if (GetPlayerData()->currentOpponentRank >= ++rank && HasCompletedMissionStep(opponent->requiredMissionStepId))
            return true;
    return false;
}

bool DataProviderSystem::HasSC(int amount)
{
    return GetCurrencyData()->softCurrency >= amount;
}

// Does not refuse a price that is too high: the balance just stops at 0. Callers must ask HasSC
// first.
void DataProviderSystem::SpendSC(int amount)
{
    // Widened before the sign changes, since the lowest int has no positive counterpart.
    AddToBalance(GetCurrencyData()->softCurrency, -std::int64_t(amount));
    LogWrapper::DebugLog("[{0}] Spend {1} SC, current SC {2}", "DataProviderSystem", amount,
                         GetCurrencyData()->softCurrency);
}

void DataProviderSystem::GainSC(int amount)
{
    AddToBalance(GetCurrencyData()->softCurrency, amount);
    LogWrapper::DebugLog("[{0}] Gained {1} SC, current SC {2}", "DataProviderSystem", amount,
                         GetCurrencyData()->softCurrency);
}

bool DataProviderSystem::HasHC(int amount)
{
    return GetCurrencyData()->hardCurrency >= amount;
}

// Stops at 0 like SpendSC, so HasHC has to be asked beforehand.
void DataProviderSystem::SpendHC(int amount)
{
    AddToBalance(GetCurrencyData()->hardCurrency, -std::int64_t(amount));
    LogWrapper::DebugLog("[{0}] Spend {1} HC, current HC {2}", "DataProviderSystem", amount,
                         GetCurrencyData()->hardCurrency);
}

void DataProviderSystem::GainHC(int amount)
{
    AddToBalance(GetCurrencyData()->hardCurrency, amount);
    LogWrapper::DebugLog("[{0}] Gained {1} HC, current HC {2}", "DataProviderSystem", amount,
                         GetCurrencyData()->hardCurrency);
}

Ptr<const ItemShopData> DataProviderSystem::GetWeightedItemShopData(int slotIndex)
{
    const int level = PirateLevel();
    return PickWeighted(All<ItemShopData>(*database, [&](const ItemShopData& offer) {
        // The upper bound is left out here, unlike in ForLevel, and 0 means no bound: a window
        // from 3 to 6 admits levels 3, 4 and 5.
        const bool inWindow = level >= offer.minShipLevel && (offer.maxShipLevel == 0 || level < offer.maxShipLevel);
        // The purchase flag is read for single-purchase offers alone, and a flag that was never
        // stored counts as not bought.
        const bool soldOut =
            offer.singlePurchase && database->Get<bool>(DB_KEY_PURCHASE_PREFIX + offer.objectId, false);
        // An offer outside its window can still be drawn, unless it is marked to show only when
        // unlocked.
        return offer.slotIndex == slotIndex && (inWindow || !offer.showOnlyWhenUnlocked) && !soldOut;
    }));
}

// Draws twice: a row by weight, then one of its members evenly. An empty tag admits all rows. The
// result is empty when no row fits or the drawn row lists nobody.
std::string DataProviderSystem::GetCrewMemberFromGotcha(std::string_view tag)
{
    const auto tagged = All<CrewMembersGotcha>(*database, [&](auto& row) { return tag.empty() || row.tag == tag; });
    // The tag filter runs before the level filter, so the fallback to rows without an upper bound
    // is decided among the tagged rows alone.
    const auto row = PickWeighted(ForLevel(tagged, PirateLevel()));
    return row ? PickUniform(row->crewMemberChance) : std::string();
}

Rows<ThiefData> DataProviderSystem::GetValidThiefData()
{
    return ForLevel(All<ThiefData>(*database), PirateLevel());
}

// An even draw that ignores weights; null when no thief fits the level.
Ptr<const ThiefData> DataProviderSystem::GetRandomThiefData()
{
    return PickUniform(GetValidThiefData());
}

Rows<SideMissionData> DataProviderSystem::GetValidSideMissionData()
{
    return ForLevel(All<SideMissionData>(*database), PirateLevel());
}

Ptr<const SideMissionData> DataProviderSystem::GetRandomSideMission()
{
    return PickUniform(GetValidSideMissionData());
}

// Has a lower level bound but no upper one, so early missions stay in the draw. Null when the
// ignored tags leave nothing.
Ptr<const StarMission> DataProviderSystem::GetValidStarMission(const std::vector<std::string>& ignoreTag)
{
    const int level = PirateLevel();
    return PickUniform(All<StarMission>(
        *database, [&](auto& row) { return row.minShipLevel <= level && !Contains(ignoreTag, row.tag); }));
}

Rows<CrewMemberDetails> DataProviderSystem::GetCrewMemberDetails()
{
    return All<CrewMemberDetails>(*database);
}

// This is the row count, one past the last valid index, and serves as the excluded upper bound of
// the draws.
int DataProviderSystem::GetMaxIndexForCrewMembderDetails()
{
    return int(GetCrewMemberDetails().size());
}

// The first call for a unique id draws and stores the indexes, and later calls return the same
// ones, so a crew member keeps its identity. The member id plays no part.
CrewMemberDetailsIndexes DataProviderSystem::GetCrewMemberDetailsIndexes(std::string_view, std::int64_t uniqueId)
{
    auto known = database->Get<std::vector<CrewMemberDetailsIndexes>>(DB_KEY_CREW_DETAILS_INDEXES, {});
    for (const CrewMemberDetailsIndexes& indexes : known)
        if (indexes.uniqueId == uniqueId)
            return indexes;

    const int rowCount = GetMaxIndexForCrewMembderDetails();
    CrewMemberDetailsIndexes drawn{.uniqueId = uniqueId};
    // Four separate draws, so the name may come from one row and the surname from another.
    for (int* index : {&drawn.ageIndex, &drawn.nameIndex, &drawn.descriptionIndex, &drawn.surnameIndex})
        *index = Random::Range(0, rowCount);
    known.push_back(drawn);
    // The list read above is a local one, so without this the draw would be lost and the next call
    // would make up another person.
    database->Set(DB_KEY_CREW_DETAILS_INDEXES, std::move(known), true, false);
    return drawn;
}

CrewMemberDetails DataProviderSystem::GetCrewMemberDetails(std::string_view memberId, std::int64_t uniqueId)
{
    return GetCrewMemberDetails(GetCrewMemberDetailsIndexes(memberId, uniqueId));
}

// The stored indexes are positions in the table, so reordering its rows changes existing crew
// members. Each index must lie within the current table, which at checks. The description is a
// localization key under a prefix, while the names are used as they stand.
CrewMemberDetails DataProviderSystem::GetCrewMemberDetails(const CrewMemberDetailsIndexes& indexes)
{
    const Rows<CrewMemberDetails> rows = GetCrewMemberDetails();
    return {.name = rows.at(indexes.nameIndex)->name,
            .surname = rows.at(indexes.surnameIndex)->surname,
            .age = rows.at(indexes.ageIndex)->age,
            .description = Localization::Translate("Ships/" + rows.at(indexes.descriptionIndex)->description)};
}

} // namespace saltmarrow
