/*
 * Makes effects from templates written on the spot and steps the engine through set lengths of
 * time. The particle tests count what is alive after a burst, a pause and a steady rate. The trail
 * test measures the effect's bounds on screen before, during and after a move.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow {
namespace {

class EffectsTest : public EngineTest {
protected:
    template <class T>
    Handle<T> Make(const std::string& json)
    {
        WriteResource("Templates/Effect.json", json);
        return Template("Templates/Effect").Instantiate()->GetComponent<T>();
    }
};

TEST_F(EffectsTest, ABurstIsCappedWaitsOutAPauseAndDiesAway)
{
    const auto sparks = Make<ParticleSystem>(R"({"ParticleSystem": {"burst": 50, "maxParticles": 20, "lifetime": 1}})");
    Step();
    EXPECT_EQ(sparks->ParticleCount(), 20);
    sparks->Pause();
    // Two seconds are twice the lifetime, so particles that aged during the pause would be gone.
    StepSeconds(2);
    EXPECT_EQ(sparks->ParticleCount(), 20);
    sparks->Play();
    StepSeconds(1.1f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(EffectsTest, ARateBelowOneEachFrameAddsUpUntilTheDurationEnds)
{
    const auto smoke = Make<ParticleSystem>(R"({"ParticleSystem": {"rate": 5, "duration": 2.1, "lifetime": 10}})");
    StepSeconds(4);
    // 5 a second for 2.1 seconds makes 10.5, of which 10 are whole. The lifetime of 10 seconds
    // keeps them all alive for the count.
    EXPECT_EQ(smoke->ParticleCount(), 10);
}

TEST_F(EffectsTest, ATrailCoversTheWayAndShrinksBackToItsObject)
{
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto wake = Make<TrailRenderer>(R"({"TrailRenderer": {"time": 1}})");
    Step();
    const float atRest = wake->ScreenBounds(*camera).width;
    wake->Object()->SetPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(wake->ScreenBounds(*camera).width, atRest + 3 * kPixelsPerUnit * camera->PixelScale(), 1);
    // Just past the trail's time of 1 second, so the stretch left by the move has faded.
    StepSeconds(1.1f);
    EXPECT_NEAR(wake->ScreenBounds(*camera).width, atRest, 1);
}

} // namespace
} // namespace saltmarrow
