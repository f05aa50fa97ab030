/*
 * Takes elapsed time off the saved timers and adds it to the ship's HP, both while the game runs
 * and for the time it was away. Each frame passes its own length to the record timers; a start or
 * a resume passes the seconds since the saved session date instead. That date and isRunning belong
 * together, as the date moves only while the timers run. Initialize has to come first, because the
 * other methods work on the records it fetches.
 */
#include "game/core/time/GameBackgroundCalculator.h"

#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/SceneAttachment.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "GameBackgroundCalculator";
// Limits the whole periods made up for a timer without a container, so a long absence does not
// give an unbounded number of repeats.
constexpr int kMaxRepeatsWithoutContainer = 100;

void CountDownToZero(float& timer, float seconds)
{
    timer = std::max(0.0f, timer - seconds);
}

struct Periods {
    int whole = 0;
    float rest = 0;
};

// `whole` stops at `limit`.
Periods SplitIntoPeriods(float seconds, float period, int limit)
{
    // A period of zero or less gives no periods and no rest, which also avoids dividing by zero.
    if (period <= 0)
        return {};
    // With 25 seconds, a period of 10 and a limit of 1, whole is 1 and rest is 5: periods above
    // the limit are dropped and do not go into the rest. A negative limit counts as 0.
    return {Clamp(TruncToInt(double(seconds) / period), 0, std::max(0, limit)), std::fmod(seconds, period)};
}

// Sets how often the command is due and moves the timer to where it would stand now. With maxTime
// 10, 3 seconds remaining, 25 seconds away and enough room, there are 2 whole periods and a rest
// of 5. The rest takes the timer to -2, which means one more run, so repeatCommand is 3 and 8
// seconds remain.
void CatchUp(TimedCommandComponent& timer, float seconds, int room)
{
    const Periods periods = SplitIntoPeriods(seconds, timer.maxTime, room);
    timer.repeatCommand = periods.whole;
    timer.remainingTime -= periods.rest;
    if (timer.remainingTime < 0) {
        ++timer.repeatCommand;
        timer.remainingTime += timer.maxTime;
    }
}

} // namespace

void GameBackgroundCalculator::Initialize()
{
    playerData = dataProvider->GetPlayerData();
    starMissionProgressionData = dataProvider->GetStarMissionProgressionData();
    expeditionProgressionData = dataProvider->GetExpeditionProgressionData();
    gameConfig = dataProvider->GetGameConfig();

    // The listeners come after the records, since both callbacks read playerData.
    SceneAttachment::ListenPause({this, &GameBackgroundCalculator::OnPause});
    // Runs before the database writes, so the saved date matches the timers saved with it.
    database->willFlush.Add({this, &GameBackgroundCalculator::StampSessionDate});
}

void GameBackgroundCalculator::Execute()
{
    UpdateRecordTimers(Time::EngineDelta());
}

// Catches up after a launch. The ship's maximum values are refreshed before its HP grows, because
// the upper bound for the HP is taken from the same player record. Timers that live on entities
// are left alone here, unlike in ResumeSession.
void GameBackgroundCalculator::StartSession()
{
    const float away = BeginRunning("newg");
    LogWrapper::DebugLog("[{0}] Start session after {1} secs", kName, away);
    UpdateShipStats();
    RegenShipHP(away);
    UpdateRecordTimers(away);
}

void GameBackgroundCalculator::OnPause(bool pause)
{
    if (pause)
        SaveLastSessionTime();
    else
        ResumeSession();
}

void GameBackgroundCalculator::SaveLastSessionTime()
{
    // The stamp has to come before isRunning is cleared, because StampSessionDate does nothing
    // once the timers stand still.
    StampSessionDate();
    isRunning = false;
    LogWrapper::DebugLog("[{0}] Save session date {1}", kName, playerData->lastSessionDate.ToString());
}

void GameBackgroundCalculator::ResumeSession()
{
    const float away = BeginRunning("midg");
    LogWrapper::DebugLog("[{0}] Resuming session after {1} secs, will update all systems", kName, away);
    UpdateAllTimeCommands(away);
    RegenShipHP(away);
    UpdateAllOrderList(away);
    UpdateTradeTime(away);
    UpdateRecordTimers(away);
}

// Gives the seconds to catch up. A clock that was set back gives none.
float GameBackgroundCalculator::BeginRunning(const char* startType)
{
    // The pointer is kept until the delayed call runs, so startType must outlive this method; the
    // callers pass string literals.
    GameUtils::DelayedCall(
        kFloatEpsilon, [startType] { AnalyticTracker::SendStartEvent(startType); }, false);

    // Time away is read before the new stamp overwrites the old date. When the timers are already
    // running, as on a resume without a pause before it, the frames have counted that time and the
    // result is 0.
    const double away = isRunning ? 0 : DateTime::Now().SecondsSince(playerData->lastSessionDate);
    isRunning = true;
    StampSessionDate();
    return float(std::max(0.0, away));
}

// Saved timers go with the date up to which they have run, or the next start would take the same time off again. While
// they stand still, the date stands still too, or that time would be lost.
void GameBackgroundCalculator::StampSessionDate()
{
    if (isRunning)
        playerData->lastSessionDate = DateTime::Now();
}

void GameBackgroundCalculator::UpdateRecordTimers(float seconds)
{
    UpdateItemShopRefreshTime(seconds);
    UpdateThiefCooldown(seconds);
    UpdateBanditRefreshTime(seconds);
    UpdateExpeditionTime(seconds);
    UpdateDynamicTradeCooldown(seconds);
    UpdateRescueEncounters(seconds);
    UpdateQuickTravelCooldown(seconds);
    UpdateStarMissionTimers(seconds);
}

void GameBackgroundCalculator::UpdateItemShopRefreshTime(float seconds)
{
    // This timer may fall below zero, unlike those that use CountDownToZero, and it stands still
    // until the shop has been opened once.
    if (playerData->hasOpenedItemShop)
        playerData->shopRefreshRemainingTime -= seconds;
}

void GameBackgroundCalculator::UpdateThiefCooldown(float seconds)
{
    CountDownToZero(playerData->thiefSystemCooldown, seconds);
}

void GameBackgroundCalculator::UpdateBanditRefreshTime(float seconds)
{
    CountDownToZero(playerData->banditResetTime, seconds);
}

void GameBackgroundCalculator::UpdateExpeditionTime(float seconds)
{
    // Only expeditions in progress lose time, and theirs may go below zero.
    for (const auto& expedition : expeditionProgressionData->expeditionInProgress)
        if (expedition->state == ExpeditionInProgressState::IN_PROGRESS)
            expedition->currentTime -= seconds;
}

void GameBackgroundCalculator::UpdateDynamicTradeCooldown(float seconds)
{
    CountDownToZero(playerData->dynamicTradeCooldown, seconds);
}

void GameBackgroundCalculator::UpdateRescueEncounters(float seconds)
{
    for (const auto& encounter : playerData->zoneRescueEncounter)
        CountDownToZero(encounter->refreshTime, seconds);
}

// Turns elapsed time into charges. With a limit of 5, 1 charge, a period of 60, a cooldown of 20
// and 90 seconds, one whole period gives 2 charges and the rest of 30 takes the cooldown to -10.
// That earns a third charge and leaves a cooldown of 50.
void GameBackgroundCalculator::UpdateQuickTravelCooldown(float seconds)
{
    const int maxCharges = gameConfig->quickTravelCharges;
    const float period = gameConfig->quickTravelChargeCooldown;
    int& charges = playerData->quickTravelCharges;
    float& cooldown = playerData->quickTravelChargeCooldown;
    // A full count leaves the cooldown untouched, and a count above the limit is kept as it is.
    if (charges >= maxCharges)
        return;

    const Periods periods = SplitIntoPeriods(seconds, period, maxCharges - charges);
    charges += periods.whole;
    if (charges >= maxCharges) {
        // Filled up by whole periods, so the rest is dropped and the cooldown is set to a full
        // period for the next charge that is spent.
        cooldown = period;
    } else if ((cooldown -= periods.rest) < 0) {
        ++charges;
        cooldown += period;
    }
    charges = Clamp(charges, 0, maxCharges);
}

void GameBackgroundCalculator::UpdateStarMissionTimers(float seconds)
{
    for (const auto& mission : starMissionProgressionData->activeStarMissions)
        if (mission->state == StarMissionState::ACTIVE)
            CountDownToZero(mission->remainingTime, seconds);
}

void GameBackgroundCalculator::UpdateShipStats()
{
    const auto ship = dataProvider->GetLevelDetails(playerData->currentShipLevelId);
    const auto stats = ship ? dataProvider->GetZoneObjectStatsData(ship->zoneObjectId) : nullptr;
    // Without a known ship level or stats, the previous maximum values stay.
    if (!stats)
        return;
    playerData->maxShipArmor = stats->armor;
    playerData->maxHpCap = stats->hpCap;
    playerData->maxShipHp = stats->hp;
}

void GameBackgroundCalculator::RegenShipHP(float seconds)
{
    const auto level = dataProvider->GetLevelDetails(playerData->currentLevelId);
    // The ship regains HP here only when the current level is an island.
    if (!level || !level->isIsland)
        return;

    float hp = playerData->currentShipHp;
    // The sources add up: from 40 HP, sources of 0.5 and 0.25 per second give 85 after 60 seconds,
    // which is then cut to the maximum.
    for (GameEntity source : Entities(GameMatcher::HpRegeneration))
        hp += source.hpRegeneration().hpPerSecond * seconds;
    playerData->currentShipHp = Clamp(hp, 0, playerData->maxShipExtendedHp());
}

void GameBackgroundCalculator::UpdateAllTimeCommands(float seconds)
{
    for (GameEntity entity : Entities(GameMatcher::TimedCommand)) {
        TimedCommandComponent& timer = entity.timedCommand();
        const ObjectContainerComponent* container = entity.hasObjectContainer() ? &entity.objectContainer() : nullptr;
        // The free space in the container limits the whole periods. Only the number of repeats is
        // noted here; the commands themselves are not run.
        if (timer.enabled)
            CatchUp(timer, seconds,
                    container ? container->containerStorage - container->currentAmount : kMaxRepeatsWithoutContainer);
        // Decided after the catch-up, so a timer that was off until now is switched on when there
        // is room but gets no repeats for the time away.
        if (container)
            timer.enabled = !container->IsFull();
    }
}

void GameBackgroundCalculator::UpdateAllOrderList(float seconds)
{
    for (GameEntity building : Entities(GameMatcher::OrderList))
        if (building.orderList().currentState == OrderListComponent::States::UNDER_COMPLETION)
            building.orderList().completionTime -= seconds;
}

void GameBackgroundCalculator::UpdateTradeTime(float seconds)
{
    // Trades that are not cooling down keep their value, and this cooldown too may go below zero.
    for (GameEntity building : Entities(GameMatcher::Trade))
        if (building.trade().isCooldown)
            building.trade().cooldown -= seconds;
}

} // namespace saltmarrow
