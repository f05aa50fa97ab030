// Work that spans frames, written as a coroutine.
//
//     Routine Blink(ObjectRef lamp)
//     {
//         co_await WaitSeconds{0.5f};
//         lamp->SetActive(false);
//     }
//     Routines::Start(lamp, Blink(lamp));
//
// A routine takes its arguments by value and is never a capturing lambda. It can also await another `Routine`, which
// runs inside it, or a `RoutineHandle`.
#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace saltmarrow {

struct RoutineState;

// Every wait lasts at least until the next frame, except `EndOfFrame`.
struct NextFrame {};
struct EndOfFrame {};
// On the engine clock.
struct WaitSeconds {
    float seconds = 0;
};
struct WaitRealSeconds {
    float seconds = 0;
};

// Refers to a started routine; false once that has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return state.lock() == other.state.lock(); }

private:
    std::weak_ptr<RoutineState> state;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Wait {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait await_transform(NextFrame);
        Wait await_transform(EndOfFrame);
        Wait await_transform(WaitSeconds wait);
        Wait await_transform(WaitRealSeconds wait);
        Wait await_transform(const RoutineHandle& other);
        Wait await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routines {
public:
    // Runs the routine up to its first wait. An exception ends it and is logged.
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(Owner owner);

    // For the frame loop.
    static void Update();
    static void EndFrame();
    static void Reset();
};

} // namespace saltmarrow
