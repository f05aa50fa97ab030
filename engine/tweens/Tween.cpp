/*
 * Runs tweens from a shared list. `Begin` appends a state, and `Update` advances the running ones
 * by the current frame's delta, passes on the eased progress and runs the completion after the
 * last step. Handles refer weakly to the same state, so their setters change the tween in place.
 * Ending a tween only marks it, which lets callbacks start and cancel tweens while the list is
 * being walked.
 */
#include "engine/tweens/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <optional>
#include <vector>

namespace saltmarrow {

struct TweenState {
    Owner owner;
    float duration = 0;
    // Gets the eased progress.
    Delegate<void(float)> apply;
    Action onComplete;
    Ease ease = Ease::Linear;
    // Negative while a delay is still running.
    double elapsed = 0;
    bool onRealClock = false;
    bool isOver = false;

    // A tween whose owner is gone counts as ended even though `isOver` was not set, so its
    // completion does not run.
    bool IsRunning() const { return !isOver && owner.IsAlive(); }

    void End(bool runCompletion)
    {
        if (!IsRunning())
            return;
        // Marked before the completion runs, so a completion that cancels its own tween does not
        // run again.
        isOver = true;
        if (runCompletion && onComplete)
            Guard("Tween completion", onComplete);
    }

    void Advance()
    {
        // Time beyond the delay counts towards the movement: from -0.05, a frame of 0.08 leaves
        // 0.03.
        elapsed += onRealClock ? Time::RealDelta() : Time::EngineDelta();
        if (elapsed < 0)
            return;
        const double progress = duration > 0 ? elapsed / duration : 1;
        // Summed frame times may land just short of the end; 0.9999995 counts as finished instead
        // of costing another frame.
        const bool isLastStep = progress >= 1 - 1e-6;
        const auto t = static_cast<float>(isLastStep ? 1 : progress);

        if (apply && !Guard("Tween", [&] { apply(Evaluate(ease, t)); }))
            End(false);
        else if (isLastStep)
            End(true);
    }
};

namespace {

// Tweens that have ended stay here until the next update, so that none is freed while it runs.
std::vector<std::shared_ptr<TweenState>> tweens;

TweenHandle Begin(Owner owner, float seconds, Delegate<void(float)> apply)
{
    tweens.push_back(std::make_shared<TweenState>(TweenState{owner, seconds, std::move(apply)}));
    return TweenHandle(tweens.back());
}

template <class T>
T Between(const T& from, const T& to, float t)
{
    // Returns the target itself at the end, free of rounding. Unclamped, since some curves go
    // below 0 or above 1.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

TweenHandle Change(ObjectRef object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
                   float seconds)
{
    // The start is read at the first step and kept in the closure, so movement during a delay is
    // taken into account.
    return Begin(&*object, seconds, [=, from = std::optional<Vec3>()](float t) mutable {
        if (!from)
            from = (*object.*get)();
        (*object.*set)(Between(*from, to, t));
    });
}

} // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const
{
    if (const auto tween = state.lock())
        tween->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const
{
    // Replaces the elapsed time, so on a tween already under way this also starts its progress
    // over.
    if (const auto tween = state.lock())
        tween->elapsed = -seconds;
    return *this;
}

TweenHandle TweenHandle::IgnoreTimeScale(bool ignore) const
{
    if (const auto tween = state.lock())
        tween->onRealClock = ignore;
    return *this;
}

TweenHandle TweenHandle::OnComplete(Action action) const
{
    if (const auto tween = state.lock())
        tween->onComplete = std::move(action);
    return *this;
}

bool TweenHandle::IsRunning() const
{
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Cancel(bool runCompletion) const
{
    if (const auto tween = state.lock())
        tween->End(runCompletion);
}

// A part of an interface moves within its parent, so that when the window changes size meanwhile, and its canvas with
// it, the part and the place it goes to are laid out afresh together.
TweenHandle Tween::Move(ObjectRef object, Vec3 worldPosition, float seconds)
{
    // The target is converted once, when the move is requested.
    if (object->HasRect() && object->Parent())
        return Change(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                      object->Parent()->InverseTransformPoint(worldPosition), seconds);
    return Change(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

TweenHandle Tween::Scale(ObjectRef object, Vec3 localScale, float seconds)
{
    return Change(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

TweenHandle Tween::Value(Owner owner, float from, float to, float seconds, Delegate<void(float)> apply)
{
    return Begin(owner, seconds, [=](float t) { apply(Between(from, to, t)); });
}

TweenHandle Tween::Value(Owner owner, Vec3 from, Vec3 to, float seconds, Delegate<void(Vec3)> apply)
{
    return Begin(owner, seconds, [=](float t) { apply(Between(from, to, t)); });
}

TweenHandle Tween::DelayedCall(Owner owner, float seconds, Action action)
{
    // Without an `apply` the duration serves purely as the wait; 0 seconds fires in the next
    // update.
    return Begin(owner, seconds, nullptr).OnComplete(std::move(action));
}

void Tween::Cancel(Owner owner, bool runCompletion)
{
    // A completion may append tweens and so move the vector's storage. Indices survive that, and
    // the fixed count leaves the new ones uncancelled.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens[i]->owner == owner)
            tweens[i]->End(runCompletion);
    }
}

bool Tween::IsTweening(Owner owner)
{
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const auto& tween) { return tween->owner == owner && tween->IsRunning(); });
}

void Tween::Update()
{
    // Removal comes before any callback of this update, so the indices below stay in step.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    // Tweens begun by a callback wait for the next update.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Asked again because an earlier callback in this pass may have cancelled the tween or
        // destroyed its owner.
        if (tweens[i]->IsRunning())
            tweens[i]->Advance();
    }
}

void Tween::Reset()
{
    // No completions run, and handles to the dropped tweens turn false.
    tweens.clear();
}

} // namespace saltmarrow
