#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"

namespace saltmarrow {

class DatabaseService;
class DataProviderSystem;

// Runs the timers that live in the save records, frame by frame, and catches every timer up after time away.
class GameBackgroundCalculator final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

    // Once, after the first level is loaded. That level has caught its own entities up by then.
    void StartSession();
    void OnPause(bool pause);
    void SaveLastSessionTime();
    void ResumeSession();

    // Timers of the save records
    void UpdateItemShopRefreshTime(float seconds);
    void UpdateThiefCooldown(float seconds);
    void UpdateBanditRefreshTime(float seconds);
    void UpdateExpeditionTime(float seconds);
    void UpdateDynamicTradeCooldown(float seconds);
    void UpdateRescueEncounters(float seconds);
    void UpdateQuickTravelCooldown(float seconds);
    void UpdateStarMissionTimers(float seconds);

    // The ship and the entities of the open level
    void UpdateShipStats();
    void RegenShipHP(float seconds);
    void UpdateAllTimeCommands(float seconds);
    void UpdateAllOrderList(float seconds);
    void UpdateTradeTime(float seconds);

private:
    void UpdateRecordTimers(float seconds);
    float BeginRunning(const char* startType);
    void StampSessionDate();

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;

    Ptr<PlayerData> playerData;
    Ptr<StarMissionProgressionData> starMissionProgressionData;
    Ptr<ExpeditionProgressionData> expeditionProgressionData;
    Ptr<const GameConfig> gameConfig;
    // From a catch-up to the next pause: the timers are level with the wall clock.
    bool isRunning = false;
};

} // namespace saltmarrow
