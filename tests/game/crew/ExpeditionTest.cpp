/*
 * Plays expeditions through their two panels, from choosing the crew to collecting the crate. Send
 * opens the choice panel, selects one member and clicks start, after which Tab finds the first row
 * of the running panel with its speed-up and collect buttons. The tests change the purse, the grid
 * or the expedition's clock directly and then compare the star text, the expedition's state and
 * the states of the crew on the level.
 */
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"
#include "game/crew/expeditions/ExpeditionRows.h"
#include "game/crew/expeditions/InProgressExpeditionTab.h"
#include "game/framework/camera/CameraService.h"
#include "tests/game/crew/CrewTest.h"

namespace saltmarrow {
namespace {

using enum ExpeditionInProgressState;

constexpr char kChoice[] = "crew_expedition_panel";
constexpr char kRunning[] = "in_progress_expedition_panel";
constexpr char kPearlDive[] = "expedition_pearl_dive"; // its tiers end at 3, 7 and 12 stars

class ExpeditionTest : public CrewTest {
protected:
    static CrewExpeditionPanelSystem& Choice() { return Resolve<CrewExpeditionPanelSystem>(); }
    static std::string Stars() { return View(kChoice, "starAmount")->GetComponent<Label>()->Text(); }
    static Handle<InProgressExpeditionTab> Tab() { return RowsOf<InProgressExpeditionTab>(kRunning).at(0); }

    // The result refers to the entry in the progression data itself, so a test can set its time
    // and watch its state change. It is dereferenced unchecked, so the start click must have
    // succeeded.
    static ExpeditionInProgress& Send(const PlayerCrewMember& member)
    {
        Choice().Open(kPearlDive);
        Choice().OnSelectCrew(member, true);
        Click(kChoice, "startButton");
        return *Data().GetExpeditionProgressionData()->GetExpeditionInProgress(kPearlDive);
    }
};

TEST_F(ExpeditionTest, StarsAddUpToATier)
{
    // The text counts from the start of the current tier. Stars 2 + 1 = 3 open the tier from 3 to
    // 7, shown as 0 of 4. The quartermaster's five make 8, one into the tier from 7 to 12, and
    // five more make 13, still counted from 7 as 6 of 5.
    const std::pair<PlayerCrewMember, const char*> steps[] = {
        {Ashore(kRigger), "2.0 / 3"},
        {Ashore(kDeckhand), "0.0 / 4"}, // a threshold belongs to the next tier
        {Ashore(kQuartermaster), "1.0 / 5"},
        {Ashore(kQuartermaster), "6.0 / 5"}, // there is none beyond the last
    };
    Choice().Open(kPearlDive);
    for (const auto& [member, text] : steps) {
        Choice().OnSelectCrew(member, true);
        EXPECT_EQ(Stars(), text);
    }

    // With nobody chosen the start button sends nobody, and the text falls back to the first tier.
    Click(kChoice, "deselectAll");
    Click(kChoice, "startButton");
    EXPECT_EQ(Stars(), "0.0 / 3");
    EXPECT_TRUE(Data().GetExpeditionProgressionData()->expeditionInProgress.empty());
}

TEST_F(ExpeditionTest, ThoseAwayCannotBeChosenAgain)
{
    Send(Who(Aboard(kQuartermaster)));
    Ashore(kDeckhand);
    Choice().Open("expedition_gull_stacks");
    const auto cards = RowsOf<CrewMemberCardExpedition>(kChoice);
    ASSERT_EQ(Count(cards), 3); // away and on the roster: one card for each
    // Only the deckhand's one star may count. Had a card or the select-all button accepted the
    // quartermaster, five more stars would show.
    cards[1]->OnSelect();
    cards[2]->OnSelect();
    Click(kChoice, "selectAll");
    EXPECT_EQ(Stars(), "1.0 / 3");
}

TEST_F(ExpeditionTest, AFullIslandKeepsTheCrateAndTheCrewWaiting)
{
    ExpeditionInProgress& expedition = Send(Who(Aboard(kRigger)));
    expedition.currentTime = 61;
    Tab()->speedUpButton->Click();
    Step(2);
    ASSERT_EQ(expedition.state, COMPLETED);

    // With every cell taken the crate has nowhere to land, so the click must change nothing: the
    // expedition stays COMPLETED and the rigger stays off the level.
    FillGridWith("iron_4");
    Tab()->collectButton->Click();
    EXPECT_EQ(expedition.state, COMPLETED);
    EXPECT_EQ(CountOf(kRigger), 0);

    // One cell is freed and the same button is clicked again, which shows that the refused click
    // did not use up the reward.
    const GameEntity filler = All("iron_4").at(0);
    Grid().DeAttach(filler);
    filler.Destroy();
    Tab()->collectButton->Click();
    EXPECT_EQ(expedition.state, COLLECTED);
    EXPECT_EQ(CountOf(kRigger), 1);
    EXPECT_EQ(All("crate_expedition").at(0).lootHolder().triggerLootId, "loot_pearl_dive_1");
}

TEST_F(ExpeditionTest, TheCrateComesDownAtTheCamerasPosition)
{
    ExpeditionInProgress& expedition = Send(Who(Aboard(kRigger)));
    expedition.currentTime = 61;
    Tab()->speedUpButton->Click();
    Step(2);
    // Read before the click, so that the crate itself cannot influence the answer.
    const GameEntity nearest = Grid().GetClosestCell(Resolve<CameraService>().position(), true);
    Tab()->collectButton->Click();
    ASSERT_EQ(All("crate_expedition").size(), 1);
    // A character who stands in front of that cell sends it to the nearest one in sight.
    const GameEntity pivot = All("crate_expedition").at(0).grid().pivot;
    // The larger of the two offsets allows the cell itself and its eight neighbours: one row and
    // one column away passes, two columns away does not.
    EXPECT_LE(std::max(std::abs(pivot.row() - nearest.row()), std::abs(pivot.column() - nearest.column())), 1);
}

TEST_F(ExpeditionTest, AnyWayOutOfTheChoiceUnfreezesTheCrew)
{
    const GameEntity stayer = Aboard(kDeckhand);
    Choice().Open(kPearlDive);
    EXPECT_EQ(CrewStateOf(stayer), CrewState::FREEZE);
    // The panel is left by a change of GUI state, not by a button of its own, and the freeze must
    // still end.
    Gui().ChangeState("shop_item_panel_state");
    EXPECT_EQ(CrewStateOf(stayer), CrewState::IDLE_HIRED);
}

TEST_F(ExpeditionTest, LeavingThroughTheShopUnfreezesTheCrew)
{
    const GameEntity stayer = Aboard(kDeckhand);
    const float time = Send(Ashore(kRigger)).currentTime;
    EXPECT_EQ(CrewStateOf(stayer), CrewState::FREEZE);

    // An empty purse turns the speed-up click into a question and leaves the expedition's time as
    // it was. Answering yes leads away from the panel, so it has to unfreeze the crew too.
    Purse().hardCurrency = 0;
    Tab()->speedUpButton->Click();
    EXPECT_EQ(Tab()->expeditionInProgress->currentTime, time);
    Click("generic_yes_no_panel", "yes");
    EXPECT_EQ(CrewStateOf(stayer), CrewState::IDLE_HIRED);
}

} // namespace
} // namespace saltmarrow
