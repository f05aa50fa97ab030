/*
 * Opens two panels in open water and measures where each is drawn while a crate lies behind it.
 * Both panels run through one sequence, in which each stage starts from the place the banner had
 * in the stage before: unguided, guided, crate gone, reopened.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/screens/GUIPanels.h"
#include "game/sea/guidance/PathMarkerSystem.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

namespace {

bool IsAt(const Rect& rect, const Rect& place)
{
    // Centre and size may each be off by less than one unit, so a tiny drift still counts as the
    // same place.
    return Distance(rect.Center(), place.Center()) < 1 && Distance(rect.Size(), place.Size()) < 1;
}

// At sea a banner does not stand over what the guide leads to, and it does not hop about as long as its place is clear;
// nor does "Level up!", whose rays may.
TEST_F(OpenWaterTest, ABannerGivesWayToWhatTheGuideLeadsTo)
{
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    for (const auto& [panelId, part] :
         {std::pair{GUIPanels::kMissionUpdated, "Banner"}, std::pair{GUIPanels::kPirateLevelUp, "Medal"}}) {
        SCOPED_TRACE(panelId);
        const ObjectRef panel = Gui().OpenPanelView(panelId, true)->Object();
        const ObjectRef measured = panel->Find(part);
        StepSeconds(0.5f); // it pops up
        const Rect home = DrawnBounds(*measured);
        ASSERT_FALSE(home.IsEmpty());

        const GameEntity crate = Launch("flotsam_wood", 0, 0);
        // The crate goes on the ground point under the banner's centre, so the two surely overlap
        // on screen.
        crate.SetPosition(camera->ScreenToGround(home.Center()));
        const auto crateOnScreen = [&] { return Vec2(camera->WorldToScreenPoint(crate.position())); };
        ASSERT_TRUE(home.Contains(crateOnScreen()));
        Step(2);
        EXPECT_TRUE(IsAt(DrawnBounds(*measured), home)) << "no guide, so nothing to give way to";

        Resolve<PathMarkerSystem>().DrawPathTo("flotsam_wood");
        Step(2);
        const Rect clear = DrawnBounds(*measured);
        EXPECT_FALSE(clear.Overlaps(home));
        EXPECT_FALSE(clear.Contains(crateOnScreen()));
        // The intersection equals the banner's own rectangle only if none of it hangs off the
        // screen.
        EXPECT_TRUE(Rect({0, 0, Screen::Size().x, Screen::Size().y}).Intersection(clear) == clear);

        crate.Destroy();
        Step(2);
        EXPECT_TRUE(IsAt(DrawnBounds(*measured), clear)) << "it stays where it went";
        // Only reopening resets the place; losing the crate did not.
        Gui().ClosePanelView(panelId);
        Gui().OpenPanelView(panelId, true);
        StepSeconds(0.5f);
        EXPECT_TRUE(IsAt(DrawnBounds(*measured), home)) << "the next comes where it belongs";
        Gui().ClosePanelView(panelId);
    }
}

} // namespace

} // namespace saltmarrow
