#include "game/framework/camera/CameraService.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/tutorial/TutorialActionHandlerSystem.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class TutorialActionsTest : public StoryTest {
protected:
    static TutorialActionHandlerSystem& Handler() { return Resolve<TutorialActionHandlerSystem>(); }
    static void Do(const std::vector<std::string>& actions) { Handler().HandleActions(actions); }
    static GridService::Cells OpenCells()
    {
        return Grid().GetAllCells([](GameEntity cell) { return !cell.cell().lockCell; });
    }
};

TEST_F(TutorialActionsTest, TheFingerAndTheCameraOpenExactlyTheCellsTheyShow)
{
    Do({"lockGrid", "slideFinger?wood_raw_0-nothing--wood_raw_0"});
    ASSERT_EQ(Count(OpenCells()), 2);
    for (GameEntity cell : OpenCells())
        EXPECT_EQ(cell.cell().occupant.objectId(), "wood_raw_0");

    Do({"lockGrid", "lockCamera", "lookAt?sawmill_0"});
    EXPECT_EQ(Count(OpenCells()), Count(Find("sawmill_0").grid().cells));
    StepSeconds(1.1f);
    EXPECT_NEAR(Resolve<CameraService>().position().x, Find("sawmill_0").HUDPivot().x, 0.01f);
    EXPECT_FALSE(Resolve<CameraService>().lockCamera);
}

TEST_F(TutorialActionsTest, ZoomingKeepsTheCamerasLock)
{
    Do({"lockCamera", "setCameraZoom?5?dropped"});
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Resolve<CameraService>().zoom(), 5);
    EXPECT_TRUE(Resolve<CameraService>().lockCamera);
}

TEST_F(TutorialActionsTest, NonsenseIsIgnoredAndABadArgumentDoesNotEndTheList)
{
    Do({"dance", "lockCamera?now", "lookAt", "lookAt?", "unlockCell?_3", "pointFingerScreen?12"});
    EXPECT_FALSE(Resolve<CameraService>().lockCamera);
    EXPECT_TRUE(TakeErrors().empty());

    Do({"setCameraZoom?far", "pointFinger?nothing", "lockCamera"});
    EXPECT_EQ(Count(TakeErrors()), 2);
    EXPECT_TRUE(Resolve<CameraService>().lockCamera);
}

TEST_F(TutorialActionsTest, ControlsAreSwitchedOnLandAndAtSeaButNotInGlobalPanels)
{
    Do({"disableGestureHold"});
    ASSERT_EQ(Count(Handler().gestureServices), 2);
    for (const GestureService* gestures : Handler().gestureServices)
        EXPECT_TRUE(!gestures->enableHold && !gestures->enableTapDown && gestures->enableTapUp);

    Gui().OpenPanelView("generic_confirmation_panel", true);
    Do({"disableAllUIButtons", "enableButton?level_hud.goto_zone"});
    const auto isUsable = [](const char* panel) {
        return Panel(panel)->GetComponentInChildren<Button>()->interactable;
    };
    EXPECT_FALSE(isUsable("mission_hud"));
    EXPECT_TRUE(isUsable("generic_confirmation_panel"));
    EXPECT_TRUE(Gui().GetPanelView("level_hud")->GetView<GUIButtonView>("goto_zone")->button->interactable);
}

} // namespace

} // namespace saltmarrow
