/*
 * Drives the chain of story missions and checks what moves it on, what it pays and how it is
 * shown. JumpTo makes a step the current one, and Report then plays the deed that should finish
 * it; the step must match the deed, the object and the player's level, and its reward must find
 * room. Further tests cover what follows from a step: banners, the timeline, marks on objects, the
 * way drawn at sea, and side missions. JumpTo hands back the step's record, which some tests
 * change to leave out effects they do not want.
 */
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "game/core/data/TableQueries.h"
#include "game/core/entities/GameMatcher.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/missions/MissionSystem.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/crew/missions/SideMissionInstatiationSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/hud/Announcements.h"
#include "game/screens/widgets/MissionHUD.h"
#include "game/sea/presenters/SmallPresenters.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class MissionChainTest : public StoryTest {
protected:
    // Sends a deed as a mission trigger command. The trigger is the object on which it was done,
    // and may be left empty.
    static void Report(const std::string& deed, GameEntity trigger = {})
    {
        Run({.type = Constants::COMMAND_MISSION_TRIGGER, .output = deed}, trigger);
    }
};

TEST_F(MissionChainTest, OnlyTheRightDeedOnTheRightObjectAtTheRightLevelCounts)
{
    JumpTo("meet_maud");
    // Three reports that must not count: a wrong deed on the right object, the right deed on a
    // wrong object, and both right but at level 0.
    Report("visit_ledger", Find("npc_maud"));
    Report("visit_maud", Find("sawmill_0"));
    Data().GetProgressionData()->pirateLevel = 0;
    Report("visit_maud", Find("npc_maud"));
    EXPECT_EQ(Chain().currentMissionStepId, "meet_maud");

    Data().GetProgressionData()->pirateLevel = 1;
    Report("visit_maud", Find("npc_maud"));
    EXPECT_EQ(Chain().currentMissionStepId, "salvage_timber");
    // The finished step pays its reward exactly once, although several reports were made.
    EXPECT_EQ(CountOf("weapon_1_0"), 1);
    Gui().ClosePanelView("dialogs_panel");
    Step(2);
    EXPECT_TRUE(Shows("mission_completed_dialog", "The Bosun"));

    // Stops the game's time to show that the banner closes by real time; 0.1 seconds beyond its
    // duration are enough.
    GameTimeSystem::Stop();
    StepSeconds(Data().GetGameConfig()->updateMissionDialogTime + 0.1f);
    EXPECT_FALSE(IsOpen("mission_completed_dialog"));
}

// A banner opens as soon as no lesson runs, and closes after its own time, even while the game's time stands still and
// someone speaks; "Level up!", a mission's banner and the dialog each stand where the others are not drawn.
TEST_F(MissionChainTest, TheBannersKeepTheirTimeAndStandApartFromEachOtherAndTheDialog)
{
    const float missionBanner = Data().GetGameConfig()->updateMissionDialogTime;
    // Stopped for the whole test, so whatever opens or closes below does so without the game's
    // time.
    GameTimeSystem::Stop();
    JumpTo("meet_maud");
    Data().GetProgressionData()->pirateLevel = 1;
    const Handle<PirateLevelUpViewPresenter> badge =
        Gui().OpenPanelView(GUIPanels::kPirateLevelUp)->GetComponent<PirateLevelUpViewPresenter>();
    badge->SetData(2);
    Report("visit_maud", Find("npc_maud"));
    Step(2);
    ASSERT_TRUE(IsOpen(GUIPanels::kDialogs));
    ASSERT_TRUE(IsOpen(GUIPanels::kMissionCompleted));
    ASSERT_TRUE(IsOpen(GUIPanels::kPirateLevelUp));

    const auto standsAt = [](const char* panelId) {
        return Gui().GetPanelView(panelId)->Object()->GetComponent<AnnouncementBanner>()->StandsAt();
    };
    const Rect mission = standsAt(GUIPanels::kMissionCompleted);
    const Rect levelUp = standsAt(GUIPanels::kPirateLevelUp);
    // An empty rectangle overlaps nothing, so without this check a banner that is not drawn would
    // pass the tests below.
    ASSERT_FALSE(mission.IsEmpty() || levelUp.IsEmpty());
    EXPECT_FALSE(mission.Overlaps(levelUp));
    // The drawn boxes are compared one by one, since a single frame around all of them would also
    // take in the gaps between them.
    for (const Rect& said : DrawnBoxes(*Gui().GetPanelView(GUIPanels::kDialogs)->Object()->Find("Speech"))) {
        EXPECT_FALSE(said.Overlaps(mission)) << "the mission's banner over the dialog";
        EXPECT_FALSE(said.Overlaps(levelUp)) << "the level's badge over the dialog";
    }
    // A window made narrower leaves neither banner outside it.
    const Vec2 window = Screen::Size();
    Screen::SetSize(1100, 1000);
    Step(2);
    const Rect inside{0, 0, Screen::Size().x, Screen::Size().y};
    // The part inside the window equals the whole rectangle only if nothing sticks out.
    for (const char* panelId : {GUIPanels::kMissionCompleted, GUIPanels::kPirateLevelUp})
        EXPECT_EQ(inside.Intersection(standsAt(panelId)), standsAt(panelId)) << panelId << " in a narrower window";
    Screen::SetSize(int(window.x), int(window.y));
    Step();

    // Stops just short of the shorter of the two times, when both must still be open.
    StepSeconds(std::min(badge->timeVisible, missionBanner) - 0.2f);
    EXPECT_TRUE(IsOpen(GUIPanels::kMissionCompleted) && IsOpen(GUIPanels::kPirateLevelUp));
    // Adds the difference and 0.4, which ends 0.2 seconds after the longer time. With times of 3
    // and 5 the two waits are 2.8 and 2.4, together 5.2.
    StepSeconds(std::max(badge->timeVisible, missionBanner) - std::min(badge->timeVisible, missionBanner) + 0.4f);
    EXPECT_FALSE(IsOpen(GUIPanels::kMissionCompleted));
    EXPECT_FALSE(IsOpen(GUIPanels::kPirateLevelUp));
    EXPECT_TRUE(IsOpen(GUIPanels::kDialogs));
}

TEST_F(MissionChainTest, ABannerKeepsClearOfWhatTheFingerShows)
{
    GameTimeSystem::Stop();
    JumpTo("meet_maud");
    Report("visit_maud", Find("npc_maud"));
    Gui().ClosePanelView(GUIPanels::kDialogs);
    Step(2);
    ASSERT_TRUE(IsOpen(GUIPanels::kMissionCompleted));
    const ObjectRef banner = Gui().GetPanelView(GUIPanels::kMissionCompleted)->Object()->Find("Banner");

    // The finger points where the banner stands: the banner gives way, and stays on the screen.
    const Vec2 pointed = DrawnBounds(*banner).Center();
    // The finger takes its place in a layout of 1920 by 1080, so the window's pixels are scaled to
    // it: in a window of 960 by 540, (480, 270) becomes (960, 540).
    Resolve<FactoryGUI>().PointFingerToScreenPos(pointed * Vec2(1920, 1080) / Screen::Size(), 0);
    Step(2);
    const Rect clear = DrawnBounds(*banner);
    EXPECT_FALSE(clear.Contains(pointed));
    EXPECT_TRUE(Rect({0, 0, Screen::Size().x, Screen::Size().y}).Intersection(clear) == clear);
}

TEST_F(MissionChainTest, TheTimelineCountsLoopsWithoutTouchingTheTable)
{
    JumpTo("meet_maud");
    // No object is named here, and the deed counts all the same.
    Report("visit_maud");
    Report("salvage_timber");
    // The loops done are kept apart from the table. One of three is finished, yet the record still
    // says 3; counting down in the record would change the step for good.
    EXPECT_EQ(Data().GetMissionDataFromStep("salvage_timber")->stepLoops, 3);

    Click("mission_hud", "mission_timeline");
    EXPECT_TRUE(Shows("mission_timeline_panel", "1/3"));
    // The timeline holds the game's time while it is open, and closing it must let time go on.
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    Click("mission_timeline_panel", "close");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
}

TEST_F(MissionChainTest, TheTimelineScrollsToALateStepOnlyWhenItIsLongerThanTheScreen)
{
    const ObjectRef rows = Gui().GetPanelView("mission_timeline_panel")->ViewObject("mission_timeline_container");
    const auto scrollFor = [&](const std::string& stepId) {
        JumpTo(stepId);
        Click("mission_hud", "mission_timeline");
        // Read at once after opening, before the rows have had time to move.
        const float start = rows->Rect().AnchoredPosition().x;
        StepSeconds(0.5f);
        // The rows move left to bring later steps into view, so a positive result means a scroll
        // forward. An early step has to give exactly 0.
        const float scroll = start - rows->Rect().AnchoredPosition().x;
        Click("mission_timeline_panel", "close");
        return scroll;
    };
    EXPECT_GT(scrollFor("beat_zest"), 0);
    EXPECT_EQ(scrollFor("sink_skiff"), 0);
}

TEST_F(MissionChainTest, AStepStaysOpenUntilItsRewardHasRoom)
{
    JumpTo("saw_planks");
    FillGridWith("wood_raw_0");
    Report("saw_planks");
    // The grid is full, so the reward has no place; the step must stay open or the reward would be
    // lost.
    EXPECT_EQ(Chain().currentMissionStepId, "saw_planks");

    Find("wood_raw_0").Destroy();
    // Counted just before the report, so that crates already on the island do not matter.
    const int crates = CountOf("crate_wood");
    Report("saw_planks");
    EXPECT_EQ(Chain().currentMissionStepId, "build_ship_hull_0");
    EXPECT_EQ(CountOf("crate_wood"), crates + 1);
}

TEST_F(MissionChainTest, AStepFinishedAtSeaPaysNothing)
{
    JumpTo("saw_planks");
    Travel("zone_level_0");
    Report("saw_planks");
    // There is no island here to put the crate on, but the chain goes on all the same, unlike on a
    // full island.
    EXPECT_EQ(Chain().currentMissionStepId, "build_ship_hull_0");
    EXPECT_EQ(CountOf("crate_wood"), 0);
}

TEST_F(MissionChainTest, TheNextStepsShipWaitsInItsOwnZoneWhereverTheStepEnds)
{
    const std::string arena = Data().GetAllPirateBlackListData().front()->arenaLevelId;
    int sent = 0;
    // An island, the open sea and an arena: the step may end in any of them.
    for (const std::string& level : {std::string("island_level_1"), std::string("zone_level_0"), arena}) {
        Travel(level);
        // The step's own command is emptied so that nothing but the chain itself acts when it
        // ends.
        JumpTo("build_glasshouse_0").onCompleteCommand = "";
        Report("build_glasshouse_0");
        EXPECT_EQ(CountOf("company_juicer"), 0) << level;
        // The ship is added to its zone's stored objects and not to the present level. The count
        // goes 1, 2, 3, one for each place, so earlier ones are kept.
        EXPECT_EQ(Resolve<ZoneLevelObjectsLoaderSystem>().GetObjectCount("zone_level_1", "company_juicer"), ++sent);
    }
}

TEST_F(MissionChainTest, AStepStaysOpenWhenTheRoomThatSeemedToBeThereIsNot)
{
    // One cell is free, which looks like room, but boathouse_1 does not fit into it. The step may
    // close only after the reward has really been placed.
    JumpTo("saw_planks").rewardId = "boathouse_1";
    FillGridWith("wood_raw_0");
    Find("wood_raw_0").Destroy();
    Report("saw_planks");
    TakeErrors(); // the spawn's own complaint
    EXPECT_EQ(CountOf("boathouse_1"), 0);
    EXPECT_EQ(Chain().currentMissionStepId, "saw_planks");
}

TEST_F(MissionChainTest, TheLastStepPaysOnce)
{
    MissionData& last = JumpTo(TableQueries::All<MissionData>(Database()).back()->missionStepId);
    last.rewardId = "gem_3";
    Report(last.completeTrigger);
    // No step follows that would make the deed a wrong one, so the repeat has to be turned away by
    // the chain itself.
    Report(last.completeTrigger);
    EXPECT_EQ(CountOf("gem_3"), 1);
    EXPECT_EQ(Chain().completedMissionSteps, std::vector{last.missionStepId});

    Click("mission_hud", "mission_timeline");
    // With nothing left to do, the timeline says that more is to come.
    EXPECT_TRUE(Gui().GetPanelView("mission_timeline_panel")->ViewObject("mission_coming_soon_text")->ActiveSelf());
}

TEST_F(MissionChainTest, StepsAddedAfterTheEndArePickedUp)
{
    // Stands for a save in which all the steps known at the time were done; the check then finds
    // the next one in the table.
    Chain().completedMissionSteps = {"make_log"};
    Resolve<MissionTimelinePanelSystem>().CheckForNewMissions();
    EXPECT_EQ(Chain().currentMission->missionStepId, "build_sawmill_0");
    EXPECT_TRUE(Chain().hasNewMission);
}

TEST_F(MissionChainTest, TheMarkMovesToAnObjectThatWasThereAlready)
{
    const auto isMarked = [] {
        // Fetched anew each time, so the answer belongs to the object as it is now.
        return Resolve<HUD_Service>().GetHUD<MissionHUD>(Find("npc_maud"))->activeContainer->ActiveSelf();
    };
    JumpTo("build_ship_hull_0").onCompleteCommand = "";
    Data().GetProgressionData()->pirateLevel = 1;
    Step();
    EXPECT_FALSE(isMarked());
    Report("build_ship_hull_0");
    Step();
    // npc_maud was there before her step began, so the mark must follow the change of step and not
    // only the arrival of objects.
    EXPECT_TRUE(isMarked());
}

TEST_F(MissionChainTest, StartingAStepOnAnotherIslandPutsToSeaAndMarksTheWay)
{
    JumpTo("meet_fennick");
    Resolve<MissionSystem>().StartCurrentMission();
    // The journey takes many frames, and the way is drawn only after arrival at sea.
    ASSERT_TRUE(StepUntil([] { return !Entities(GameMatcher::MarkerPath).empty(); }));
    EXPECT_EQ(Player().currentLevelId, "zone_level_0");
    // The way leads to the island on which the step takes place, not to the step's own object.
    for (GameEntity marker : Entities(GameMatcher::MarkerPath))
        EXPECT_EQ(marker.markerPath().target.objectId(), "island_knotting");
}

// From the camp Go! for a step at sea only notes the step as the one under way: the timeline stays, and so does the
// player.
TEST_F(MissionChainTest, GoFromTheCampToAStepAtSeaOnlyNotesTheStep)
{
    Data().GetProgressionData()->visitedIslands.push_back(Constants::CAMP_LEVEL_ID);
    Travel(Constants::CAMP_LEVEL_ID);
    JumpTo("net_fish");
    Data().GetProgressionData()->pirateLevel = 3;
    Resolve<MissionSystem>().OpenMissionTimeline();
    Step(2);
    Resolve<MissionSystem>().StartCurrentMission();
    Step(2);
    EXPECT_TRUE(IsOpen(GUIPanels::kMissionTimeline));
    EXPECT_EQ(Player().currentLevelId, Constants::CAMP_LEVEL_ID);
    const auto noted = Database().Get<MissionData>(Constants::DB_KEY_ACTIVE_MISSION_DATA);
    // The record is looked up by key and can be absent, so this must hold before it is read.
    ASSERT_TRUE(noted);
    EXPECT_EQ(noted->targetObjectId, "sea_fish");
}

// Go! at sea puts the way to the step in place of the way drawn before; the way does not change by itself.
TEST_F(MissionChainTest, GoAtSeaPutsTheStepsWayInPlaceOfTheOldOne)
{
    JumpTo("meet_fennick");
    Resolve<MissionSystem>().StartCurrentMission();
    ASSERT_TRUE(StepUntil([] { return !Entities(GameMatcher::MarkerPath).empty(); }));
    JumpTo("build_boathouse_0");
    Step(2);
    // A new current step alone leaves the old way standing; only the call below redraws it.
    ASSERT_EQ(Entities(GameMatcher::MarkerPath).size(), 1u);
    EXPECT_EQ(Entities(GameMatcher::MarkerPath)[0].markerPath().target.objectId(), "island_knotting");

    Resolve<MissionSystem>().StartCurrentMission();
    Step(2);
    // Still one way: the old one is removed when the new one is drawn.
    ASSERT_EQ(Entities(GameMatcher::MarkerPath).size(), 1u);
    EXPECT_EQ(Entities(GameMatcher::MarkerPath)[0].markerPath().target.objectId(), "island_driftwood");
}

TEST_F(MissionChainTest, ASideMissionNeedsAKnownSeaAndComesOneAtATime)
{
    auto& sideMissions = Resolve<SideMissionInstatiationSystem>();
    Data().GetProgressionData()->pirateLevel = 1;
    // Without a saved record the zone counts as unknown, and no side mission can be placed there.
    Database().Clear(LevelRecordKey("zone_level_0"), false);
    EXPECT_FALSE(sideMissions.CanCreateSideMission());

    Resolve<LevelPersistentSystem>().SaveLevel("zone_level_0", false, false);
    const auto chests = [] {
        return Resolve<ZoneLevelObjectsLoaderSystem>().GetObjectCount("zone_level_0", "flotsam_chest");
    };
    const int before = chests();
    sideMissions.StartSideMission();
    // Reads the cooldown set by the first start and clears it in one go, so the second start is
    // held back by the mission under way and not by the waiting time.
    EXPECT_GT(std::exchange(Data().GetStarMissionProgressionData()->sideMissionCooldown, 0), 0);
    sideMissions.StartSideMission();
    EXPECT_EQ(CountOf("castaway_barrel"), 1);
    // One start adds one chest to the zone's stored objects, and the second adds none.
    EXPECT_EQ(chests(), before + 1);
}

TEST_F(MissionChainTest, InterfaceAndZonesAreRecordedOnce)
{
    // Only a panel and one element make a valid name. The repeat, the name with three parts and
    // the bare panel leave no further entry.
    for (const char* view : {"level_hud.item_shop", "level_hud.item_shop", "level_hud.camp_island.x", "level_hud"})
        Run({.type = Constants::COMMAND_ENABLE_UI, .output = view});
    EXPECT_EQ(Player().enabledUI, std::vector<std::string>{"level_hud.item_shop"});
    EXPECT_TRUE(Gui().GetPanelView("level_hud")->ViewObject("item_shop")->ActiveSelf());

    for (int times = 0; times < 2; ++times)
        Run({.type = Constants::COMMAND_COMPLETE_ZONE, .output = "zone_level_1"});
    EXPECT_EQ(Data().GetProgressionData()->completedZoneLevels, std::vector<std::string>{"zone_level_1"});
}

TEST_F(MissionChainTest, TheLastMapPieceAnnouncesANewZone)
{
    auto& levels = Database().Get<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT)->root;
    // Changes the stored record itself through the reference. With three pieces needed, two
    // announce nothing and the third does.
    std::ranges::find(levels, "zone_level_1", &LevelDetailsData::id)->mapPiecesUnlock = 3;
    Run({.type = Constants::COMMAND_COLLECT_ZONE_MAP_PIECE, .count = 2});
    EXPECT_FALSE(Player().showNewZones);
    Run({.type = Constants::COMMAND_COLLECT_ZONE_MAP_PIECE, .count = 1});
    EXPECT_TRUE(Player().showNewZones);
}

} // namespace

} // namespace saltmarrow
