/*
 * Follows the last row of the black list from locked to defeated, and checks that its reward comes
 * once and only where it can be set down. The row's state is what the tests look at: they change
 * the progress data or click a button, then compare the name of the state being shown. Scenes
 * change over several frames, so the tests wait for the expected interface state before going on.
 */
#include "game/framework/camera/CameraService.h"
#include "game/screens/GUIStates.h"
#include "game/screens/ladder/BlackListTab.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class LadderTest : public StoryTest {
protected:
    static Handle<BlackListTab> LastRow()
    {
        // Looked up on each call, so no test holds on to a row while the panel is closed and
        // opened again.
        return Panel("pirate_black_list_panel")->GetComponentsInChildren<BlackListTab>().back();
    }

    static std::string StateOf(Handle<BlackListTab> row)
    {
        std::string shown;
        // Joins the names of all states switched on, so two shown at once give a longer string and
        // fail the comparison.
        for (const BlackListTab::RankState& each : row->states)
            shown += each.enable->ActiveSelf() ? each.state : "";
        return shown;
    }
};

TEST_F(LadderTest, AnOpponentIsUnlockedFoughtAndCollectedOnce)
{
    Gui().ChangeState(GUIStates::kBlackList);
    EXPECT_EQ(StateOf(LastRow()), "unlocked_mission");
    Chain().completedMissionSteps = {"build_smokehouse_0"};
    // The list is already the current state; entering it again makes the row show the newly
    // completed step.
    Gui().ChangeState(GUIStates::kBlackList, true);
    EXPECT_EQ(StateOf(LastRow()), "challenge");

    LastRow()->Challenge->Click();
    ASSERT_TRUE(StepUntil([] { return Gui().IsInState(GUIStates::kArenaHud); }));
    ASSERT_EQ(CountOf("rival_pip"), 1);
    // The fight is ended by command, which must also clear the opponent from the scene.
    Run({.type = Constants::COMMAND_COMPLETE_ARENA, .output = "arena_level_1"});
    EXPECT_EQ(CountOf("rival_pip"), 0);

    Click("arena_victory_panel", "close");
    ASSERT_TRUE(StepUntil([] { return Gui().IsInState(GUIStates::kBlackList); }));
    EXPECT_EQ(Player().currentLevelId, "island_level_0");
    EXPECT_EQ(StateOf(LastRow()), "collect_reward");

    // It comes down at the camera's position.
    const GameEntity nearest = Grid().GetClosestCell(Resolve<CameraService>().position(), true);
    LastRow()->CollectReward->Click();
    // A second click on the same button must not pay again, hence the single weapon below.
    LastRow()->CollectReward->Click();
    EXPECT_EQ(StateOf(LastRow()), "defeated");
    ASSERT_EQ(CountOf("weapon_1_1"), 1);
    const GameEntity reward = Find("weapon_1_1");
    const GameEntity pivot = reward.grid().pivot;
    // The larger of the two distances is taken, so the nearest cell and its eight neighbours all
    // pass.
    EXPECT_LE(std::max(std::abs(pivot.row() - nearest.row()), std::abs(pivot.column() - nearest.column())), 1);
    EXPECT_EQ(Player().currentOpponentRank, 4);
}

TEST_F(LadderTest, AtSeaTheRewardWaitsAndTheShipButtonLeadsBackToTheSeasHud)
{
    // Marks the fight as won without going through it.
    Database().Set("arena_level_1_completed", true, true, false);
    Travel("zone_level_0");
    Gui().ChangeState(GUIStates::kBlackList);
    LastRow()->CollectReward->Click();
    // At sea the reward is not given out, and the row keeps offering it instead of turning to
    // defeated.
    EXPECT_EQ(StateOf(LastRow()), "collect_reward");

    LastRow()->showShipUpgradeButtons.front()->onClick.Invoke();
    EXPECT_TRUE(Gui().IsInState(GUIStates::kZoneHud));
}

} // namespace

} // namespace saltmarrow
