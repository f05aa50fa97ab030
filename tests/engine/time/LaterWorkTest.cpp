/*
 * Checks work that runs over later frames: routines, which are coroutines resumed by the engine,
 * and tweens. The helper coroutines supply the waiting and failing, and the tests step the engine
 * and count the callbacks. Much of it concerns work that stops, fails or loses its owner while one
 * of its own callbacks is running.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tween.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Steps before it waits, so the count is already 1 when Start returns.
template <class Wait>
Routine Repeat(Wait wait, Action step)
{
    for (;;) {
        step();
        co_await wait;
    }
}

Routine FailLater()
{
    co_await NextFrame{};
    Fail("Sprang a leak");
}

Routine AwaitThen(Routine inner, Action then)
{
    // A failure in the inner routine comes out of this await, so then runs only after a clean end.
    co_await std::move(inner);
    then();
}

using RoutineTest = EngineTest;
using TweenTest = EngineTest;

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndWaitsOnItsOwnClock)
{
    int zero = 0, engineTicks = 0, realTicks = 0;
    Routines::Start(Owner::Process(), Repeat(WaitSeconds{0}, [&] { ++zero; }));
    Routines::Start(Owner::Process(), Repeat(WaitSeconds{0.5f}, [&] { ++engineTicks; }));
    Routines::Start(Owner::Process(), Repeat(WaitRealSeconds{0.5f}, [&] { ++realTicks; }));
    EXPECT_EQ(zero, 1);
    Step();
    EXPECT_EQ(zero, 2);

    // With the engine clock stopped, only the real one passes 0.5 and 1.0, which makes three ticks
    // with the first; the engine routine keeps its single one.
    Time::SetEngineScale(0);
    StepSeconds(1.2f);
    EXPECT_EQ(engineTicks, 1);
    EXPECT_EQ(realTicks, 3);
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwner)
{
    const ObjectRef owner = SceneObject::Create("Owner");
    int stopperSteps = 0, destroyerSteps = 0;
    RoutineHandle stopper;
    // The first step runs inside Start, before the handle is assigned, so its Stop meets an empty
    // handle. The second stops the routine for good, yet still runs to its end and is counted.
    stopper = Routines::Start(Owner::Process(), Repeat(NextFrame{}, [&] {
                                  stopper.Stop();
                                  ++stopperSteps;
                              }));
    Routines::Start(owner, Repeat(NextFrame{}, [&] {
                        if (++destroyerSteps == 2)
                            owner->Destroy();
                    }));
    Step(5);
    EXPECT_EQ(stopperSteps, 2);
    EXPECT_EQ(destroyerSteps, 2);
}

TEST_F(RoutineTest, AFailureInsideEndsTheOuterRoutineAndIsLoggedOnce)
{
    const RoutineHandle outer = Routines::Start(Owner::Process(), AwaitThen(FailLater(), [] { ADD_FAILURE(); }));
    Step(3);
    EXPECT_FALSE(outer);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sprang a leak")));
}

TEST_F(TweenTest, EndsExactlyOnItsTargetEvenWithNoDuration)
{
    for (const float seconds : {0.0f, 0.25f}) {
        const ObjectRef coin = SceneObject::Create("Coin");
        int completions = 0;
        // OutBack overshoots before it settles, so an exact match shows that the last value is the
        // target itself.
        Tween::Move(coin, {3, 0, 4}, seconds).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
        StepSeconds(0.5f);
        EXPECT_EQ(coin->Position(), Vec3(3, 0, 4));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, GoesWithItsOwnerAndCanBeCancelledFromItsOwnCallback)
{
    const ObjectRef doomed = SceneObject::Create("Doomed");
    const ObjectRef cancelling = SceneObject::Create("Cancelling");
    int completions = 0;
    // Both calls fall due together, and the first destroys the owner of the second before its
    // turn.
    Tween::DelayedCall(Owner::Process(), 0, [doomed] { doomed->Destroy(); });
    Tween::DelayedCall(doomed, 0, [] { ADD_FAILURE() << "Ran for a destroyed owner"; });
    // Cancelling with true completes the tween, far ahead of its 5 seconds. The callback cancels
    // again from within that completion, which must not count twice.
    Tween::Value(cancelling, 0, 1, 5, [cancelling](float) { Tween::Cancel(cancelling, true); }).OnComplete([&] {
        ++completions;
        Tween::Cancel(cancelling, true);
    });

    Step(3);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(cancelling));
}

} // namespace
} // namespace saltmarrow
