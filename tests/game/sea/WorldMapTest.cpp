// The world map's icons and the island panel's rows come from pools: each filling must leave nothing behind of the
// island or the resource that the view showed before.

#include "engine/ui/Image.h"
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

} // namespace saltmarrow
