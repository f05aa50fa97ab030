/*
 * Checks what time spent away does to a running game and to a saved one. The first four tests run
 * in a started game: they set timers, charges, stock or ship health, call SpendTimeAway and
 * compare the result with a sum done by hand. The last test writes a save before StartGame, then
 * reads the saved row back, since the date and the timers must agree there too.
 */
#include "game/core/Constants.h"
#include "game/core/time/GameBackgroundCalculator.h"
#include "tests/game/support/GameTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using TimeAwayTest = GameTest;
using ReturnTest = UnstartedGameTest;

// The saved row keeps the player data under a value field, so the JSON is read through this
// wrapper.
struct SavedPlayer {
    PlayerData value;

    FIELDS(value)
};

TEST_F(TimeAwayTest, EveryTimerIsCaughtUpExactlyOnce)
{
    Player().hasOpenedItemShop = true;
    Player().zoneRescueEncounter = {std::make_shared<ZoneRescueEncounterData>()};
    Data().GetStarMissionProgressionData()->AddStarMission("star", 0, "", "");
    const GameEntity building = CreateEntity();
    const std::vector<float*> timers = {
        &Player().shopRefreshRemainingTime,
        &Player().thiefSystemCooldown,
        &Player().banditResetTime,
        &Player().dynamicTradeCooldown,
        &Player().zoneRescueEncounter[0]->refreshTime,
        &Data().GetExpeditionProgressionData()->AddExpedition({"reef"})->currentTime,
        &Data().GetStarMissionProgressionData()->activeStarMissions.back()->remainingTime,
        &building.AddTrade({.isCooldown = true}).cooldown,
        &building.AddOrderList({.currentState = OrderListComponent::States::UNDER_COMPLETION}).completionTime,
    };
    for (float* timer : timers)
        *timer = 1000;

    SpendTimeAway(300);
    SpendTimeAway(0);
    // A resume with no pause before it, an absence of zero and a negative one must all leave the
    // timers alone: 1000 - 300 = 700 is the sole change expected.
    Resolve<GameBackgroundCalculator>().OnPause(false);
    SpendTimeAway(-5000);

    for (std::size_t index = 0; index < timers.size(); ++index)
        EXPECT_NEAR(*timers[index], 700, 0.01) << "timer " << index;
}

TEST_F(TimeAwayTest, QuickTravelEarnsWholeChargesAndKeepsTheRest)
{
    auto& config = *Database().Get<GameConfig>(Constants::DB_KEY_DEFAULT_GAME_CONFIG);
    config.quickTravelCharges = 3;
    config.quickTravelChargeCooldown = 600;
    // With 1 charge and 1350 seconds, the first 100 give charge 2 and the next 600 charge 3; the
    // 650 left over are dropped and the cooldown stands at its full 600. With 0 charges and 650
    // seconds, 550 count towards the second charge, leaving 50. Full charges or negative time
    // change nothing, and 3e9 is more seconds than a 32-bit int holds.
    const struct {
        int charges;
        double away;
        int chargesAfter;
        float cooldownAfter;
    } cases[] = {{3, 5000, 3, 100}, {1, 1350, 3, 600},  {0, 650, 1, 50},
                 {0, 150, 1, 550},  {2, -9000, 2, 100}, {0, 3e9, 3, 600}};

    for (const auto& each : cases) {
        Player().quickTravelCharges = each.charges;
        Player().quickTravelChargeCooldown = 100;
        SpendTimeAway(each.away);
        EXPECT_EQ(Player().quickTravelCharges, each.chargesAfter) << each.away;
        EXPECT_NEAR(Player().quickTravelChargeCooldown, each.cooldownAfter, 0.01) << each.away;
    }
}

TEST_F(TimeAwayTest, TimedCommandsFallDueUpToTheRoomTheyHave)
{
    const auto timer = [](int stock, int storage) -> TimedCommandComponent& {
        const GameEntity entity = CreateEntity();
        if (storage > 0)
            entity.AddObjectContainer({stock, storage});
        return entity.AddTimedCommand({.enabled = true, .remainingTime = 10, .maxTime = 60});
    };
    const auto &free = timer(0, 0), &nearlyFull = timer(3, 5), &full = timer(5, 5);

    SpendTimeAway(615);

    // The first command falls due after 10 seconds and ten more in the next 600, which makes 11;
    // the last 5 seconds bring the new countdown to 55.
    EXPECT_EQ(free.repeatCommand, 11);
    EXPECT_NEAR(free.remainingTime, 55, 0.01);
    EXPECT_EQ(nearlyFull.repeatCommand, 3);
    EXPECT_TRUE(nearlyFull.enabled);
    EXPECT_FALSE(full.enabled);
}

TEST_F(TimeAwayTest, ShipHealsOnAnIslandUpToItsMaximum)
{
    CreateEntity().AddHpRegeneration({0.5f});
    Player().currentShipHp = 1;
    // 1 + 4 * 0.5 = 3, with a little slack for rounding.
    SpendTimeAway(4);
    EXPECT_GE(Player().currentShipHp, 2.99f);
    SpendTimeAway(1e6);
    EXPECT_EQ(Player().currentShipHp, Player().maxShipExtendedHp());
}

TEST_F(ReturnTest, SavedTimersAlwaysGoWithTheDateTheyHaveReached)
{
    const DateTime timerEnds = DateTime::Now().AddSeconds(400);
    WriteSavedGame({.lastSessionDate = timerEnds.AddSeconds(-1000),
                    .currentLevelId = Constants::CAMP_LEVEL_ID,
                    .currentIslandLevelId = Constants::CAMP_LEVEL_ID,
                    .currentZoneLevelId = "zone_level_0",
                    .currentShipLevelId = "ship_level_0",
                    .hasOpenedItemShop = true,
                    .shopRefreshRemainingTime = 1000});
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_NEAR(Player().shopRefreshRemainingTime, timerEnds.SecondsSince(DateTime::Now()), 0.2);
    // Saved date plus saved remaining time must give the same end whenever the save is made. If
    // one moved without the other during the 100 second pause, the sum would be off by 100.
    const auto savedEndIsOffBy = [&] {
        Database().Flush();
        const PlayerData saved = FromJsonText<SavedPlayer>(SavedRow("player_data"), "save").value;
        return saved.lastSessionDate.AddSeconds(saved.shopRefreshRemainingTime).SecondsSince(timerEnds);
    };

    StepSeconds(3);
    EXPECT_NEAR(savedEndIsOffBy(), 0, 0.2) << "saved during play";
    engine->SetPaused(true);
    WallClock::Advance(100);
    EXPECT_NEAR(savedEndIsOffBy(), 0, 0.2) << "saved long after a pause";
}

} // namespace
} // namespace saltmarrow
