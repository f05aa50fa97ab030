// Values that move over time, and delayed calls.
//
//     Tween::Scale(coin, Vec3(1), 0.3f).SetEase(Ease::OutBack).IgnoreTimeScale().OnComplete([coin] { ... });
//
// A tween runs on the engine clock unless told otherwise, takes its first step in the next tween update, and goes
// with its owner without completing. It runs on while its object is inactive.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"
#include "engine/tweens/Ease.h"

#include <memory>

namespace saltmarrow {

struct TweenState;

// Refers to a tween; false once that has ended. Every operation on an ended tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // Runs on the real clock.
    TweenHandle IgnoreTimeScale(bool ignore = true) const;
    TweenHandle OnComplete(Action action) const;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // The value stays where it is.
    void Cancel(bool runCompletion = false) const;

private:
    std::weak_ptr<TweenState> state;
};

class Tween {
public:
    // These start from where the object is at the first step, and are owned by it. A part of an interface moves
    // within its parent, towards the point where the world position was when the move began.
    static TweenHandle Move(ObjectRef object, Vec3 worldPosition, float seconds);
    static TweenHandle Scale(ObjectRef object, Vec3 localScale, float seconds);

    static TweenHandle Value(Owner owner, float from, float to, float seconds, Delegate<void(float)> apply);
    static TweenHandle Value(Owner owner, Vec3 from, Vec3 to, float seconds, Delegate<void(Vec3)> apply);
    static TweenHandle DelayedCall(Owner owner, float seconds, Action action);

    // Cancels every tween that has exactly this owner.
    static void Cancel(Owner owner, bool runCompletion = false);
    static bool IsTweening(Owner owner);

    // For the frame loop.
    static void Update();
    static void Reset();
};

} // namespace saltmarrow
