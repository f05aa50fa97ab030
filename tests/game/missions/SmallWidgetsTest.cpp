/*
 * Checks when the widgets over expedition buildings and ship resources switch their parts on and
 * off. The tests spawn an object, take its widget from the HUD service, then change progression
 * data or hand the widget a drag event and step the game. What counts is which of the widget's
 * scene objects is active after the step.
 */
#include "game/framework/hud/HUD_Service.h"
#include "game/screens/widgets/GridFactHUDs.h"
#include "game/screens/widgets/UseResourceForShipHUD.h"
#include "tests/game/missions/StoryTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {

namespace {

using testing::Each;
using testing::Gt;

class SmallWidgetsTest : public StoryTest {
protected:
    // The entity is looked up by id after the spawn, so a test with several objects of one id
    // collects the widgets itself.
    template <class Widget>
    static Handle<Widget> SpawnWith(const std::string& objectId)
    {
        Run(SpawnOnGridRecord(objectId));
        return Resolve<HUD_Service>().GetHUD<Widget>(Find(objectId));
    }
};

TEST_F(SmallWidgetsTest, ABuildingFollowsItsOwnExpeditionAmongOthers)
{
    const auto widget = SpawnWith<ExpeditionBuildingHUD>("boathouse_2");
    EXPECT_TRUE(widget->active->ActiveSelf());

    ExpeditionProgressionData& expeditions = *Data().GetExpeditionProgressionData();
    const auto own = expeditions.AddExpedition(
        {.expeditionId = widget->entity.expeditionBuilding().expeditionId(), .currentTime = 100});
    // A second expedition runs alongside with the same time. It stays in progress when the first
    // is completed, so a widget reading the wrong one would not switch to completed.
    expeditions.AddExpedition(
        {.expeditionId = Data().GetExpeditionDataForGridObject("watchtower_2")->id, .currentTime = 100});
    Step();
    EXPECT_TRUE(widget->inProgress->ActiveSelf() && !widget->active->ActiveSelf());
    own->state = ExpeditionInProgressState::COMPLETED;
    Step();
    EXPECT_TRUE(widget->completed->ActiveSelf() && !widget->inProgress->ActiveSelf());
}

TEST_F(SmallWidgetsTest, TheShipsHintGoesWithADragAndStopsPastItsLevel)
{
    const auto widget = SpawnWith<UseResourceForShipHUD>("wood_1");
    const auto isShown = [&] { return widget->hintContainer->ActiveSelf(); };
    // One second past the longest pause of the range, so the wait suffices whichever pause
    // applies.
    const float longestPause = widget->activationTimeRange.max + 1;
    ASSERT_TRUE(StepUntil(isShown, longestPause));

    IEventListener<GameEntity>& listener = *widget;
    listener.Receive(Constants::EVENT_ENTITY_START_DRAG, widget->entity);
    EXPECT_FALSE(isShown());
    // The level rises while the drag still hides the hint. After the drop a full longest pause
    // must pass without it, or its absence could be mere waiting.
    Data().GetProgressionData()->pirateLevel = widget->activationShipLevelRange.max + 1;
    listener.Receive(Constants::EVENT_ENTITY_END_DRAG, widget->entity);
    EXPECT_FALSE(StepUntil(isShown, longestPause));
}

// Cargo on the deck has yet to reach the cabin, so its hint says so as well.
TEST_F(SmallWidgetsTest, TheShipsHintShowsOnCargoOnTheDeck)
{
    const auto widget = SpawnWith<UseResourceForShipHUD>("wood_1");
    const GameEntity wood = widget->entity;
    Grid().Lift(wood);
    ASSERT_TRUE(Grid().SetDown(wood, Grid().GetClosestCell(wood.position(), true, {}, Constants::TILE_SHIP_ID), false));
    // Without this the hint might show for wood that never landed on a ship tile.
    ASSERT_EQ(wood.grid().pivot.typeId(), Constants::TILE_SHIP_ID);
    IEventListener<GameEntity>& listener = *widget;
    listener.Receive(Constants::EVENT_ENTITY_END_DRAG, wood);
    EXPECT_TRUE(StepUntil([&] { return widget->hintContainer->ActiveSelf(); }, widget->activationTimeRange.max + 1));
}

TEST_F(SmallWidgetsTest, NeighboursTakeTurnsWithTheShipsHint)
{
    for (int made = 0; made < 3; ++made)
        Run(SpawnOnGridRecord("wood_1"));
    std::vector<Handle<UseResourceForShipHUD>> widgets;
    for (GameEntity wood : All("wood_1"))
        widgets.push_back(Resolve<HUD_Service>().GetHUD<UseResourceForShipHUD>(wood));
    ASSERT_EQ(widgets.size(), 3u);
    // Twenty of the longest cycles, in seconds: a pause of 5 and a hint of 3 would give 20 * 8 =
    // 160.
    const float rounds = 20 * (widgets[0]->activationTimeRange.max + widgets[0]->activeTime);
    int together = 0;
    std::vector<int> turns(widgets.size());
    for (float seconds = 0; seconds < rounds; seconds += 0.1f) {
        StepSeconds(0.1f);
        int shown = 0;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            shown += widgets[i]->hintContainer->ActiveSelf();
            // Counts samples, not appearances: a hint up for two seconds adds about 20.
            turns[i] += widgets[i]->hintContainer->ActiveSelf();
        }
        together += shown > 1;
    }
    EXPECT_EQ(together, 0);
    EXPECT_THAT(turns, Each(Gt(0))) << "each has its turn";
}

} // namespace

} // namespace saltmarrow
