/*
 * Fills the data store with the records of a new game, built from the game config and the design
 * tables. Initialize does so only while the "default_data" flag is unset, whereas SetToDefault
 * overwrites the records whenever it is called.
 */
#include "game/core/save/DefaultDataSetupSystem.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/utils/GameUtils.h"

namespace saltmarrow {

using namespace Constants;

void DefaultDataSetupSystem::Initialize()
{
    if (database->Get<bool>(DB_KEY_DEFAULT_DATA, false))
        return;
    SetToDefault();
    // Sent only after a first start, since a direct call of SetToDefault does not pass through
    // here.
    GameUtils::DelayedCall(1, &AnalyticTracker::SendDeviceInfoEvent, false);
}

void DefaultDataSetupSystem::SetToDefault()
{
    const GameConfig& config = *dataProvider->GetGameConfig();
    const auto firstMission = dataProvider->GetMissionDataFromStep(config.startMissionStepId);
    const auto save = [&](const char* key, auto record) { database->Set(key, std::move(record), true, false); };

    save(DB_KEY_PLAYER_DATA, NewPlayer(config));
    save(DB_KEY_PROGRESSION_DATA, ProgressionData{.zoneAreasUnlocked = {{"zone_level_0", {"ZoneObjects"}},
                                                                        {"zone_level_1", {"ZoneObjects_0"}}}});
    save(DB_KEY_CURRENCY_DATA, CurrencyData{config.initialSC, config.initialHC});
    save(DB_KEY_MISSION_PROGRESSION_DATA,
         MissionProgressionData{.currentMissionStepId = config.startMissionStepId,
                                .currentMission = firstMission ? MakePtr(*firstMission) : nullptr});
    save(DB_KEY_THIEVES_SAVE_DATA, ThievesSaveData());
    save(DB_KEY_CREW_DATA, CrewData());
    save(DB_KEY_EXPEDITION_PROGRESSION_DATA, ExpeditionProgressionData());
    save(DB_KEY_STAR_MISSION_PROGRESSION_DATA, StarMissionProgressionData());
    // The flag goes last, after all the records it vouches for. The check of saved records refuses
    // a save in which one of them is present without the flag, or the flag without one of them.
    save(DB_KEY_DEFAULT_DATA, true);
    // Left until the records are written and `config`, which came from the provider, is no longer
    // needed.
    dataProvider->ClearCache();
}

PlayerData DefaultDataSetupSystem::NewPlayer(const GameConfig& config) const
{
    PlayerData player;
    player.lastSessionDate = DateTime::Now();
    player.currentLevelId = player.currentIslandLevelId = player.previousIslandLevelId = config.initialLevel;
    player.currentShipLevelId = config.initalShip;
    player.currentZoneLevelId = config.initialZoneLevel;
    // One past the last row's index: with 10 rows, a new player starts at rank 10, below everyone
    // listed.
    player.currentOpponentRank = int(dataProvider->GetAllPirateBlackListData().size());
    player.quickTravelCharges = config.quickTravelCharges;
    player.quickTravelChargeCooldown = config.quickTravelChargeCooldown;

    const auto ship = dataProvider->GetLevelDetails(player.currentShipLevelId);
    // A ship without a zone object has no stats row to read, so its hit points and armor keep the
    // initial values of PlayerData.
    if (ship && !ship->zoneObjectId.empty()) {
        const auto stats = dataProvider->GetZoneObjectStatsData(ship->zoneObjectId);
        player.currentShipHp = player.maxShipHp = stats->hp;
        player.currentShipArmor = player.maxShipArmor = stats->armor;
        player.maxHpCap = stats->hpCap;
    }
    return player;
}

} // namespace saltmarrow
