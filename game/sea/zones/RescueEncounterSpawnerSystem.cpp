/*
 * Works in two steps that share the saved timers. Loading an enabled zone adds a timer if it has
 * none, and Execute later acts on the timers that have run out. Execute restarts a timer before it
 * asks for the encounter, and does not count the timers down itself.
 */
#include "game/sea/zones/RescueEncounterSpawnerSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/save/PlayerData.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

namespace {

// The wait before a zone's first encounter; later waits come from the game config.
constexpr float kFirstEncounterSeconds = 120;
constexpr float kDistanceFromFish = 10;

} // namespace

void RescueEncounterSpawnerSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    // Subscribed last, because Receive uses both records fetched above.
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void RescueEncounterSpawnerSystem::Receive(const std::string&, const std::string& levelId)
{
    auto& timers = playerData->zoneRescueEncounter;
    // A timer that is already there is left alone, so loading the zone again does not restart its
    // wait.
    if (Contains(gameConfig->rescueEncounterZoneEnable, levelId) &&
        !FindEntry(timers, [&](const ZoneRescueEncounterData& timer) { return timer.zoneId == levelId; }))
        timers.push_back(MakePtr(ZoneRescueEncounterData{levelId, kFirstEncounterSeconds}).shared());
}

void RescueEncounterSpawnerSystem::Execute()
{
    for (const auto& timer : playerData->zoneRescueEncounter) {
        // The record of the zone being sailed is replaced at its next save, so the encounter waits.
        if (timer->refreshTime >= kFloatEpsilon || timer->zoneId == playerData->currentLevelId)
            continue;
        // Restarted even if the zone turns out to have an encounter still, so the next attempt is
        // a full wait away.
        timer->refreshTime = gameConfig->rescueEncounterRefreshTime;
        SpawnRescueEncounter(timer->zoneId);
    }
}

void RescueEncounterSpawnerSystem::SpawnRescueEncounter(const std::string& zoneLevelId)
{
    const std::vector<std::string>& spawners = gameConfig->rescueEncounterGroupSpawners;
    // The count of the first spawner stands for the whole set. The test for an empty list has to
    // come first, since front() needs an element.
    if (!spawners.empty() && zoneLevelObjectsLoader->GetObjectCount(zoneLevelId, spawners.front()) == 0)
        zoneLevelObjectsLoader->AddObjectsInZoneNerbyType(spawners, zoneLevelId, Constants::OBJECT_TYPE_FISH_SPAWNER,
                                                          {}, kDistanceFromFish);
}

} // namespace saltmarrow
