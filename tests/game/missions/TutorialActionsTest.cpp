/*
 * Runs the text actions that tutorials are written in, a keyword with arguments after a question
 * mark, and checks what each does to the grid, camera, gestures, crew and panels. Do hands a list
 * to the handler, which works through it in order. Check drives a table of actions and their
 * opposites. Effects stay in the game from one call to the next, so the order of rows and of
 * journeys between island, sea and world map matters.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/core/behaviours/FingerSlide.h"
#include "game/core/entities/GameMatcher.h"
#include "game/crew/control/CrewControlSystem.h"
#include "game/crew/hiring/CrewMemberHUD.h"
#include "game/crew/states/CrewMemberState.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/camera/ShipCameraSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialActionHandlerSystem.h"
#include "game/islands/grid/CloudBannerHUD.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/hints/HintsHud.h"
#include "game/screens/sea/IslandHUD.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/sea/worldmap/IslandViewPresenter.h"
#include "game/sea/worldmap/ZoneMapIcons.h"
#include "game/sea/worldmap/ZoneMapViewPresenter.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class TutorialActionsTest : public StoryTest {
protected:
    static TutorialActionHandlerSystem& Handler() { return Resolve<TutorialActionHandlerSystem>(); }
    static void Do(const std::vector<std::string>& actions) { Handler().HandleActions(actions); }
    // The cells without a lock, which is how the tests read what a lock or a pointing action has
    // left open.
    static GridService::Cells OpenCells()
    {
        return Grid().GetAllCells([](GameEntity cell) { return !cell.cell().lockCell; });
    }

    struct Effect {
        std::string action;
        std::string opposite; // may be empty
        // Asked anew after every action, so it must read the live state and not a value taken when
        // the table was built.
        std::function<bool()> holds;
    };

    // Each effect must come with its action and go with the opposite, so none passes by having been there already.
    void Check(const std::vector<Effect>& effects)
    {
        const auto after = [&](const std::string& action, const Effect& effect) {
            Do({action});
            // Gives effects that take time, such as a camera move, a little over a second to
            // finish before they are judged.
            StepSeconds(1.1f);
            return effect.holds();
        };
        for (const Effect& effect : effects) {
            // The opposite runs first to clear the effect. For "lockGrid" that is "unlockGrid",
            // open cells, then "lockGrid", none open, then "unlockGrid", open again. With an empty
            // opposite an empty action runs, so the effect must be absent by itself beforehand,
            // and it remains in place for the rows that follow.
            EXPECT_FALSE(after(effect.opposite, effect)) << "before " << effect.action;
            EXPECT_TRUE(after(effect.action, effect)) << effect.action;
            EXPECT_TRUE(effect.opposite.empty() || !after(effect.opposite, effect)) << effect.opposite;
        }
    }
};

TEST_F(TutorialActionsTest, TheFingerAndTheCameraOpenExactlyTheCellsTheyShow)
{
    // The list of stops holds a name that matches no object and an empty one. Both are passed
    // over, and just the cells of the two twigs open.
    Do({"lockGrid", "slideFinger?wood_raw_0-nothing--wood_raw_0"});
    ASSERT_EQ(Count(OpenCells()), 2);
    for (GameEntity cell : OpenCells())
        EXPECT_EQ(cell.cell().occupant.objectId(), "wood_raw_0");

    // Locking the grid again shuts the twigs' cells, so the count below is the sawmill's alone.
    // The camera lock set here must be gone at the end, since looking at something releases it.
    Do({"lockGrid", "lockCamera", "lookAt?sawmill_0"});
    EXPECT_EQ(Count(OpenCells()), Count(Find("sawmill_0").grid().cells));
    StepSeconds(1.1f);
    EXPECT_NEAR(Resolve<CameraService>().position().x, Find("sawmill_0").HUDPivot().x, 0.01f);
    EXPECT_FALSE(Resolve<CameraService>().lockCamera);
}

// Wherever the view or the window's shape puts the twigs, the finger glides from the one to the other; and the
// pointing finger stays on the heap, or on the button.
TEST_F(TutorialActionsTest, TheFingersShowTheThingsThemselvesWhateverTheWindowAndTheView)
{
    CameraService& camera = Resolve<CameraService>();
    const std::vector<GameEntity> twigs = Resolve<SceneSystem>().GetAllEntitiesWithObjectId("wood_raw_0");
    // The path below runs from the first to the second, so there must be exactly two.
    ASSERT_EQ(twigs.size(), 2u);
    Do({"slideFinger?wood_raw_0-wood_raw_0"});
    const ObjectRef finger = Scene::Find("slider");
    ASSERT_TRUE(finger);
    const auto onScreen = [&](GameEntity twig) {
        return Vec2(camera.activeCamera()->WorldToScreenPoint(twig.position()));
    };
    // Where it is drawn: the interface is laid out afresh for the window's shape before it is drawn.
    const auto drawnAt = [&] {
        Layout::RebuildAll();
        return Vec2(finger->Position());
    };
    const auto awayFromTheWay = [&] {
        const Vec2 from = onScreen(twigs[0]), to = onScreen(twigs[1]), at = drawnAt();
        // How far along the way the finger is, 0 at the first twig and 1 at the second, clamped so
        // that overshooting counts as distance. From (0, 0) to (10, 0) with the finger at (5, 3),
        // the share is 50 / 100 = 0.5, the nearest point (5, 0) and the distance 3. The twigs must
        // not share a screen position, or this divides by zero.
        const float share = std::clamp(Dot(at - from, to - from) / Dot(to - from, to - from), 0.0f, 1.0f);
        return Distance(at, from + (to - from) * share);
    };
    const auto comesTo = [&](int twig) {
        return StepUntil([&] { return Distance(drawnAt(), onScreen(twigs[twig])) < 2; }, 3);
    };

    // The screen size is shared beyond this test, so it is put back at the end. The asserts stand
    // before the first change, so none of them can skip that.
    const Vec2 window = Screen::Size();
    Screen::SetSize(2560, 1080);
    // The view moves after the finger has started, so a path fixed in screen positions at the
    // start would now miss the twigs.
    camera.SetPosition(camera.position() + Vec3(1.5f, 0, -1));
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Keeps the worst of the sixty frames, so a single stray one is enough to fail.
        farthest = std::max(farthest, awayFromTheWay());
    }
    EXPECT_LT(farthest, 2);
    // Staying on the line is not enough, as a finger standing still would do that too. It must
    // reach the ends in turn, also after the window changes shape midway.
    EXPECT_TRUE(comesTo(1));
    Screen::SetSize(1024, 768);
    EXPECT_TRUE(comesTo(0));
    EXPECT_TRUE(comesTo(1));

    FactoryGUI& fingers = Resolve<FactoryGUI>();
    // The place is passed as a function because it has to be worked out after the step and the
    // layout, when camera and buttons have their new positions.
    const auto pointedAway = [&](const std::function<Vec2()>& place) {
        Step();
        Layout::RebuildAll();
        // With no pointing finger the far-off default gives a large distance, so the expectation
        // fails instead of an empty value being read.
        return Distance(fingers.PointedAt().value_or(Vec2(-1000)), place());
    };
    Do({"disableSlideFinger", "pointFinger?wood_source"});
    Screen::SetSize(2560, 1080);
    camera.SetPosition(camera.position() + Vec3(-1, 0, 1));
    EXPECT_LT(
        pointedAway([&] { return Vec2(camera.activeCamera()->WorldToScreenPoint(Find("wood_source").HUDPivot())); }),
        2);

    Do({"pointFinger?mission_hud.mission_timeline"});
    Screen::SetSize(1024, 768);
    EXPECT_LT(pointedAway([] {
                  const Rect button =
                      Gui().GetPanelView("mission_hud")->ViewObject("mission_timeline")->Rect().WorldRect();
                  // The finger belongs at the middle of the edge with the greatest y, not at the
                  // button's centre.
                  return Vec2(button.Center().x, button.Max().y);
              }),
              2);
    Screen::SetSize(int(window.x), int(window.y));
}

TEST_F(TutorialActionsTest, ZoomingKeepsTheCamerasLock)
{
    // Whatever follows a second question mark has no influence: the zoom is still 5.
    Do({"lockCamera", "setCameraZoom?5?dropped"});
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Resolve<CameraService>().zoom(), 5);
    EXPECT_TRUE(Resolve<CameraService>().lockCamera);
}

TEST_F(TutorialActionsTest, NonsenseIsIgnoredAndABadArgumentDoesNotEndTheList)
{
    // An unknown word, an argument where none is taken, missing or empty arguments, and incomplete
    // coordinates. None of them acts or reports an error, so "lockCamera?now" leaves the camera
    // free.
    Do({"dance", "lockCamera?now", "lookAt", "lookAt?", "unlockCell?_3", "pointFingerScreen?12"});
    EXPECT_FALSE(Resolve<CameraService>().lockCamera);
    EXPECT_TRUE(TakeErrors().empty());

    // Only "far", which is not a number, is reported. The camera lock stands last to prove that
    // the list went on after it.
    Do({"setCameraZoom?far", "pointFinger?nothing", "lockCamera"});
    EXPECT_EQ(Count(TakeErrors()), 1) << "an object that is gone is no error";
    EXPECT_TRUE(Resolve<CameraService>().lockCamera);
}

TEST_F(TutorialActionsTest, ControlsAreSwitchedOnLandAndAtSeaButNotInGlobalPanels)
{
    Do({"disableGestureHold"});
    ASSERT_EQ(Count(Handler().gestureServices), 2);
    // Disabling the hold also takes away the tap down but leaves the tap up, and it must reach
    // both gesture services.
    for (const GestureService* gestures : Handler().gestureServices)
        EXPECT_TRUE(!gestures->enableHold && !gestures->enableTapDown && gestures->enableTapUp);

    Gui().OpenPanelView("generic_confirmation_panel", true);
    // The order matters: the single button is enabled after all were disabled, and would be shut
    // again the other way round.
    Do({"disableAllUIButtons", "enableButton?level_hud.goto_zone"});
    const auto isUsable = [](const char* panel) {
        // Looks at the first button found in the panel and lets it speak for the rest.
        return Panel(panel)->GetComponentInChildren<Button>()->interactable;
    };
    EXPECT_FALSE(isUsable("mission_hud"));
    EXPECT_TRUE(isUsable("generic_confirmation_panel"));
    EXPECT_TRUE(Gui().GetPanelView("level_hud")->GetView<GUIButtonView>("goto_zone")->button->interactable);
}

TEST_F(TutorialActionsTest, EveryKeywordHasItsEffect)
{
    CameraService& camera = Resolve<CameraService>();
    const GestureService& gestures = *Handler().gestureServices.front();
    // Compares x and z alone, since the camera hangs above what it looks at: a camera at (6, 10,
    // 3) looks at (6, 0, 3).
    const auto looksAt = [&](Vec3 place) { return Magnitude((camera.position() - place) * Vec3(1, 0, 1)) < 0.05f; };
    // Returns a check to be run later, so the name is captured by copy; a reference would outlive
    // the parameter.
    const auto isShown = [](const char* name) { return [name] { return bool(Scene::Find(name)); }; };
    const auto hud = [](const char* objectId) { return Resolve<HUD_Service>().GetHUD(Find(objectId)); };
    const auto missions = Gui().GetPanelView("mission_hud")->GetView<GUIButtonView>("mission_timeline");
    const auto hints = Scene::Find("HintBox", true)->GetComponentInParent<HintsHud>();
    const char* sailor = "crew_member_harvester_w_1";
    // The sailor is looked up at each check, and both lambdas copy what they need because the
    // inner one outlives the call.
    const auto sailorIs = [=](CrewState state) { return [=] { return CrewStateOf(Find(sailor)) == state; }; };

    Do({"callCommand?launch_ship_1"});
    Data().GetProgressionData()->pirateLevel = 1;
    Travel("island_level_1");
    // The crew rows need a hired sailor: the selection row expects the state of a selected, hired
    // member.
    hud(sailor).As<CrewMemberHUD>()->HireEntity();
    // Rows build on one another. The first ends with the grid unlocked, and the next begins with
    // its opposite, "lockGrid", so that cell (3, 4) is then the single open one. A row without an
    // opposite leaves its effect behind, as the selected sailor does.
    Check({
        {"lockGrid", "unlockGrid", [] { return OpenCells().empty(); }},
        {"unlockCell?3_4", "lockGrid", [] { return OpenCells() == std::vector{Resolve<GridService>().GetCell(3, 4)}; }},
        {"lockCamera", "unlockCamera", [&] { return camera.lockCamera; }},
        {"ignoreCameraBoundaries", "considerCameraBoundaries", [&] { return camera.ignoreBoundaries; }},
        {"lookAtPos?6_3", "",
         [&] {
             // The two numbers are x and z on the ground, so 6_3 becomes (6, 0, 3).
             return looksAt({6, 0, 3});
         }},
        {"lookAt?rope_source:grid", "", [&] { return looksAt(Find("rope_source").HUDPivot()); }},
        {"lookAtType?ropewalk", "", [&] { return looksAt(Find("ropewalk_0").HUDPivot()); }},
        {"lockSelectedHUD", "unlockSelectedHUD",
         [] {
             // Two systems take part in selecting, and the keyword has to lock both.
             return Resolve<ObjectSelectorHUDSystem>().lockSelection && Resolve<CrewControlSystem>().lockCrewSelection;
         }},
        {"crewFreeze", "crewUnfreeze", sailorIs(CrewState::FREEZE)},
        {std::string("selectObjectHUD?") + sailor, "", sailorIs(CrewState::SELECTED_HIRED)},
        {"disableGestures", "enableGestures", [&] { return !gestures.enableDrag && !gestures.enableTapUp; }},
        {"disablePinch", "enablePinch", [&] { return !gestures.enablePinch; }},
        {"disableGestureHold", "enableGestureHold", [&] { return !gestures.enableHold; }},
        {"disableAllUIButtons", "enableAllUIButtons", [&] { return !missions->button->interactable; }},
        {"disableButton?mission_hud.mission_timeline", "enableButton?mission_hud.mission_timeline",
         [&] { return !missions->button->interactable; }},
        {"deactivateUIButton?mission_hud.mission_timeline", "activateUIButton?mission_hud.mission_timeline",
         [&] { return !missions->Object()->ActiveSelf(); }},
        {"pointFinger?rope_source", "disablePointFinger", isShown("pointer")},
        {"pointFinger?mission_hud.mission_timeline", "disablePointFinger", isShown("pointer")},
        {"pointFingerScreen?900_500", "disablePointFinger", isShown("pointer")},
        {"slideFinger?rope_raw_1-tile=shop", "disableSlideFinger", isShown("slider")},
        {"slideFingerScreen?0_0::100_50", "disableSlideFinger", isShown("slider")},
        {"disableHints", "enableHints", [&] { return !hints->Object()->ActiveSelf(); }},
        {"disableCloudBannerHud", "enableCloudBannerHud",
         [&] { return !hud("cloud_3_sign").As<CloudBannerHUD>()->locked->ActiveSelf(); }},
        {"lockPersistence", "unlockPersistence", [] { return !Resolve<LevelPersistentSystem>().enablePersistence; }},
        {"callCommand?ui_enable_crew_HUD", "", [] { return Contains(Player().enabledUI, "level_hud.crew_selection"); }},
        {"forceSaveGame", "", [] { return SavedRow("player_data").find("crew_selection") != std::string::npos; }},
        {"forceCompleteTutorial?other", "", [] { return TutorialService::IsTutorialComplete("other"); }},
    });

    // The next keywords act on islands, the path marker and the ship camera, which need the sea
    // around them.
    Travel("zone_level_0");
    const auto isClosed = [&](const char* island) { return !hud(island).As<IslandHUD>()->canEnterLevel(); };
    // At sea the camera stands at this offset from its target, so it is added to the place looked
    // at. A target at (10, 0, 4) with an offset of (0, 8, -6) puts the camera at (10, 8, -2).
    const Vec3 seaOffset = Data().GetGameConfig()->cartCameraPosOffset;
    // The first row closes every entrance, so it asks two islands; the second closes one and must
    // leave the other open.
    Check({
        {"disableEntranceInIsland", "enableEntranceInIsland",
         [&] { return isClosed("island_knotting") && isClosed("camp"); }},
        {"disableIsland?camp", "enableIsland?camp", [&] { return isClosed("camp") && !isClosed("island_knotting"); }},
        {"drawPathInZoneTo?camp-island_driftwood", "disablePathMarker",
         [] { return !Entities(GameMatcher::MarkerPath).empty(); }},
        {"disableShipCamera", "enableShipCamera", [] { return Resolve<ShipCameraSystem>().disable; }},
    });
    // The checks before ended by switching the ship camera and the boundaries back on. Both go off
    // again, so that neither keeps the camera from the place it is told to look at.
    Do({"disableShipCamera", "ignoreCameraBoundaries"});
    Check({
        {"lookAt?camp", "", [&] { return looksAt(Find("camp").position() + seaOffset); }},
        {"lookAtPlayerShip", "",
         [&] { return looksAt(Resolve<SceneSystem>().GetPlayerShip().HUDPivot() + seaOffset); }},
    });

    Gui().ChangeState(GUIStates::kWorldMap);
    const auto map = Panel(GUIPanels::kWorldMap)->GetComponent<ZoneMapViewPresenter>();
    const auto island = map->Object()->GetComponentInChildren<ZoneMapIslandViewPresenter>();
    StepSeconds(1);
    // Starts the map at the far corner, as the row that looks at an island expects x below 0.5 and
    // must not find it there already.
    map->scrollView->SetNormalizedPosition({1, 1});
    // The first row ends by enabling the scroll again, and the details panel opened by the last
    // row stays open.
    Check({
        {"disableWorldMapScroll", "enableWorldMapScroll", [&] { return !map->scrollView->interactable; }},
        {"disableIslandLevelDetails", "enableIslandLevelDetails", [&] { return !island->islandButton->interactable; }},
        {"lookAtZoneMapIsland?island_driftwood", "", [&] { return map->scrollView->NormalizedPosition().x < 0.5f; }},
        {"openIslandDetailsPanel?zone_level_0-island_driftwood", "",
         [] { return Shows("island_details_panel", "Driftwood Cay"); }},
    });

    // Where a quick travel ends shows only by making one.
    const auto travelAfter = [&](const char* action, const std::string& islandId) {
        // Opens the island's panel first and then sets the rule, so the rule is in force when the
        // button is clicked.
        Do({"openIslandDetailsPanel?zone_level_0-" + islandId, action});
        Panel("island_details_panel")->GetComponent<IslandViewPresenter>()->quickTravelButton->Click();
        // Leaves time for the journey before the level is read.
        StepSeconds(2);
        return Player().currentLevelId;
    };
    // With spawns enabled the journey ends on the island itself, and without them out in the zone.
    // The second trip starts from the island, so ending in the zone cannot be a case of never
    // having left.
    EXPECT_EQ(travelAfter("enableQuickTravelSpawnsInIsland", "island_driftwood"), "island_level_0");
    EXPECT_EQ(travelAfter("disableQuickTravelSpawnsInIsland", "island_knotting"), "zone_level_0");

    // Clears the arena lesson's completion mark before the last row has to start a tutorial.
    Database().Set("complete_arena", false, false, false);
    // These rows have no opposites and leave a panel, a dialog and a tutorial open, which is why
    // they come last. The final one also requires that no tutorial is active before its action.
    Check({
        {"openGUIPanel?pirate_level_info_ui", "", [] { return IsOpen("pirate_level_info_ui"); }},
        {"startDialog?meet_maud", "", [] { return IsOpen("dialogs_panel"); }},
        {"notifyTutorial?challenged", "", TutorialService::IsTutorialActive},
    });
}

} // namespace

} // namespace saltmarrow
