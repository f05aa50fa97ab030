/*
 * Drives small visual behaviours frame by frame and checks what they leave on sprites and scene
 * objects. The engine's clock advances only as the tests step it, so flashes and finger positions
 * can be sampled at exact frames. Endings matter as much as motion: a flash cut short, an emptied
 * path and a moved view must leave nothing stale behind.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/behaviours/FingerSlide.h"
#include "game/core/behaviours/HitFlasher.h"
#include "game/core/utils/GameUtils.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

class BehavioursTest : public EngineTest {
protected:
    // The tutorial's sliding finger, with its graphic.
    static std::pair<ObjectRef, Handle<FingerSlide>> MakeFinger()
    {
        const ObjectRef object = SceneObject::CreateUI("Finger");
        object->AddComponent<CanvasGroup>();
        const auto finger = object->AddComponent<FingerSlide>();
        // The graphic is a child, so tests read the position from the finger and the visibility
        // from its container.
        finger->container = SceneObject::CreateUI("Graphic", object);
        return {object, finger};
    }
};

TEST_F(BehavioursTest, HitFlashesFourTimesAndEndsNormal)
{
    const ObjectRef ship = SceneObject::Create("Ship");
    const auto sprite = ship->AddComponent<SpriteRenderer>();
    const auto flasher = ship->AddComponent<HitFlasher>();

    flasher->StartFlash();
    int flashes = 0;
    bool wasLit = false;
    for (int frame = 0; frame < 120; ++frame, Step()) {
        const bool isLit = sprite->overlayAmount > 0;
        // Counts changes from dark to lit, so a flash lasting several frames counts once: dark,
        // lit, lit, dark, lit makes 2.
        flashes += isLit && !wasLit;
        wasLit = isLit;
    }
    EXPECT_EQ(flashes, 4);
    EXPECT_FALSE(wasLit);

    flasher->StartFlash();
    ship->SetActive(false);
    ship->SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(sprite->overlayAmount, 0) << "a view from the pool must not go on flashing";
}

TEST_F(BehavioursTest, FingerGoesRoundWhileTheEngineClockStands)
{
    const auto [object, finger] = MakeFinger();
    // The comparison is exact, so the finger must land on the end points and not merely pass them.
    const auto comesTo = [&](float x) { return StepUntil([&] { return object->Position().x == x; }); };
    // A finger moved by scaled time would stand still here and never reach 300.
    Time::SetEngineScale(0);

    finger->Slide({{100, 0}, {300, 0}});
    EXPECT_TRUE(comesTo(300));
    EXPECT_TRUE(comesTo(100));
    EXPECT_TRUE(finger->container->ActiveSelf());

    finger->Slide({});
    StepSeconds(1);
    EXPECT_FALSE(finger->container->ActiveSelf());
}

// The view moves under the finger, as when the player pans during a lesson: it starts again over the things it shows.
TEST_F(BehavioursTest, AFingerOverThingsInTheWorldFollowsTheView)
{
    const auto [object, finger] = MakeFinger();
    const auto comesTo = [&](float x) { return StepUntil([&] { return object->Position().x == x; }); };
    float viewOffset = 0;
    // The function is asked again for its points as the finger goes on, so it sees the later
    // change of viewOffset: 100 and 300 become 600 and 800.
    finger->SlideAlong([&] { return std::vector<Vec2>{{100 + viewOffset, 0}, {300 + viewOffset, 0}}; });
    EXPECT_TRUE(comesTo(300));

    viewOffset = 500;
    EXPECT_TRUE(comesTo(600));
    EXPECT_TRUE(comesTo(800));
    // Long enough for a further round, in which a kept copy of the old points would show as an x
    // below 600.
    StepSeconds(3);
    EXPECT_GE(object->Position().x, 600) << "the finger went back to where the things were";
}

TEST_F(BehavioursTest, FrameRateIsAveraged)
{
    EXPECT_EQ(GameUtils::GetFramesPerSecond(), "0");
    GameUtils::CreateFPSCounter();
    // Without a counter the answer is "0"; with one, the test's fixed steps average to 30 frames a
    // second.
    StepSeconds(1.2f);
    EXPECT_EQ(GameUtils::GetFramesPerSecond(), "30.0");
}

} // namespace
} // namespace saltmarrow
