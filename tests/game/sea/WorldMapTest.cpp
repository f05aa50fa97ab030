// The world map's icons and the island panel's rows come from pools: each filling must leave nothing behind of the
// island or the resource that the view showed before.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/worldmap/IslandResourceViewPresenter.h"
#include "game/sea/worldmap/IslandViewPresenter.h"
#include "game/sea/worldmap/ZoneMapIcons.h"
#include "game/sea/worldmap/ZoneMapViewPresenter.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

class WorldMapTest : public SeaTest {
protected:
    static Sprite Art(const char* name) { return Resolve<SpriteAtlasService>().GetSprite(name); }
};

TEST_F(WorldMapTest, AnIslandIconTakenAgainShowsTheMaterialOfItsNewIsland)
{
    Gui().ChangeState(GUIStates::kWorldMap);
    const auto map = Panel(GUIPanels::kWorldMap)->GetComponent<ZoneMapViewPresenter>();
    const auto icon = map->Object()->GetComponentInChildren<ZoneMapIslandViewPresenter>();

    icon->SetData(kZone, "island_knotting", {}, Art("rope_island"));
    ASSERT_TRUE(icon->ropeIslandIcon->ActiveSelf());

    // The quest on the next island puts its icon in the quest state.
    MissionProgressionData& missions = *Data().GetMissionProgressionData();
    missions.currentMission =
        MakePtr(MissionData{.missionStepId = "find_iron", .islandLevelLocation = "island_level_3"});
    missions.currentMissionStepId = "find_iron";
    icon->SetData(kZone, "island_clinker", {}, Art("iron_island"));
    EXPECT_TRUE(icon->questState->ActiveSelf());
    EXPECT_FALSE(icon->ropeIslandIcon->ActiveSelf());
    EXPECT_TRUE(icon->ironIslandIcon->ActiveSelf());
}

TEST_F(WorldMapTest, AResourceRowTakenAgainKeepsNoCompletionIconOfItsLastUse)
{
    Gui().ChangeState(GUIStates::kWorldMap);
    Gui().OpenPanelView(GUIPanels::kIslandDetails);
    const auto row = Panel(GUIPanels::kIslandDetails)->GetComponentInChildren<IslandResourceViewPresenter>(true);
    row->Object()->SetActive(true);

    row->SetData(1, Art("wood_island"), Art("iron_island"));
    row->SetData(1, Art("rope_island"));
    StepSeconds(1.5f);
    EXPECT_FALSE(row->timerContainer->ActiveSelf());
    EXPECT_EQ(row->iconImage->sprite.Name(), "rope_island");
}

// The map stops the game's clock, which moves ships and bullets, but not the clock of the timers: an island's work goes
// on while the map is open, and its details count down with it.
TEST_F(WorldMapTest, WhileTheMapIsOpenAnIslandsTimersCountOnAsItsDetailsShow)
{
    Travel("island_level_0");
    GameEntity building = Entities(GameMatcher::OrderList)[0];
    building.orderList().currentState = OrderListComponent::States::UNDER_COMPLETION;
    building.orderList().completionTime = 100;
    Gui().ChangeState(GUIStates::kWorldMap);
    IslandViewPresenter::Open(Resolve<IGameServiceLocator>(), kZone, "island_driftwood");
    Step();
    ASSERT_TRUE(GameTimeSystem::TimeStopped());
    const auto rowShowing = [](std::string_view text) {
        for (const auto& row : Panel(GUIPanels::kIslandDetails)->GetComponentsInChildren<IslandResourceViewPresenter>())
            if (row->timerContainer->ActiveInHierarchy() && row->timeText->Text() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(rowShowing("1m 39s"));

    StepSeconds(5);
    EXPECT_NEAR(building.orderList().completionTime, 95, 0.2f);
    EXPECT_TRUE(rowShowing("1m 34s"));
}

// An island's clock on the map counts too: when the first of its timers runs out while the map is open, the clock gives
// way to the ready mark.
TEST_F(WorldMapTest, AnIslandsClockOnTheMapGivesWayToTheReadyMarkWhenItsTimeComes)
{
    Travel("island_level_0");
    for (GameEntity producer : Entities(GameMatcher::TimedCommand)) {
        producer.timedCommand().enabled = true;
        producer.timedCommand().remainingTime = 60;
    }
    GameEntity building = Entities(GameMatcher::OrderList)[0];
    building.orderList().currentState = OrderListComponent::States::UNDER_COMPLETION;
    building.orderList().completionTime = 3;
    Gui().ChangeState(GUIStates::kWorldMap);
    Step();
    Handle<ZoneMapIslandViewPresenter> driftwood;
    for (const auto& icon : Panel(GUIPanels::kWorldMap)->GetComponentsInChildren<ZoneMapIslandViewPresenter>())
        if (icon->islandNameText->Text() == "Driftwood Cay")
            driftwood = icon;
    ASSERT_TRUE(driftwood);
    EXPECT_TRUE(driftwood->timerIcon->ActiveSelf());
    EXPECT_FALSE(driftwood->readyIcon->ActiveSelf());

    StepSeconds(3.5f);
    EXPECT_FALSE(driftwood->timerIcon->ActiveSelf());
    EXPECT_TRUE(driftwood->readyIcon->ActiveSelf());
}

} // namespace saltmarrow
