// The world map's icons and the island panel's rows come from pools: each filling must leave nothing behind of the
// island or the resource that the view showed before.

#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/sea/worldmap/IslandResourceViewPresenter.h"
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

TEST_F(WorldMapTest, OpensOnThePlayerWithTheNearEndOfTheChartInSightAndNoIslandCutByTheFrame)
{
    Screen::SetSize(1024, 768);
    Travel("island_level_1");
    Gui().ChangeState(GUIStates::kWorldMap);
    const ObjectRef map = Panel(GUIPanels::kWorldMap);
    const auto window = map->Find("Window")->GetComponent<ScrollView>();
    const Rect shown = window->Object()->Rect().WorldRect();
    const Rect pin = map->Find("Player/Pin")->Rect().WorldRect();
    std::vector<Rect> islands;
    for (const auto& island : map->GetComponentsInChildren<ZoneMapIslandViewPresenter>())
        islands.push_back(island->Object()->Rect().WorldRect());
    Screen::SetSize(1280, 720);

    EXPECT_EQ(window->NormalizedPosition().x, 0);
    EXPECT_GT(pin.Min().x, shown.Min().x + shown.Size().x / 2);
    EXPECT_LT(pin.Max().x, shown.Max().x);
    ASSERT_GE(islands.size(), 2u);
    for (const Rect& island : islands) {
        for (const float edge : {shown.Min().x, shown.Max().x})
            EXPECT_FALSE(island.Min().x < edge && edge < island.Max().x) << island.x << " at " << edge;
    }
}

TEST_F(WorldMapTest, ScrollsToWatersThatCanBeOpenedWithoutCuttingAnIslandInTwo)
{
    Progress().pirateLevel = 3;
    Travel("island_level_1");
    Gui().ChangeState(GUIStates::kWorldMap);
    StepSeconds(0.5f);
    const ObjectRef map = Panel(GUIPanels::kWorldMap);
    const Rect shown = map->Find("Window")->Rect().WorldRect();
    std::vector<ObjectRef> islands{map->Find("Camp")};
    for (const auto& island : map->GetComponentsInChildren<ZoneMapIslandViewPresenter>())
        islands.push_back(island->Object());

    EXPECT_TRUE(Shows("Explore"));
    for (const ObjectRef island : islands) {
        const Rect land = island->Rect().WorldRect();
        for (const float edge : {shown.Min().x, shown.Max().x})
            EXPECT_FALSE(land.Min().x < edge && edge < land.Max().x) << island->Name() << " at " << edge;
    }
}

} // namespace saltmarrow
