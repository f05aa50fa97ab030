/*
 * Runs coroutines across frames. `Start` gives a coroutine a `RoutineState`, lists it in `started`
 * and runs it up to its first wait. Each `co_await` passes through an `await_transform`, which
 * notes in that state what is waited for; `Update` and `EndFrame` walk the list and resume what is
 * due. An awaited `Routine` joins the stack of the same state, so a chain of them waits, stops and
 * fails as one. The list owns the states, while handles only observe them, and stopping merely
 * sets a flag.
 */
#include "engine/routines/Routine.h"

#include "engine/base/Error.h"
#include "engine/time/Time.h"

#include <vector>

namespace saltmarrow {

// A started routine: the frames of the routines that await one another, and what the innermost waits for.
struct RoutineState {
    enum class Waiting { Frame, EndOfFrame, EngineTime, RealTime, OtherRoutine };

    explicit RoutineState(Owner owner) : owner(owner) {}
    ~RoutineState()
    {
        // Innermost first, since an inner routine may refer to locals of the one that awaits it; a
        // vector's own destructor promises no such order.
        while (!stack.empty())
            stack.pop_back();
    }

    bool IsRunning() const { return !isOver && owner.IsAlive(); }

    void Enter(Routine routine)
    {
        if (!routine.frame)
            Fail("The routine has been started already");
        routine.frame.promise().state = this;
        stack.push_back(std::move(routine));
    }

    Routine::Wait WaitFor(Waiting kind, double time = 0)
    {
        waiting = kind;
        until = time;
        waitingSince = Time::FrameCount();
        return {};
    }

    bool IsDue() const
    {
        // Sums of frame times fall a rounding error short of the same span written as one number.
        constexpr double slack = 1e-6;
        // A timed or next-frame wait does not end in the frame it began in, so even
        // `WaitSeconds{0}` lasts until the next. Waiting for another routine can end in the same
        // frame.
        if (waitingSince == Time::FrameCount() && waiting != Waiting::OtherRoutine)
            return false;
        switch (waiting) {
        case Waiting::Frame:
            return true;
        case Waiting::EngineTime:
            return Time::EngineNow() + slack >= until;
        case Waiting::RealTime:
            return Time::RealNow() + slack >= until;
        case Waiting::OtherRoutine:
            return !other.IsRunning();
        case Waiting::EndOfFrame:
            break;
        }
        return false;
    }

    // Runs until the innermost routine waits or the outermost ends.
    void Resume()
    {
        while (IsRunning()) {
            // A copy, since the step may await another routine, whose `Enter` can reallocate the
            // stack. Afterwards a finished frame is popped and its awaiter goes on, a new frame on
            // top is run at once, and the same frame on top means a wait.
            const Routine::Frame frame = stack.back().frame;
            frame.resume();
            if (frame.done())
                Leave();
            else if (stack.back().frame == frame)
                return;
        }
    }

    void Leave()
    {
        const std::exception_ptr failure = stack.back().frame.promise().failure;
        stack.pop_back();
        // A failure in an inner routine ends the whole chain: the routines that awaited it are not
        // resumed and cannot catch it.
        isOver = isOver || stack.empty() || failure;
        if (failure)
            Guard("Routine", [&] { std::rethrow_exception(failure); });
    }

    Owner owner;
    std::vector<Routine> stack;
    Waiting waiting = Waiting::Frame;
    double until = 0;
    std::int64_t waitingSince = 0;
    RoutineHandle other;
    bool isOver = false;
};

namespace {

using Waiting = RoutineState::Waiting;

// Routines that have ended stay here until the end of the frame, so that none is freed while it runs.
std::vector<std::shared_ptr<RoutineState>> started;

template <class Test>
void ResumeThose(Test isDue)
{
    // Routines started during the walk are left out, as `Start` has already run them to their
    // first wait. Their arrival can reallocate the list, hence the index.
    const std::size_t count = started.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *started[i];
        if (state.IsRunning() && isDue(state))
            state.Resume();
    }
}

} // namespace

bool RoutineHandle::IsRunning() const
{
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = state.lock())
        routine->isOver = true;
}

Routine::Wait Routine::promise_type::await_transform(NextFrame)
{
    return state->WaitFor(Waiting::Frame);
}

Routine::Wait Routine::promise_type::await_transform(EndOfFrame)
{
    return state->WaitFor(Waiting::EndOfFrame);
}

Routine::Wait Routine::promise_type::await_transform(WaitSeconds wait)
{
    // Begun at engine time 10, a wait of 0.5 is due in the first `Update` from 10.5 on.
    return state->WaitFor(Waiting::EngineTime, Time::EngineNow() + wait.seconds);
}

Routine::Wait Routine::promise_type::await_transform(WaitRealSeconds wait)
{
    return state->WaitFor(Waiting::RealTime, Time::RealNow() + wait.seconds);
}

Routine::Wait Routine::promise_type::await_transform(const RoutineHandle& other)
{
    state->other = other;
    state->WaitFor(Waiting::OtherRoutine);
    // If the other routine is already over, the coroutine goes on without suspending, unless it
    // has itself been stopped: then it must suspend here so as to get no further.
    return {!other.IsRunning() && state->IsRunning()};
}

Routine::Wait Routine::promise_type::await_transform(Routine&& inner)
{
    state->Enter(std::move(inner));
    return {};
}

RoutineHandle Routines::Start(Owner owner, Routine routine)
{
    const auto state = std::make_shared<RoutineState>(owner);
    state->Enter(std::move(routine));
    started.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Routines::StopAll(Owner owner)
{
    for (const auto& state : started) {
        if (state->owner == owner)
            state->isOver = true;
    }
}

void Routines::Update()
{
    ResumeThose([](const RoutineState& state) { return state.IsDue(); });
}

void Routines::EndFrame()
{
    ResumeThose([](const RoutineState& state) { return state.waiting == Waiting::EndOfFrame; });

    // The destructors of a routine's locals may start others, so the list is settled before they run.
    const auto all = std::exchange(started, {});
    for (const auto& state : all) {
        if (state->IsRunning())
            started.push_back(state);
    }
}

void Routines::Reset()
{
    std::exchange(started, {}).clear();
}

} // namespace saltmarrow
