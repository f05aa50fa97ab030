/*
 * Waits for a saved countdown to run out, then raises the stored bandit count of each collected
 * zone to the configured minimum. Execute tests and restarts the countdown but does not lower it.
 * TopUp leaves counting and placing to the zone loader.
 */
#include "game/sea/zones/BanditSpawnerSystem.h"

#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

namespace {

constexpr float kDistanceFromIsland = 15;

} // namespace

void BanditSpawnerSystem::Initialize()
{
    progressionData = dataProvider->GetProgressionData();
    playerData = dataProvider->GetPlayerData();
    gameConfig = dataProvider->GetGameConfig();
}

void BanditSpawnerSystem::Execute()
{
    if (playerData->banditResetTime >= kFloatEpsilon)
        return;

    // The record of the zone being sailed is replaced at its next save, so the top-up waits until the player has left.
    const auto zones = ExtensionMethods::Collect(gameConfig->banditsInZoneLevel, progressionData->completedZoneLevels);
    // The countdown is not restarted on this path, so the test repeats at each Execute. Sailing in
    // one of the zones holds back the top-up of them all.
    if (zones.empty() || ExtensionMethods::Contains(zones, playerData->currentLevelId))
        return;

    playerData->banditResetTime = gameConfig->banditResetTime;
    for (const std::string& zoneId : zones)
        TopUp(zoneId);
}

void BanditSpawnerSystem::TopUp(const std::string& zoneId)
{
    const std::string& groupId = gameConfig->banditSpawnGroupId;
    std::vector<std::string> usedIslands;
    // The stored count is read once and then counted up here. With 3 bandits and a minimum of 5,
    // two are added; with 5 or more, none.
    for (int count = zoneLevelObjectsLoader->GetObjectCount(zoneId, groupId); count < gameConfig->minBanditCountPerZone;
         ++count) {
        const auto added = zoneLevelObjectsLoader->AddObjectInZoneNerbyType(
            groupId, zoneId, Constants::OBJECT_TYPE_ISLAND, usedIslands, kDistanceFromIsland);
        // The next call is told which islands have already served as an anchor.
        usedIslands.push_back(added.anchorId);
    }
}

} // namespace saltmarrow
