/*
 * Feeds scripted finger input to the gesture service and compares the names of the gestures that
 * come out, then tests how a pinch and the camera service keep zoom and position within limits. In
 * a script each letter can change the input, frames are run after it, and the handler's notes come
 * back as one string. The camera tests call the camera and the pinch system directly, except for
 * the mouse wheel, which goes through the gesture service.
 */
#include "engine/time/Time.h"
#include "game/framework/camera/PinchSystem.h"
#include "game/framework/gesture/GestureService.h"
#include "tests/game/framework/FrameworkTest.h"

namespace saltmarrow {

namespace {

// Notes each gesture, but for repeats of the last.
struct Handler : ITouchHandler, IDragHandler, IPinchHandler, ITouchHoldHandler {
    bool HandleTouchDown(Vec2) override { return Note("down"); }
    bool HandleTouchUp(Vec2) override { return Note("up"); }
    bool HandleDoubleTouch(Vec2) override { return Note("double"); }
    bool HandleDragStart(Vec2) override { return Note("dragStart"); }
    bool HandleDrag(Vec2) override { return Note("drag"); }
    bool HandleDragEnd(Vec2) override { return Note("dragEnd"); }
    bool HandleDragCancel(Vec2) override { return Note("dragCancel"); }
    bool HandlePinchStart(Vec2, Vec2) override { return Note("pinchStart"); }
    bool HandlePinch(Vec2, Vec2) override { return Note("pinch"); }
    bool HandlePinchEnd() override { return Note("pinchEnd"); }
    bool HandleTouchHoldStart(Vec2, float) override { return Note("holdStart"); }
    bool HandleTouchHold(Vec2, float) override { return Note("hold"); }
    bool HandleTouchHoldEnd(Vec2, float) override { return Note("holdEnd"); }

    // Each name is stored with a space before it, so the comparison is with the whole last word.
    // Ten calls of HandleDrag in a row leave a single " drag", but "down up down" keeps both
    // downs. The return value tells the service whether the gesture is used up.
    bool Note(const std::string& gesture)
    {
        if (!seen.ends_with(" " + gesture))
            seen += " " + gesture;
        return consumes;
    }

    std::string seen;
    bool consumes = false;
};

class GestureTest : public FrameworkTest {
protected:
    GestureTest()
    {
        InputFeed::SetDpi(100);
        gestures.AddTouchHandler(&handler);
        gestures.AddDragHandler(&handler);
        gestures.AddPinchHandler(&handler);
        gestures.AddTouchHoldHandler(&handler);
        gestures.Initialize();
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            gestures.Execute();
        }
    }

    // A frame for each letter. The first finger goes down, moves and goes up with d, m and u, and the second with the
    // capitals; c cancels all touches, x switches lifts off, and w waits a second.
    std::string Play(std::string_view script)
    {
        // The positions last for the whole script, so a finger that goes down again does so where
        // its last move left it: after one m the first finger is at x = 440.
        Vec2 fingers[] = {{400, 300}, {600, 300}};
        for (const char letter : script) {
            const int finger = std::isupper(letter) ? 1 : 0;
            switch (std::tolower(letter)) {
            case 'd':
                InputFeed::FingerDown(finger, fingers[finger]);
                break;
            case 'm':
                InputFeed::FingerMove(finger, fingers[finger] += Vec2(40, 0));
                break;
            case 'u':
                InputFeed::FingerUp(finger, fingers[finger]);
                break;
            case 'c':
                InputFeed::CancelAll();
                break;
            case 'x':
                gestures.enableTapUp = false;
                break;
            }
            // A letter without a case of its own, such as w or the dot, changes no input and only
            // lets frames pass; 30 frames are one second.
            Run(letter == 'w' ? 30 : 1);
        }
        // A second of quiet, longer than the 0.3 s of a double tap, keeps one script from running
        // into the next. EnableAll then undoes x, and the space in front of the first name is cut
        // off.
        Run(30);
        gestures.EnableAll(true);
        return std::exchange(handler.seen, "").erase(0, 1);
    }

    Handler handler;
    GestureService& gestures = Get<GestureService>();
};

TEST_F(GestureTest, TouchesBecomeGestures)
{
    // A second tap within 0.3 s gives double in place of its up, and a third starts afresh. A hold
    // needs 0.5 s, so w is long enough. When a second finger joins, a running drag is cancelled
    // before the pinch starts, and the finger left over can drag again once it moves.
    const std::pair<const char*, const char*> cases[] = {
        {"du", "down up"},
        {"dududu", "down up down double down up"},
        {"duwdu", "down up down up"},
        {"dudmu", "down up down dragStart dragEnd"},
        {"dwu", "down holdStart hold holdEnd"},
        {"dwmmu", "down holdStart hold holdEnd dragStart drag dragEnd"},
        {"dmDMMUmu", "down dragStart dragCancel pinchStart pinch pinchEnd dragStart dragEnd"},
        // Touches that end without a lift leave nothing in mid-gesture.
        {"dmc.du", "down dragStart dragCancel down up"},
        {"dmxu", "down dragStart dragCancel"},
        {"dwc", "down holdStart hold holdEnd"},
        {"dDMc", "down pinchStart pinchEnd"},
        // The finger that is left of a pinch must not turn the next tap into a hold.
        {"dDMuwUwd.u", "down pinchStart pinchEnd down up"},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(Play(script), expected) << script;
}

TEST_F(GestureTest, AHandlerThatConsumesEndsTheWalk)
{
    Handler later;
    gestures.AddTouchHandler(&later);
    // Both handlers hear the first tap; the second stops at the handler added first. Play empties
    // only the fixture's own handler, so later.seen would hold four words if the walk had gone on.
    Play("du");
    handler.consumes = true;
    Play("du");
    EXPECT_EQ(later.seen, " down up");
}

TEST_F(GestureTest, APinchStretchesTheZoomAboutTheFingersAndSpringsBack)
{
    config->cameraZoomSpeed = 3;
    config->isoCameraZoomRange = {4, 8};
    config->isoCameraStretchedZoomRange = {3, 9};
    CameraService& camera = Get<CameraService>();
    PinchSystem& pinch = Get<PinchSystem>();
    pinch.Initialize();

    const Vec3 pinched = camera.activeCamera()->ScreenToWorldPoint({300, 200});
    // The fingers go from 100 to 200 pixels apart about the same midpoint, (300, 200). The size
    // stops at 3, the lower end of the stretched range, and on release it springs to 4, the lower
    // end of the normal one.
    pinch.HandlePinchStart({250, 200}, {350, 200});
    pinch.HandlePinch({200, 200}, {400, 200});
    EXPECT_EQ(camera.activeCamera()->orthographicSize, 3);
    EXPECT_LT(Distance(camera.activeCamera()->ScreenToWorldPoint({300, 200}), pinched), 0.001);
    pinch.HandlePinchEnd();
    StepSeconds(1);
    EXPECT_EQ(camera.zoom(), 4);

    // The fixture's handler does not consume, so the pinch system added after it gets the wheel's
    // pinch too, and zooms out from 4.
    gestures.AddPinchHandler(&pinch);
    InputFeed::FingerMove(0, {300, 200});
    InputFeed::Wheel({0, -2});
    EXPECT_THAT(Play("w"), testing::EndsWith("pinch pinchEnd"));
    EXPECT_GT(camera.zoom(), 4);
}

TEST_F(FrameworkTest, TheCameraKeepsToItsBoundaryAndItsLock)
{
    CameraService& camera = Get<CameraService>();
    // Engine time stands still, yet the move has to finish; its target x = 30 is cut to the
    // boundary at 10.
    Time::SetEngineScale(0);
    camera.LerpPosition({30, 0, 0}, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(camera.activeCamera()->Object()->Position(), Vec3(10, 0, 0));

    // The lock stops moves and gradual zooms, but SetZoom still takes effect.
    camera.lockCamera = true;
    camera.SetPosition(Vec3(0));
    camera.SetZoom(7);
    camera.LerpZoom(2, 0.1f);
    StepSeconds(1);
    EXPECT_EQ(camera.position(), Vec3(10, 0, 0));
    EXPECT_EQ(camera.zoom(), 7);
}

} // namespace

} // namespace saltmarrow
