/*
 * Checks the exact event lines the tracker sends, using a recording service in place of the real
 * analytics. Tests set up stored data and entities, let engine time pass, call the tracker's
 * functions and compare the recorded lines in order. The tracker keeps its counters outside the
 * fixture, so tests write some of them directly and watch when they are reset.
 */
#include "game/core/analytics/AnalyticTracker.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "tests/game/core/StoreTest.h"
#include "tests/game/support/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using namespace AnalyticTracker;
using namespace tolvane;
using testing::ElementsAre;

class AnalyticTrackerTest : public StoreTest {
protected:
    AnalyticTrackerTest()
    {
        ServiceLocator::Instance().BootService(&IAnalyticsService::kType, analytics);
        Database().Set(Constants::DB_KEY_PLAYER_DATA, PlayerData{.currentLevelId = "cove"}, true, false);
    }

    // Puts an object on a cell of the given type. With an empty cell type the object gets a grid
    // without a pivot, so it stands on nothing.
    static GameEntity Place(const std::string& typeId, int level, const std::string& cellType)
    {
        const GameEntity cell = CreateEntity(), object = CreateEntity();
        cell.AddObjectIdentity({.typeId = cellType});
        object.AddObjectIdentity({.typeId = typeId, .level = level});
        object.AddView({.view = SceneObject::Create(typeId)});
        object.AddGrid({.pivot = cellType.empty() ? GameEntity() : cell});
        return object;
    }

    const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Refers into the recorder, so it must stay declared after `analytics`, which is initialized
    // first.
    const std::vector<std::string>& events = analytics->events;
};

TEST_F(AnalyticTrackerTest, ArenaReportsTheFightAndLeavingClearsIt)
{
    Database().Set(Constants::DB_KEY_LEVEL_INDEX, 6, true, false);
    StepSeconds(2);
    SendLevelDetailsEvent("cove", "enter", "island");
    // Durations count from entering the level and drop the fraction: 3.5 seconds give 3, not the 5
    // that the full 5.5 would give. The stored level index 6 is reported as 7.
    StepSeconds(3.5f);
    SendArenaEvent("enter", "duel");
    DamageTaken = 12.5f;
    ArmedShipKilled = 1;
    SendArenaEvent("win", "duel");
    SendLeaveZoneEvent("duel");
    // The win leaves the damage standing; the first leave reports it and clears it, so the second
    // shows zeros.
    SendLeaveZoneEvent("duel");

    EXPECT_THAT(events, ElementsAre("level_details type=enter level_id=cove level_type=island",
                                    "arena type=enter unique_id=1 arena_level=duel level_index=7 duration=3",
                                    "arena damage_taken=12.5 damage_dealt=0 revives=0 type=win unique_id=1 "
                                    "arena_level=duel level_index=7 duration=3",
                                    "leave_zone zone_id=duel duration=3 armed_ships_destroyed=1 "
                                    "non_armed_ships_destroyed=0 damage_taken=12.5 damage_dealt=0",
                                    "leave_zone zone_id=duel duration=3 armed_ships_destroyed=0 "
                                    "non_armed_ships_destroyed=0 damage_taken=0 damage_dealt=0"));
}

TEST_F(AnalyticTrackerTest, LeftoversAreWhatStandsAshore)
{
    // Wood comes to 9, which fits 1 for level 0 plus 8 for level 3, doubling with each level. The
    // piece on the ship and the rope without a cell add nothing. Raw iron counts the 3 in its
    // container, not its level.
    Place("wood", 0, "grid");
    Place("wood", 3, "shop");
    Place("wood", 5, "ship");
    Place("rope", 2, "");
    Place("iron_raw", 4, "grid").AddObjectContainer({3, 5});

    TrackLeftoverResourcesOnLevel();

    EXPECT_THAT(
        events,
        ElementsAre("resource_leftover wood_res_amount=9 rope_res_amount=0 cloth_res_amount=0 iron_res_amount=0 "
                    "wood_raw_amount=0 rope_raw_amount=0 cloth_raw_amount=0 iron_raw_amount=3 level_id=cove"));
}

TEST_F(AnalyticTrackerTest, PingsEveryTwentySeconds)
{
    // 45 seconds at 30 frames each: pings fall due at 20 and 40, and the next would come at 60.
    for (int frame = 0; frame < 45 * 30; ++frame) {
        Step();
        UpdatePingTime();
    }
    EXPECT_THAT(events, ElementsAre("ping duration=20", "ping duration=40"));
}

} // namespace
} // namespace saltmarrow
