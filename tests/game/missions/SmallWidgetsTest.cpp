#include "game/framework/hud/HUD_Service.h"
#include "game/screens/widgets/GridFactHUDs.h"
#include "game/screens/widgets/UseResourceForShipHUD.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class SmallWidgetsTest : public StoryTest {
protected:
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
    const float longestPause = widget->activationTimeRange.max + 1;
    ASSERT_TRUE(StepUntil(isShown, longestPause));

    IEventListener<GameEntity>& listener = *widget;
    listener.Receive(Constants::EVENT_ENTITY_START_DRAG, widget->entity);
    EXPECT_FALSE(isShown());
    Data().GetProgressionData()->pirateLevel = widget->activationShipLevelRange.max + 1;
    listener.Receive(Constants::EVENT_ENTITY_END_DRAG, widget->entity);
    EXPECT_FALSE(StepUntil(isShown, longestPause));
}

} // namespace

} // namespace saltmarrow
