/*
 * Holds plain records of the player's saved state: travel, ship, shop and timers in one,
 * progression in another, the two currencies in a third. Each record names its members a second
 * time in FIELDS for the JSON code, so a member added to a struct has to be added there too. Main
 * reads visitedIslands and currentIslandLevelId to choose the opening level, and SaveNoticeSystem
 * reads currentLevelId before it retries a save.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/time/DateTime.h"
#include "game/core/ValueTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The saved records of where the player is, what they own and how far they have come.
namespace saltmarrow {

struct ActiveShopItem {
    std::string objectId;
    int amountLeft = 0;
    int index = 0; // the shop slot

    FIELDS(objectId, amountLeft, index)
};

struct ZoneRescueEncounterData {
    std::string zoneId;
    float refreshTime = 0;

    FIELDS(zoneId, refreshTime)
};

struct ZoneShipwreckEncounterData {
    std::string zoneId;
    float refreshTime = 0;

    FIELDS(zoneId, refreshTime)
};

struct PlayerData {
    DateTime lastSessionDate; // the moment up to which the saved timers have run
    std::string currentLevelId;
    // The optional tells "no previous level" apart from any id. previousIslandLevelId is a plain
    // string and has no such state besides being empty.
    std::optional<std::string> previousLevelId;
    std::string currentIslandLevelId;
    std::string previousIslandLevelId;
    std::string currentZoneLevelId;
    std::optional<std::string> previousZoneLevelId;
    std::string currentShipLevelId;

    std::vector<std::string> enabledUI;
    int nonOccupiedShipCellsCount = 0; // room for objects collected at sea
    std::vector<std::string> collectedObjectsFromZone;
    std::vector<std::string> weaponIds;
    bool showNewZones = false;

    bool hasOpenedItemShop = false;
    // A duration still to run, not a moment in time, so after a pause it means something only
    // together with lastSessionDate.
    float shopRefreshRemainingTime = 0;
    // The entries are shared, so code that holds one keeps a living object when the vector grows
    // or drops the entry.
    std::vector<std::shared_ptr<ActiveShopItem>> activeShopItems;

    float maxShipHp = 0;
    float maxShipArmor = 0;
    float currentShipHp = 0;
    float currentShipArmor = 0;
    int currentOpponentRank = 0;
    bool hasUnlockedBoss = false;
    // Absent means that no position is stored. A zero vector could not say that, being a position
    // itself.
    std::optional<FloatVector3> playerShipPosition;
    float playerShipRotation = 0;

    int quickTravelCharges = 0;
    float quickTravelChargeCooldown = 0;
    float thiefSystemCooldown = 0;
    float shipHpExtension = 0;
    float shipSpeedExtension = 0;
    // The ceiling for maxShipExtendedHp: extensions lift the result no further than this.
    float maxHpCap = 0;
    float shipAccelerationExtension = 0;
    float banditResetTime = 0;
    float dynamicTradeCooldown = 0;
    int mapPieces = 0;
    float crackedShipTileCooldown = 0;
    std::vector<std::shared_ptr<ZoneRescueEncounterData>> zoneRescueEncounter;
    std::vector<std::shared_ptr<ZoneShipwreckEncounterData>> zoneShipwreckEncounter;

    // The ship's hit points with its extensions, capped by maxHpCap.
    float maxShipExtendedHp() const;

    // maxShipExtendedHp is computed and therefore not listed here; the WriteJson overload for
    // PlayerData adds it to the output.
    FIELDS(lastSessionDate, currentLevelId, previousLevelId, currentIslandLevelId, previousIslandLevelId,
           currentZoneLevelId, previousZoneLevelId, currentShipLevelId, enabledUI, nonOccupiedShipCellsCount,
           collectedObjectsFromZone, weaponIds, showNewZones, hasOpenedItemShop, shopRefreshRemainingTime,
           activeShopItems, maxShipHp, maxShipArmor, currentShipHp, currentShipArmor, currentOpponentRank,
           hasUnlockedBoss, playerShipPosition, playerShipRotation, quickTravelCharges, quickTravelChargeCooldown,
           thiefSystemCooldown, shipHpExtension, shipSpeedExtension, maxHpCap, shipAccelerationExtension,
           banditResetTime, dynamicTradeCooldown, mapPieces, crackedShipTileCooldown, zoneRescueEncounter,
           zoneShipwreckEncounter)
};

// Adds "maxShipExtendedHp" after the fields.
void WriteJson(JsonOut out, const PlayerData& player);

struct ProgressionData {
    int pirateLevel = 0;
    int pirateXp = 0;
    std::vector<std::string> discoveredItems;
    std::vector<std::string> visitedIslands;
    std::vector<std::string> completedZoneLevels;
    std::vector<std::string> visitedZoneLevels;
    // Layers are kept per zone, so a layer name unlocked in one zone says nothing about the same
    // name in another.
    OrderedMap<std::string, std::vector<std::string>> zoneAreasUnlocked; // zone level id to map layers

    bool IsAreaUnlocked(const std::string& zoneId, const std::string& areaId) const;

    FIELDS(pirateLevel, pirateXp, discoveredItems, visitedIslands, completedZoneLevels, visitedZoneLevels,
           zoneAreasUnlocked)
};

struct CurrencyData {
    int softCurrency = 0; // gold
    int hardCurrency = 0; // gems

    FIELDS(softCurrency, hardCurrency)
};

} // namespace saltmarrow
