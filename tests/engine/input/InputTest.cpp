/*
 * Feeds raw finger, key, text and wheel events to InputFeed and checks what Input reports after
 * each frame. Events only queue up until Step runs a frame, so the number of steps between feeding
 * and checking is part of each test. The tests cover how events are spread over frames, which
 * finger is the pointer, what a pause cancels, and the two-finger pinch that the wheel plays.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "engine/input/WheelPinch.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow {
namespace {

using Frames = std::vector<std::string>;

class InputTest : public EngineTest {
protected:
    // Each frame's touches as "id phase x", with the phase as its first letter.
    Frames Play(int frames)
    {
        Frames seen(frames);
        for (std::string& frame : seen) {
            Step();
            // The phase's value indexes the string, so its letters must stay in the order of
            // TouchPhase.
            for (const Touch& touch : Input::Touches())
                frame +=
                    fmt::format("{}{}{} ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)], touch.position.x);
        }
        return seen;
    }
};

TEST_F(InputTest, EventsOfOneFrameAreSpreadSoThatNoneIsMissed)
{
    InputFeed::FingerDown(0, {10, 0});
    InputFeed::FingerMove(0, {20, 0});
    InputFeed::FingerMove(0, {30, 0});
    InputFeed::FingerUp(0, {30, 0});
    InputFeed::FingerDown(0, {50, 0});
    InputFeed::FingerUp(0, {50, 0});
    // The two moves merge into one frame at 30, while the release and the second press each wait
    // for a frame of their own. The sixth frame is empty because the ended touch is gone.
    EXPECT_EQ(Play(6), (Frames{"0B10 ", "0M30 ", "0E30 ", "0B50 ", "0E50 ", ""}));
}

TEST_F(InputTest, ThePointerIsTheFirstFingerAndStaysPutInTheFrameOfItsRelease)
{
    InputFeed::FingerDown(7, {10, 0});
    InputFeed::FingerDown(3, {90, 0});
    EXPECT_EQ(Play(2), (Frames{"7B10 3B90 ", "7S10 3S90 "}));
    InputFeed::FingerUp(3, {95, 0});
    Step();
    EXPECT_TRUE(Input::PointerHeld());

    InputFeed::FingerUp(7, {10, 0});
    // This move falls in the same frame as the release, so the pointer must still be at 10 there
    // and reach 500 only one step later.
    InputFeed::FingerMove(0, {500, 0});
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld() && !Input::PointerCanceled());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    Step();
    EXPECT_EQ(Input::PointerPosition().x, 500);
}

TEST_F(InputTest, APauseCancelsTouchesAndKeys)
{
    InputFeed::FingerDown(0, {10, 0});
    InputFeed::KeyDown(Key::LeftShift);
    Step();
    engine->SetPaused(true);
    engine->SetPaused(false);
    // The finger was lifted after the pause had cancelled its touch, so the touch must end as
    // Canceled and not count as a release, which would act as a tap.
    InputFeed::FingerUp(0, {10, 0});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::PointerCanceled());
    EXPECT_FALSE(Input::ShiftHeld());

    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, TypingKeepsItsOrder)
{
    InputFeed::Text("a");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyUp(Key::Backspace);
    InputFeed::Text("ü");
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        // Text is put before the key's letter within a frame, so R ahead of ü shows that the two
        // came in different frames. The second KeyDown without a KeyUp between counts as a repeat.
        seen += Input::TypedText() + (Input::KeyPressed(Key::Backspace) ? "P"
                                      : Input::KeyTyped(Key::Backspace) ? "R"
                                                                        : "");
    }
    EXPECT_EQ(seen, "aPRü");
}

TEST_F(InputTest, TheWheelPinchesAroundThePointerWithoutTapping)
{
    InputFeed::FingerMove(0, {300, 200});
    InputFeed::Wheel({0, 2});
    std::vector<float> spreads;
    // The limit of 100 frames keeps a pinch that never ends from hanging the test; the touch count
    // after the loop then fails instead.
    for (Step(); Input::TouchCount() == 2 && spreads.size() < 100; Step()) {
        const Touch &left = Input::GetTouch(0), &right = Input::GetTouch(1);
        EXPECT_NEAR(Distance((left.position + right.position) / 2.0f, Vec2(300, 200)), 0, 0.01);
        EXPECT_TRUE(left.phase != TouchPhase::Began && left.phase != TouchPhase::Ended && !Input::PointerHeld());
        spreads.push_back(right.position.x - left.position.x);
    }
    ASSERT_FALSE(spreads.empty());
    // Two notches widen the gap by twice the pixels of one, measured from the first frame seen to
    // the last.
    EXPECT_NEAR(spreads.back() - spreads.front(), 2 * WheelPinch::kPixelsPerNotch, 0.1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AClickEndsTheWheelsPinchAndABlockedWheelPlaysNone)
{
    InputFeed::Wheel({0, -1});
    Step(2);
    InputFeed::FingerDown(0, {10, 0});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    InputFeed::FingerUp(0, {10, 0});
    // The click was fed while the pinch was being cancelled, so it is held back: one empty frame,
    // then its press and its release in separate frames.
    EXPECT_EQ(Play(3), (Frames{"", "0B10 ", "0E10 "}));

    InputFeed::SetPinchBlocker([](Vec2) { return true; });
    InputFeed::Wheel({0, 1});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::Wheel().y, 1);
}

} // namespace
} // namespace saltmarrow
