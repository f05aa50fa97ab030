/*
 * Checks how clips and idle motions pose objects as engine time passes. The fixture writes a small
 * catalogue of templates; each test instantiates some, sets triggers, steps the engine and
 * compares the pose with the one the template gives at rest. Clip keys act on top of that resting
 * pose: moves are added to it and scales multiply it.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        WriteResource("Things.json", R"({ "catalogue": {
            "sailor": {
                "Animator": { "clips": {
                    "idle": { "loop": true, "tracks": [
                        { "target": "Body", "ease": "linear", "move": [[0, 0, 0], [1, 0, 1], [2, 0, 0]] } ] },
                    "cheer": { "tracks": [ { "target": "Body", "ease": "linear", "scale": [[0, 0], [1, 2]] } ] } } },
                "children": [ { "name": "Body", "position": [0, 0, 10], "scale": 3 } ] },
            "badge": { "rect": {}, "Animator": { "clips": { "setup": { "tracks": [ { "scale": [[0, 0], [0.2, 1]] } ] } } } },
            "buoy": { "position": [4, 0, 4], "IdleMotion": { "bob": 0.5, "sway": 5, "period": 1 } } } })");
    }

    static ObjectRef Make(const std::string& name) { return Template("Things#" + name).Instantiate(); }
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOverTheRestingPoseAndGivesWayToTheLoop)
{
    const ObjectRef sailor = Make("sailor");
    const ObjectRef body = sailor->Find("Body");
    const Handle<Animator> animator = sailor->GetComponent<Animator>();
    StepSeconds(2.4f);
    animator->SetTrigger("idle");
    animator->SetTrigger("unheard of");
    StepSeconds(0.1f);
    // After 2.5 seconds the two-second loop is at 0.5, so z is 10 + 0.5. Had either trigger
    // restarted it, z would be near 10.1.
    EXPECT_NEAR(body->LocalPosition().z, 10.5, 0.01);

    animator->SetTrigger("cheer");
    // One step starts the clip and fifteen bring it to its middle, where the key scale is 1 and
    // Body shows its own 3.
    Step(1 + 15);
    EXPECT_EQ(body->LocalPosition().z, 10);
    EXPECT_NEAR(body->LocalScale().x, 3, 0.01);
    StepSeconds(1);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_EQ(body->LocalScale(), Vec3(3));

    animator->SetTrigger("cheer");
    // Taken back before any step, so the loop keeps playing; half of its two seconds is the key at
    // z + 1.
    animator->ResetTrigger("cheer");
    animator->SetNormalizedTime(0.5f);
    Step();
    EXPECT_NEAR(body->LocalPosition().z, 11, 0.05);
}

TEST_F(AnimatorTest, AnObjectPooledInMidClipComesBackWhole)
{
    const ObjectRef sailor = Make("sailor");
    sailor->GetComponent<Animator>()->SetTrigger("cheer");
    Step();
    // The clip's first key scales Body to 0, the state in which the object is then switched off.
    EXPECT_EQ(sailor->Find("Body")->LocalScale().x, 0);
    sailor->SetActive(false);
    sailor->SetActive(true);
    Step();
    EXPECT_EQ(sailor->Find("Body")->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, OnlyTheInterfaceMovesWhileEngineTimeStandsStill)
{
    Time::SetEngineScale(0);
    const ObjectRef badge = Make("badge");
    const ObjectRef sailor = Make("sailor");
    badge->GetComponent<Animator>()->SetTrigger("setup");
    Step(2);
    // Two steps are too few to finish the 0.2-second clip, which shows that it plays and does not
    // jump to its end.
    EXPECT_LT(badge->LocalScale().y, 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(badge->LocalScale(), Vec3(1));
    EXPECT_EQ(sailor->Find("Body")->LocalPosition().z, 10);
}

TEST_F(AnimatorTest, IdleMotionFollowsWhereTheObjectIsPutAndNeverDrifts)
{
    const ObjectRef buoy = Make("buoy");
    const ObjectRef other = Make("buoy");
    StepSeconds(0.3f);
    // Both buoys stand at the same spot, so only differing phases can set them apart.
    EXPECT_NE(buoy->Position().z, other->Position().z);
    buoy->SetPosition({0, 0, 20});
    StepSeconds(60.2f);
    EXPECT_NEAR(buoy->Position().z, 20, 0.5);
    buoy->SetActive(false);
    // Switching off takes away the bob and sway and leaves the position that was set.
    EXPECT_EQ(buoy->Position(), Vec3(0, 0, 20));
    EXPECT_EQ(buoy->Rotation(), kNoRotation);
}

// Each engine hands out the same phases, so that the same seed and touches give the same game however many engines
// the process has run before.
TEST_F(AnimatorTest, IdleMotionsMoveAlikeInEveryEngine)
{
    const auto poses = [&] {
        const std::vector<ObjectRef> buoys{Make("buoy"), Make("buoy"), Make("buoy")};
        StepSeconds(0.3f);
        std::vector<Vec3> places;
        for (const ObjectRef& buoy : buoys)
            places.push_back(buoy->Position());
        return places;
    };
    const std::vector<Vec3> first = poses();
    // The old engine is gone before the next is built, so the two never exist together.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(poses(), first);
}

} // namespace
} // namespace saltmarrow
