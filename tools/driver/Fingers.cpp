#include "tools/driver/Fingers.h"

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/Widget.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

constexpr float kPatienceSeconds = 3;
constexpr float kSettleSeconds = 1;
// A target is at rest once it moves less than this share of the screen's height in a frame: a pixel on a screen of 720
// lines. The interface and the view of the world both scale with the height, so a drift that passes for rest on one
// screen passes on every other; a fixed pixel would keep a tap waiting on a taller screen while its aim drifts.
constexpr float kRestingShareOfHeight = 1.0f / 720;
constexpr float kSecondsBetweenTaps = 0.4f;

double releasedAt = -kSecondsBetweenTaps;

void LetLastTapPass(Session& session)
{
    session.StepUntil([] { return Time::RealNow() - releasedAt >= kSecondsBetweenTaps; }, 2 * kSecondsBetweenTaps);
}

// Runs a frame after each call, with the progress rising to 1.
void Glide(Session& session, float seconds, const std::function<void(float)>& place)
{
    const int frames = std::max(1, RoundToInt(seconds / Session::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        place(static_cast<float>(frame) / static_cast<float>(frames));
        session.Step();
    }
}

} // namespace

bool IsOnScreen(Vec2 position)
{
    return Rect::FromCorners({0, 0}, Screen::Size()).Contains(position);
}

float StrengthOf(const SceneObject& object, float handed)
{
    BranchLook look{.tint = Color(1, 1, 1, object.IsSetApart() ? 1 : handed)};
    for (const Behaviour* behaviour : object.BehaviourList()) {
        if (const auto* widget = CachedCast<const Widget>(behaviour); widget && widget->IsActiveAndEnabled())
            widget->AdjustLook(look);
    }
    return look.tint.a;
}

float StrengthOf(const SceneObject& object)
{
    const ObjectRef parent = object.Parent();
    return StrengthOf(object, parent && !object.IsSetApart() ? StrengthOf(*parent) : 1);
}

std::string ObstacleTo(const Target& target)
{
    if (!IsOnScreen(target.Grip()))
        return "it is off the screen";
    if (target.isAnywhere)
        return {};
    if (target.view && StrengthOf(*target.view) < kSeenAlpha)
        return target.view->Path() + " has faded away";
    const ObjectRef hit = UIEvents::HitTest(target.Grip());
    if (!hit)
        return target.view ? target.view->Path() + " takes no touches" : "";
    if (target.view && (hit->IsChildOf(target.view) || target.view->IsChildOf(hit)))
        return {};
    return "the touch would land on " + hit->Path();
}

Target Reach(Session& session, Arguments& arguments)
{
    // Before looking, since the target may move meanwhile.
    LetLastTapPass(session);
    const Arguments aim = arguments;
    std::optional<Target> target;
    const auto obstacle = [&] {
        arguments = aim;
        target = FindTarget(session, arguments);
        return target ? ObstacleTo(*target) : "it is not there";
    };
    const auto awaitClear = [&] {
        if (!session.StepUntil([&] { return obstacle().empty(); }, kPatienceSeconds))
            Fail("cannot touch it: {}", obstacle());
    };

    awaitClear();
    // A panel may still be sliding in, or the camera gliding.
    for (float waited = 0; waited < kSettleSeconds; waited += Session::kFrameSeconds) {
        const Vec2 before = target->position;
        session.Step();
        awaitClear();
        if (Distance(before, target->position) < kRestingShareOfHeight * static_cast<float>(Screen::Height()))
            break;
    }
    return *target;
}

void Tap(Session& session, Vec2 position)
{
    LetLastTapPass(session);
    Press(session, position);
    Release(session);
}

void DoubleTap(Session& session, Vec2 position)
{
    Tap(session, position);
    Press(session, position);
    Release(session);
}

void Drag(Session& session, Vec2 from, Vec2 to, float seconds)
{
    LetLastTapPass(session);
    Press(session, from);
    MoveTo(session, to, seconds);
    Release(session);
}

void Pinch(Session& session, Vec2 center, float fromDistance, float toDistance, float seconds)
{
    const auto feedBoth = [center](void (*feed)(int, Vec2), float distance) {
        feed(0, center - Vec2(distance / 2, 0));
        feed(1, center + Vec2(distance / 2, 0));
    };
    feedBoth(InputFeed::FingerDown, fromDistance);
    session.Step(2);
    Glide(session, seconds, [&](float t) { feedBoth(InputFeed::FingerMove, Lerp(fromDistance, toDistance, t)); });
    feedBoth(InputFeed::FingerUp, toDistance);
    session.StepUntil(InputFeed::IsIdle, 1);
    session.Step();
}

void Press(Session& session, Vec2 position)
{
    InputFeed::FingerDown(0, position);
    session.Step(2);
}

void MoveTo(Session& session, Vec2 position, float seconds)
{
    const Vec2 from = Input::PointerPosition();
    // A hand starts gently, so a drag begins on the thing that was pressed, and rests before it lets go.
    Glide(session, seconds, [&](float t) { InputFeed::FingerMove(0, from + (position - from) * t * t * (3 - 2 * t)); });
    session.Step(2);
}

void Release(Session& session)
{
    InputFeed::FingerUp(0, Input::PointerPosition());
    session.Step(2);
    releasedAt = Time::RealNow();
}

} // namespace saltmarrow::driver
