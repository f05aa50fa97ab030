/*
 * Drags move the content at once and leave a velocity behind, while the wheel only adds to a
 * distance still to go; Update then spends both a little each frame. All these movements pass
 * through MoveContent, which knows the allowed axes but no bounds. KeepWithinBounds applies those
 * after drags and jumps, and again in the layout pass, which visits the view because it enlists
 * itself.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"
#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

constexpr float kUnitsPerNotch = 140;
// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kWheelCatchUp = 18;
constexpr float kSlowestCoast = 10;

// How far to move `inner` along an axis for it to lie within `outer`.
float DistanceInto(const Rect& inner, const Rect& outer, int axis)
{
    // Zero while inside. An inner span of 120 to 150 fits an outer one of 0 to 100 when moved by
    // -120 to -50, so the nearest, -50, is taken.
    return Clamp(0.0f, outer.Min()[axis] - inner.Min()[axis], outer.Max()[axis] - inner.Max()[axis]);
}

} // namespace

REGISTER_BEHAVIOUR(ScrollView)

// By local placements alone, so that it also holds while a panel is scaled to nothing.
Rect ScrollView::RectInView(const SceneObject& inside) const
{
    Rect rect = inside.Rect().LocalRect();
    for (const SceneObject* step = &inside; step && step != &ObjectUnchecked(); step = step->Parent().Get())
        rect = Affine::Placement(Vec2(step->LocalPosition()), Vec2(step->LocalScale()), 0).Bounds(rect);
    return rect;
}

void ScrollView::MoveContent(Vec2 distance)
{
    RectTransform& rect = content->Rect();
    if (distance *= Axes(); SqrMagnitude(distance) > 1e-4f)
        rect.SetAnchoredPosition(rect.AnchoredPosition() + distance);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect held = RectInView(*content);
    const Vec2 hidden = held.Size() - LocalRect().Size();
    const Vec2 passed = LocalRect().Min() - held.Min();
    const Vec2 pivot = content->Rect().Pivot();
    // With content 1000 high in a view of 400, 600 are hidden; 150 of them below the view give
    // 0.25. With nothing hidden the pivot stands in, which avoids dividing by zero.
    return {hidden.x > 0 ? Clamp01(passed.x / hidden.x) : pivot.x,
            hidden.y > 0 ? Clamp01(passed.y / hidden.y) : pivot.y};
}

void ScrollView::SetNormalizedPosition(Vec2 value)
{
    StopMovement();
    const Rect held = RectInView(*content);
    MoveContent(LocalRect().Min() - (held.Size() - LocalRect().Size()) * value - held.Min());
    KeepWithinBounds();
}

void ScrollView::ScrollIntoView(ObjectRef item)
{
    StopMovement();
    const Rect wanted = RectInView(*item);
    MoveContent({DistanceInto(wanted, LocalRect(), 0), DistanceInto(wanted, LocalRect(), 1)});
    KeepWithinBounds();
}

void ScrollView::StopMovement()
{
    velocity = wheelDistanceLeft = Vec2(0);
}

void ScrollView::KeepWithinBounds()
{
    if (!content)
        return;
    const Rect view = LocalRect();
    const Rect held = RectInView(*content);
    const Vec2 spare = view.Size() - held.Size();
    const Vec2 toPivot = view.Min() + spare * content->Rect().Pivot() - held.Min();
    Vec2 correction;
    for (const int axis : {0, 1}) {
        // Larger content moves just enough to close a gap at an edge: the view's way into the
        // content, reversed. Content of 300 in a view of 400 with a pivot of 1 starts 100 from the
        // lower end.
        correction[axis] = spare[axis] >= 0 ? toPivot[axis] : -DistanceInto(view, held, axis);
        if (std::abs(correction[axis]) > 0.01f)
            velocity[axis] = wheelDistanceLeft[axis] = 0;
    }
    MoveContent(correction);
}

void ScrollView::AdjustLook(BranchLook& look) const
{
    ClipToRect(look);
}

bool ScrollView::LetsPointerIn(Vec2 screenPoint) const
{
    return Covers(screenPoint);
}

void ScrollView::OnPointerDown(const PointerEvent&)
{
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const
{
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!content)
        return;
    if (!std::exchange(isDragging, true))
        StopMovement();
    const Vec2 distance = ToLocal(event.position) - ToLocal(event.position - event.delta);
    // A frame in which no time passed gives no speed to divide out. Averaging with the last value
    // evens out jerky input.
    if (Time::RealDelta() > 0)
        velocity = Lerp(velocity, distance / Time::RealDelta(), 0.5f);
    MoveContent(distance);
    KeepWithinBounds();
}

void ScrollView::OnDragEnd(const PointerEvent&)
{
    isDragging = false;
}

bool ScrollView::OnWheel(Vec2 notches)
{
    // Most wheels turn only one way, which then serves a sideways list too.
    if (!vertical)
        notches = {notches.x - notches.y, 0};
    const Vec2 distance = -notches * Axes() * kUnitsPerNotch;
    wheelDistanceLeft += distance;
    // False lets UIEvents offer the wheel to the next control up.
    return content && distance != Vec2(0);
}

void ScrollView::OnEnable()
{
    Layout::Enlist(this);
}

void ScrollView::OnDisable()
{
    isDragging = false;
    StopMovement();
}

void ScrollView::Update()
{
    if (isDragging || !content)
        return;
    const float seconds = Time::RealDelta();
    // The share follows from the elapsed time, so the frame rate does not alter the glide: 1/60 s
    // covers about 26% of what is left.
    const Vec2 wheelStep = wheelDistanceLeft * (1 - std::exp(-kWheelCatchUp * seconds));
    wheelDistanceLeft -= wheelStep;
    velocity *= Magnitude(velocity) < kSlowestCoast ? 0 : std::exp(-kFriction * seconds);
    MoveContent(wheelStep + velocity * seconds);
}

} // namespace saltmarrow
