/*
 * Checks the order list of a building from delivery to reward. Build rewrites the design rows and
 * places a sawmill; objects then reach it by drag or by the panel's collect calls, and fly for a
 * moment before they count. A full list moves on through payment, waiting time and confirmation
 * where the design asks for them, and ends in a reward command and experience. The panel is read
 * through the row component it shows for the current state. Several tests act while something is
 * still in the air, so the short waits are part of what they check.
 */
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIPanelView.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/islands/orders/OrderComponentHUDs.h"
#include "game/islands/orders/OrderListExpandHUD.h"
#include "game/islands/orders/OrderListSystem.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "tests/game/islands/IslandTest.h"

namespace saltmarrow {

using States = OrderListComponent::States;

// A sawmill that wants rope worth 4 and gives an iron_4 and 3 experience, unless the test asks for more.
class OrderListTest : public IslandTest {
protected:
    void Build(const std::function<void(OrderListData&)>& change = {})
    {
        Database().Set("reward", SpawnOnGridRecord("iron_4"), false, false);
        OrderListData& data = Design<OrderListData>("order_sawmill_1");
        // Replaces the whole row except its id, so whatever is not named here falls back to its
        // default and nothing of the shipped design affects the test.
        data = {.id = data.id, .onOrderCompleteCommand = "reward", .typeOrderList = {{"rope", 4}}, .rewardXp = 3};
        if (change)
            change(data);
        // Placed last, so that the building starts out from the changed design.
        mill = Put("sawmill_1", 5, 2);
    }

    OrderListComponent& List() const { return mill.orderList(); }
    static int Xp() { return Data().GetProgressionData()->pirateXp; }

    void Deliver(const std::string& id)
    {
        Drag(Put(id, 3, 4), mill);
        // Time for the object to fly to the building; the order does not count it before it
        // arrives. Tests that need it in the air call Drag directly.
        StepSeconds(0.5f);
    }

    Handle<OrderListExpandHUD> Panel() const
    {
        Resolve<ObjectSelectorHUDSystem>().ShowSelectedHUDForEntity(mill, false, false);
        return Resolve<HUD_Service>().GetHUD<OrderListExpandHUD>(mill);
    }

    template <class Row>
    Handle<Row> Shown()
    {
        const Handle<OrderListExpandHUD> panel = Panel();
        // One frame for the panel to show the rows of the current state. The result is empty if it
        // has no row of the type asked for, which is how tests tell the states apart.
        Step();
        return panel->Object()->GetComponentInChildren<Row>();
    }

    GameEntity mill;
};

// An object counts 1, 2, 4 or 8 for levels 0 to 3. After rope_0 the list has 1 of 4, and rope_3
// brings it to 9. Of the 5 left over, a rope_2 worth 4 comes back and the last 1 is given up, so
// no rope_0 appears. As the list resets, it is open again with nothing in it.
TEST_F(OrderListTest, DeliveriesCountByLevelAndOneLeftoverComesBack)
{
    Build([](OrderListData& data) { data.resetWhenCompleted = true; });
    Deliver("rope_0");
    EXPECT_EQ(List().OrderAmount("rope"), 1);
    EXPECT_EQ(CountOf("rope_0"), 0);
    Deliver("cloth_0");
    EXPECT_EQ(CountOf("cloth_0"), 1);

    Deliver("rope_3"); // 5 too many
    EXPECT_EQ(CountOf("rope_2"), 1);
    EXPECT_EQ(CountOf("rope_0"), 0);
    EXPECT_EQ(CountOf("iron_4"), 1);
    EXPECT_EQ(Xp(), 3);
    EXPECT_EQ(List().currentState, States::ORDER);
    EXPECT_EQ(List().OrderAmount("rope"), 0);
}

TEST_F(OrderListTest, ADeliveredObjectIsNoLongerDragged)
{
    Build();
    const GameEntity rope = Put("rope_0", 3, 4);
    // Taken now, because the entity and its link to the view are gone once the rope has arrived.
    const auto sprite = rope.viewObject()->GetComponentInChildren<SpriteRenderer>();
    Drag(rope, mill);

    // A pan while it is still in the air.
    const Vec3 view = Resolve<CameraService>().position();
    // Press is not used here: it waits half a second first, and by then the rope would have
    // landed.
    InputFeed::FingerDown(0, finger = OnScreen(Cell(7, 6)));
    Step();
    MoveTo(finger - Vec2(60, 0));
    ASSERT_TRUE(rope);
    Release();
    EXPECT_NE(Resolve<CameraService>().position(), view);
    // The release ends a pan of the camera, so it must not set the flying rope down on a cell.
    EXPECT_FALSE(rope.hasGrid() && rope.grid().pivot);

    StepSeconds(0.5f);
    EXPECT_FALSE(rope);
    EXPECT_EQ(sprite->sortingLayer.Name(), "Default") << "the view is going to be used again";
}

TEST_F(OrderListTest, ABuildingIsNeverDeliveredToItself)
{
    // The list asks for the very kind of building it belongs to, and this is the only one on the
    // island. Both ways in are tried: a drop on its own cell, and the collect call of the panel.
    Build([](OrderListData& data) { data.objectOrderList = {{"sawmill_1", 1}}; });
    mill.SetDraggable(true);
    Press(mill);
    MoveTo(OnScreen(Cell(3, 4)));
    MoveTo(OnScreen(Cell(5, 2)));
    Release();
    Panel()->CollectObjectOrder("sawmill_1");
    StepSeconds(0.5f);
    ASSERT_TRUE(mill);
    EXPECT_EQ(List().OrderAmount("sawmill_1"), 0);
}

// What the finger points at decides a drop, not the ground cell behind it. The test therefore
// needs a point where the pick gives the sailor while the ground below belongs to the sawmill.
TEST_F(OrderListTest, ADropOnACrewMemberInFrontOfTheBuildingIsNoDelivery)
{
    Build();
    const GameEntity sailor = Run({.type = "SPAWN_CREW", .output = "crew_member_harvester_w_1", .count = 1});
    ASSERT_TRUE(sailor);
    // Somewhere in front of the building, a point of the sailor's picture above the building's own cell.
    const Handle<Camera> camera = Camera::Active();
    std::optional<Vec2> point;
    for (int row = 3; row <= 7 && !point; ++row) {
        for (int column = 0; column <= 4 && !point; ++column) {
            if (Grid().IsOccupied(row, column))
                continue;
            sailor.SetPosition(Cell(row, column).position());
            // The target is moved along with the sailor, so that the frame below gives no reason
            // to walk off.
            sailor.crewMember().movePosition = sailor.position();
            Step();
            const Rect picture = sailor.viewObject()->GetComponentInChildren<SpriteRenderer>()->ScreenBounds(*camera);
            // Tries every second pixel in both directions. The loops stop at the first hit, which
            // leaves the sailor standing where the point was found.
            for (float y = picture.y; y < picture.Max().y && !point; y += 2)
                for (float x = picture.x; x < picture.Max().x && !point; x += 2)
                    if (Physics::Pick(*camera, {x, y}) == sailor.viewObject() &&
                        Grid().GetCell(camera->ScreenToGround({x, y})) == mill.grid().pivot)
                        point = Vec2(x, y);
        }
    }
    ASSERT_TRUE(point);

    const GameEntity rope = Put("rope_0", 3, 4);
    Press(rope);
    MoveTo(*point);
    Release();
    StepSeconds(0.5f);
    EXPECT_TRUE(rope);
    EXPECT_EQ(List().OrderAmount("rope"), 0);
}

TEST_F(OrderListTest, APaidTimedListRewardsOnceAndThenTakesNothing)
{
    Build([](OrderListData& data) {
        data.scCost = 20;
        data.completionTime = 2;
        data.requiresCompleteConfirmation = true;
    });
    // Nothing has been delivered yet, so the list cannot be paid for.
    EXPECT_FALSE(Shown<OrderCostComponentHUD>()->payButton->interactable);
    List().ForceFillAllOders();
    const int gold = Data().GetCurrencyData()->softCurrency;
    Shown<OrderCostComponentHUD>()->payButton->Click();
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, gold - 20);
    EXPECT_EQ(List().currentState, States::UNDER_COMPLETION);
    StepSeconds(2.1f);
    // The 2 seconds are over, but the reward waits for the confirmation.
    EXPECT_EQ(CountOf("iron_4"), 0);

    Shown<OrderListCompletedComponentHUD>()->complete->Click();
    // A second attempt straight after the click must not pay again. The list does not reset, so
    // the rope delivered below is refused and stays on the island.
    Resolve<OrderListSystem>().TryCompleteOrder(mill);
    EXPECT_EQ(CountOf("iron_4"), 1);
    EXPECT_EQ(Xp(), 3);
    Deliver("rope_0");
    EXPECT_EQ(CountOf("rope_0"), 1);
}

TEST_F(OrderListTest, WithoutRoomTheRewardWaits)
{
    Build([](OrderListData& data) { data.completionTime = 1; });
    Deliver("rope_2");
    // The rope_2 has filled the list and the wait of one second is running. The island has to be
    // full before it ends, since without a required confirmation the reward would come by itself.
    FillWith("coin_4");
    StepSeconds(1);
    Shown<OrderListCompletedComponentHUD>()->complete->Click();
    // A reward that cannot be placed leaves the list ready and gives no experience, so the same
    // button works once (2, 2) is free.
    EXPECT_EQ(List().currentState, States::COMPLETE_READY);
    EXPECT_EQ(Xp(), 0);

    Remove(At(2, 2));
    Shown<OrderListCompletedComponentHUD>()->complete->Click();
    EXPECT_EQ(IdAt(2, 2), "iron_4");
}

TEST_F(OrderListTest, LeavingDuringTheLastDeliveryCompletesAtTheReturn)
{
    Build();
    // Drag without the wait of Deliver: the level is left while the rope is in the air. It must
    // count once, neither lost nor back on the island.
    Drag(Put("rope_2", 3, 4), mill);
    EXPECT_EQ(CountOf("iron_4"), 0);
    ComeBackAfter(1);
    StepSeconds(1);
    EXPECT_EQ(CountOf("iron_4"), 1);
    EXPECT_EQ(CountOf("rope_2"), 0);
    EXPECT_EQ(Xp(), 3);
}

TEST_F(OrderListTest, PrerequisitesRefuseDropsAndAnArenaHoldsTheReward)
{
    // The three conditions are met one after another, and the panel shows the first that is still
    // open: ship level, then discovery, then arena. The first two refuse the rope, so two of them
    // remain. The arena lets the third in and holds back only the reward.
    Build([](OrderListData& data) {
        data.minShipLevel = 3;
        data.prerequisiteDiscovery = "sail_3";
        data.requiresArenaCompletion = "arena_level_1";
    });
    Deliver("rope_2");
    EXPECT_TRUE(Shown<OrderListShipUnlockComponentHUD>());
    Data().GetProgressionData()->pirateLevel = 3;
    // Puts the selected panel away, so that the next look is at one opened after the change.
    Resolve<ObjectSelectorHUDSystem>().ShowIdleHUDForEntity(mill);
    Deliver("rope_2");
    EXPECT_TRUE(Shown<OrderListDiscoverComponentHUD>());
    EXPECT_EQ(CountOf("rope_2"), 2);

    Data().Discover("sail_3");
    Resolve<ObjectSelectorHUDSystem>().ShowIdleHUDForEntity(mill);
    Deliver("rope_2");
    EXPECT_TRUE(Shown<OrderListArenaComponentHUD>());
    Database().Set("arena_level_1_completed", true, true, false);
    // The arena counts as won from here on, and the held reward is given on the return to the
    // island.
    ComeBackAfter(1);
    EXPECT_EQ(CountOf("iron_4"), 1);
}

TEST_F(OrderListTest, AnUnlimitedEntrysSurplusGoesToTheBuildingThatReplacesIt)
{
    Build([](OrderListData& data) { data.storeUnlimited = {"rope"}; });
    // The loom asks for 20, so the surplus that it takes over cannot complete its own list.
    Design<OrderListData>("order_loom_1").typeOrderList = {{"rope", 20}};
    // These changes have to follow Build, which writes the reward command anew. The reward now
    // puts a loom in place of the sawmill. A rope_3 is worth 8: 4 fill the order and the other 4
    // pass to the loom.
    Design<CommandData>("reward").output = "loom_1";
    Design<CommandData>("reward").destroyTrigger = true;
    Deliver("rope_3");
    EXPECT_FALSE(mill);
    EXPECT_EQ(At(5, 2).orderList().OrderAmount("rope"), 4);
}

TEST_F(OrderListTest, CollectingTakesTheLeastObjectAndOneAtATime)
{
    Build();
    Put("rope_1", 2, 2);
    Put("rope_0", 2, 3);
    Panel()->CollectTypeOrder("rope");
    // Comes while the first rope is still on its way, so it must take nothing. Otherwise rope_1
    // would be gone too and the amount would be 3.
    Panel()->CollectTypeOrder("rope");
    StepSeconds(0.5f);
    EXPECT_EQ(List().OrderAmount("rope"), 1);
    EXPECT_EQ(CountOf("rope_0"), 0);
    EXPECT_EQ(CountOf("rope_1"), 1);
}

// With nothing to take, the "+" says so and then presses the row's hint button, which shows the hint or puts it away.
TEST_F(OrderListTest, CollectingWhatIsNotThereSaysSoAndTogglesTheHint)
{
    Build([](OrderListData& data) { data.hintMapping = {{"rope", "hint_rope"}}; });
    // The panel is opened once and kept, so that the hint changes through the collect calls alone.
    const Handle<OrderListExpandHUD> panel = Panel();
    Step();
    const Handle<OrderListComponentHUD> row = panel->Object()->GetComponentInChildren<OrderListComponentHUD>();
    ASSERT_TRUE(row);
    panel->CollectTypeOrder("rope");
    Step();
    EXPECT_TRUE(Shows("NOT FOUND"));
    EXPECT_TRUE(row->HasHint());
    // Long enough for the message to go away, so that seeing it again proves the second call
    // showed it.
    StepSeconds(2);
    ASSERT_FALSE(Shows("NOT FOUND"));
    panel->CollectTypeOrder("rope");
    Step();
    EXPECT_TRUE(Shows("NOT FOUND"));
    EXPECT_FALSE(row->HasHint());
}

TEST_F(OrderListTest, GemsPayForWhatIsMissingAndHalveTheWait)
{
    Build([](OrderListData& data) {
        data.hcCost = 20;
        data.scCost = int(5 * Data().GetGameConfig()->HCtoSC);
        data.speedUpType = SpeedUpType::HALF_TIME_COST;
    });
    List().SetOrder("rope", 2);
    // Half of the rope is missing, which is 10 of the 20 gems, and the coins are worth 5 more: 15.
    EXPECT_EQ(Panel()->ForceFillCost(), 15);

    Data().GetCurrencyData()->hardCurrency = 100;
    Resolve<HUD_Service>().RemoveHUD(mill); // opened afresh on a list already under way
    List().currentState = States::UNDER_COMPLETION;
    List().hasPurchased = true;
    List().completionTime = 100;
    // The first press halves 100 seconds to 50. The second ends the wait and brings the reward,
    // and both cost the same.
    Shown<OrderListUnderCompletionComponentHUD>()->speedUpButton->Click();
    EXPECT_NEAR(List().completionTime, 50, 0.1f);
    Shown<OrderListUnderCompletionComponentHUD>()->speedUpButton->Click();
    Step();
    EXPECT_EQ(CountOf("iron_4"), 1);
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 100 - 2 * Data().GetGameConfig()->timerSpeedUpGobalHC);
}

// The "+" that fills the order gives way to the gem button at the same spot: a tap too many must not spend.
TEST_F(OrderListTest, TheGemButtonThatReplacesTheLastCollectTakesNoPressAtOnce)
{
    Build([](OrderListData& data) {
        data.hcCost = 1;
        data.completionTime = 60;
    });
    Data().GetCurrencyData()->hardCurrency = 10;
    Put("rope_2", 2, 2);
    // Opens the panel by a real tap. It has to remain the same panel through the change of state,
    // because the swap of buttons within it is what is being tested.
    Press(mill);
    Release();
    const Handle<OrderListExpandHUD> panel = Resolve<HUD_Service>().GetHUD(mill).As<OrderListExpandHUD>();
    ASSERT_TRUE(panel);
    panel->CollectTypeOrder("rope");
    StepSeconds(0.4f);
    ASSERT_EQ(List().currentState, States::UNDER_COMPLETION);
    ASSERT_EQ(Resolve<HUD_Service>().GetHUD(mill), panel);
    const auto row = panel->Object()->GetComponentInChildren<OrderListUnderCompletionComponentHUD>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->speedUpButton->interactable);
    // Click on a button that is not interactable must do nothing; the gems and the missing reward
    // below show it.
    row->speedUpButton->Click();
    Step();
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 10);
    EXPECT_EQ(CountOf("iron_4"), 0);

    // A finger that keeps on tapping there, a few times a second, never ends on it.
    const Vec2 spot = DrawnBounds(*row->speedUpButton->Object()).Center();
    // Five taps take about 2 seconds, longer than the quiet second that opens the button
    // afterwards. A delay counted only from the button's appearance would have run out by then, so
    // each tap has to start it again.
    for (int tap = 0; tap < 5; ++tap) {
        InputFeed::FingerDown(0, spot);
        Step();
        InputFeed::FingerUp(0, spot);
        StepSeconds(0.4f);
        EXPECT_FALSE(row->speedUpButton->interactable) << "after tap " << tap + 1 << " of a run";
    }
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 10);

    StepSeconds(1);
    EXPECT_TRUE(row->speedUpButton->interactable);
    row->speedUpButton->Click();
    Step();
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 9);
    EXPECT_EQ(CountOf("iron_4"), 1);
}

TEST_F(OrderListTest, AListThatFilledWhileTheQuestionStoodCostsNoGems)
{
    Build([](OrderListData& data) {
        data.canForceFill = true;
        data.hcCost = 2;
        data.completionTime = 60;
    });
    Data().GetCurrencyData()->hardCurrency = 100;
    // The rope is still in the air when the pay button is pressed, so the list lacks everything
    // and the question about gems appears. The rope then lands and fills the list behind it.
    Drag(Put("rope_2", 3, 4), mill);
    Shown<OrderCostComponentHUD>()->payButton->Click();
    StepSeconds(0.5f);
    ASSERT_EQ(List().currentState, States::UNDER_COMPLETION);

    // The answer comes too late: the list is already waiting, so yes must not take the 2 gems.
    Gui().GetPanelView("generic_yes_no_panel")->ViewObject("yes")->GetComponent<Button>()->Click();
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 100);
}

TEST_F(OrderListTest, ThingsBroughtOntoTheDeckAreToldToGoOnTheCabinButThingsStowedThereAreNot)
{
    const GameEntity ship = Find("ship_hull_0");
    ASSERT_TRUE(ship);
    // Without the mission prerequisite, the ship's list does not wait for a mission step.
    Design<OrderListData>("order_ship_hull_0").prerequisiteMissionStepCompletion.clear();
    // Within one row and one column of any cell the ship's object covers, diagonals included.
    const auto isByTheCabin = [&](GameEntity cell) {
        return std::ranges::any_of(ship.grid().cells, [&](GameEntity cabin) {
            return std::abs(cabin.row() - cell.row()) <= 1 && std::abs(cabin.column() - cell.column()) <= 1;
        });
    };
    GridService::Cells byTheCabin;
    GridService::Cells awayFromIt;
    for (GameEntity cell : Grid().GetAllCellsWithTypeId("ship"))
        if (!Grid().IsOccupied(cell))
            (isByTheCabin(cell) ? byTheCabin : awayFromIt).push_back(cell);
    ASSERT_FALSE(byTheCabin.empty());
    // Two are needed, because the second drop goes from one such cell to another.
    ASSERT_GE(awayFromIt.size(), 2);

    // The hint answers a drop that comes from the island, and one that ends beside the cabin even
    // from the deck. Moving something between two cells away from the cabin is taken as stowing
    // and gets no answer.
    const struct {
        GameEntity from, to;
        bool answered;
        const char* why;
    } drops[] = {
        {Cell(3, 4), awayFromIt[0], true, "brought from the island"},
        {awayFromIt[1], awayFromIt[0], false, "moved about the deck"},
        {awayFromIt[1], byTheCabin[0], true, "put down by the cabin"},
    };
    for (const auto& drop : drops) {
        const GameEntity plank = Put("wood_0", drop.from);
        Drag(plank, drop.to);
        EXPECT_EQ(plank.grid().pivot, drop.to) << drop.why;
        EXPECT_EQ(Shows("Drop it on the cabin"), drop.answered) << drop.why;
        // Lets the message fade, so that one drop's hint is not mistaken for the next one's.
        // Removing the plank frees the cell, which the following drop uses again.
        StepSeconds(3);
        ASSERT_FALSE(Shows("Drop it on the cabin"));
        Remove(plank);
    }
}

} // namespace saltmarrow
