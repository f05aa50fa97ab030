/*
 * Holds delays, conversions of times and prices, and lookups over crew, islands and zones. The
 * functions keep no state of their own: the lookups work on the services passed in, and only the
 * island's object list also resolves the map provider itself. Island objects come from the saved
 * level record where there is one and from the designed map otherwise.
 */
#include "game/core/utils/GameUtils.h"

#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/components/OrderListComponent.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/startup/Installers.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/islands/levels/LevelPersistentSystem.h"

#include <bit>
#include <limits>

namespace saltmarrow::GameUtils {

namespace {

// Prices the share of the time that is left, cut to a whole number, plus 1: 30 of 60 seconds at a
// full price of 10 gives 5 + 1 = 6. A full time of 0 or less gives 1, and a negative remaining
// time cannot go below that either.
int SpeedUpCost(float remainingTime, float fullTime, int fullPrice)
{
    const float cost = fullTime > 0 ? remainingTime / fullTime * float(fullPrice) : 0;
    return std::max(1, TruncToInt(std::trunc(double(cost)) + 1));
}

std::vector<std::string> ObjectsOnIsland(const std::string& levelId, DatabaseService& database)
{
    std::vector<std::string> objectIds;
    // A saved record wins outright: even an empty one gives an empty list and the map is not
    // asked. An object that stands there several times is listed as many times.
    if (const auto saved = database.Get<RuntimeLevelData>(Constants::DB_KEY_RUNTIME_LEVEL_PREFIX + levelId)) {
        for (const auto& object : saved->runtimeGridObjects)
            objectIds.push_back(object->id);
    } else {
        // A sea gate stands for a zone, whose map has no such layer.
        auto& maps = CoreServicesInstaller::Resolve<TILED_DataProvider>();
        if (!maps.GetMapLayer(database.Get<std::string>(levelId), Constants::DB_KEY_LAYER_TILED_OBJECTS))
            return objectIds;
        for (const auto& [cell, objectId] : maps.GetGridObjects(levelId).objectDictionary)
            objectIds.push_back(objectId);
    }
    return objectIds;
}

} // namespace

// Hands the chosen wait to the scene attachment, so the caller has no routine to hold on to. An
// empty callback is allowed, as both waits test it before calling.
void DelayedCall(float time, Action callback, bool ignoreTimeScale)
{
    SceneAttachment::AttachRoutine(ignoreTimeScale ? WaitForRealSeconds(time, callback)
                                                   : WaitForEngineSeconds(time, callback));
}

Routine WaitForRealSeconds(float time, Action callback)
{
    if (time > 0)
        co_await WaitRealSeconds{time};
    if (callback)
        callback();
}

Routine WaitForEngineSeconds(float time, Action callback)
{
    co_await WaitSeconds{time};
    if (callback)
        callback();
}

// Works in double because shifting an int by 31 or more would not give a usable power of two.
// Level 0 gives 1 and level 3 gives 8.
int Level2OrderValue(int level)
{
    return TruncToInt(std::ldexp(1.0, level));
}

// Takes the position of the highest set bit, so values between two powers round down: 8 to 15 all
// give 3. Zero and negative values give level 0, the same as a value of 1.
int OrderValue2Level(int orderValue)
{
    return orderValue > 0 ? int(std::bit_width(unsigned(orderValue))) - 1 : 0;
}

std::string GetFormattedTime(float time, bool showSeconds)
{
    // Fractions of a second are cut off and negative times count as 0.
    const int total = std::max(0, TruncToInt(time));
    const int days = total / 86400;
    const int hours = total / 3600 % 24;
    const int minutes = total / 60 % 60;
    const std::string seconds = fmt::format("{:02}s", total % 60);

    // Below one hour the seconds are written whatever showSeconds says.
    if (days == 0 && hours == 0)
        return minutes == 0 ? seconds : fmt::format("{}m {}", minutes, seconds);
    // In the first minute of an hour, on the first day, only the hour is written: 3600 to 3659 all
    // read "1h". From 3660 on the longer form below takes over.
    if (days == 0 && minutes == 0)
        return fmt::format("{}h", hours);
    return (days > 0 ? fmt::format("{}d ", days) : "") + fmt::format("{}h {:02}m", hours, minutes) +
           (showSeconds ? " " + seconds : "");
}

int GetHCSpeedUpCost(GameEntity entity, const GridObjectDataExtension& gridObjectData)
{
    if (!entity.hasTimedCommand())
        return 0;
    return SpeedUpCost(entity.timedCommand().remainingTime, entity.timedCommand().maxTime,
                       gridObjectData.hardCurrencyPrice);
}

int GetHCSpeedUpCost(GameEntity entity, const OrderListData& orderListData)
{
    // The entity's completion time serves as the time left, the record's as the full time.
    return SpeedUpCost(entity.orderList().completionTime, orderListData.completionTime, orderListData.hcCost);
}

int GetHCCostForSC(int scCost, float HCtoSC)
{
    // The fraction is dropped: 250 at a rate of 100 gives 2, and 99 gives 0.
    return std::max(0, TruncToInt(float(scCost) / HCtoSC));
}

OrderedMap<std::int64_t, Ptr<const CrewMemberData>>
GetSortedCrewMembers(DatabaseService& database, const std::function<bool(const PlayerCrewMember&)>& predicate,
                     const std::vector<PlayerCrewMember>* playerCrewMembers)
{
    if (!playerCrewMembers)
        playerCrewMembers = &database.Get<CrewData>(Constants::DB_KEY_CREW_DATA)->availableCrewMembers;

    std::vector<std::pair<std::int64_t, Ptr<const CrewMemberData>>> members;
    for (const PlayerCrewMember& member : *playerCrewMembers)
        if (predicate(member))
            members.emplace_back(member.uniqueId, database.Get<CrewMemberData>(member.id));
    // The sort reads the star level through the row, so every accepted member needs one. It is
    // stable, which keeps members of equal level in the order of the list, and it must come before
    // the map is filled, as the map takes over this order.
    std::ranges::stable_sort(members, {}, [](auto& member) { return member.second->starLevel; });

    OrderedMap<std::int64_t, Ptr<const CrewMemberData>> sorted;
    for (const auto& [uniqueId, row] : members)
        if (!sorted.try_emplace(uniqueId, row).second)
            Fail("The crew member {} is listed twice", uniqueId);
    return sorted;
}

// Objects without a row or without an icon are left out. Icons are not merged, so two objects with
// the same icon give two entries.
std::vector<std::string> GetIconsForIsland(const std::string& islandLevelId, DatabaseService& database)
{
    std::vector<std::string> icons;
    for (const std::string& objectId : ObjectsOnIsland(islandLevelId, database))
        if (const auto row = database.Get<GridObjectDataExtension>(objectId); row && !row->mapIslandIconPrefab.empty())
            icons.push_back(row->mapIslandIconPrefab);
    return icons;
}

// Adds up what the zones listed before this one need. If three zones need 2, 3 and 5 pieces, the
// third gets 2 + 3 = 5. A zone that is not in the list gets 0, not the sum of the whole list.
int GetMapPiecesNeededUntilPreviousZone(DataProviderSystem& dataProvider, const std::string& currentZoneId)
{
    int pieces = 0;
    for (const std::string& zoneId : dataProvider.GetGameConfig()->visibleZonesOnWorldMap) {
        if (zoneId == currentZoneId)
            return pieces;
        pieces += dataProvider.GetLevelDetails(zoneId)->mapPiecesUnlock;
    }
    return 0;
}

bool IsZoneUnlocked(DataProviderSystem& dataProvider, const std::string& zoneId)
{
    const auto zone = dataProvider.GetLevelDetails(zoneId);
    // Only the pieces left after all earlier zones count towards this one. With needs of 2, 3 and
    // 5, the third zone opens at 10 pieces in all, since 10 - 5 = 5. The pirate level must be
    // reached as well.
    const int pieces =
        dataProvider.GetPlayerData()->mapPieces - GetMapPiecesNeededUntilPreviousZone(dataProvider, zoneId);
    return pieces >= zone->mapPiecesUnlock && dataProvider.GetProgressionData()->pirateLevel >= zone->shipLevelUnlock;
}

Ptr<RuntimeLevelData> GetRuntimeLevelData(DatabaseService& database, LevelPersistentSystem& levelPersistent,
                                          const std::string& levelId)
{
    const std::string key = LevelRecordKey(levelId);
    // The test keeps an existing record from being built anew, and the read comes last so that it
    // can find one that was just saved.
    if (!database.HasKey(key))
        levelPersistent.SaveLevel(levelId, false, true);
    return database.Get<RuntimeLevelData>(key);
}

} // namespace saltmarrow::GameUtils
