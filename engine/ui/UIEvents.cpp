#include "engine/ui/UIEvents.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include <map>
#include <optional>
#include <ranges>

namespace saltmarrow {
namespace {

// How far a finger moves before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

// A finger that came down on the interface.
struct Press {
    Vec2 position{0};
    ObjectRef hit;
    Handle<Control> pressed;
    Handle<Control> dragged;
};

// What lies under a point, while nothing can have changed since it was looked up.
struct KnownHit {
    Vec2 point{0};
    ObjectRef hit;
};

std::map<int, Press> pressByFinger;
// A click that closes a panel must not reach the world as well.
bool wasPointerOverUI = false;

// A switched-on child with a canvas of its own is touched in the canvas's turn, not as part of its parent (see
// `Canvas::BelongsToParent`); the one walk through the behaviours looks for widgets and canvases alike. The widgets
// only answer questions, so that those it asks before it meets a canvas change nothing.
SceneObject* HitInBranch(SceneObject& object, Vec2 point, bool isCanvasRoot)
{
    bool catches = false;
    for (const Behaviour* behaviour : object.BehaviourList()) {
        const auto* widget = CachedCast<const Widget>(behaviour);
        if (!widget) {
            if (!isCanvasRoot && CachedCast<const Canvas>(behaviour))
                return nullptr;
            continue;
        }
        if (!widget->IsActiveAndEnabled() || !object.HasRect())
            continue;
        if (!widget->LetsPointerIn(point))
            return nullptr;
        catches = catches || widget->Catches(point);
    }
    for (SceneObject* child : object.ChildList() | std::views::reverse) {
        if (SceneObject* hit = child->ActiveSelf() ? HitInBranch(*child, point, false) : nullptr)
            return hit;
    }
    return catches ? &object : nullptr;
}

template <class Test>
Handle<Control> NearestControl(ObjectRef object, Test accepts)
{
    for (; object; object = object ? object->Parent() : object) {
        for (const Handle<Control> control : object->GetComponents<Control>()) {
            if (control && control->IsActiveAndEnabled() && accepts(*control))
                return control;
        }
    }
    return {};
}

Handle<Control> NearestControl(ObjectRef object)
{
    return NearestControl(object, [](const Control&) { return true; });
}

void Send(Handle<Control> control, void (Control::*message)(const PointerEvent&), const PointerEvent& event)
{
    if (control)
        Guard(control->Object()->Path(), [&] { (*control.*message)(event); });
}

void BeginPress(const Touch& touch, const std::optional<KnownHit>& known)
{
    const ObjectRef hit = known && known->point == touch.position ? known->hit : UIEvents::HitTest(touch.position);
    if (!hit)
        return;
    Handle<Control> control = NearestControl(hit);
    if (control && !control->IsUsable())
        control = nullptr;
    pressByFinger[touch.fingerId] = {touch.position, hit, control};
    Send(control, &Control::OnPointerDown, {touch.position, touch.position});
}

void ContinuePress(Press& press, const Touch& touch)
{
    PointerEvent event{touch.position, press.position, touch.delta};
    const Vec2 travelled = touch.position - press.position;
    if (!press.dragged && Magnitude(travelled) > kDragThreshold * Screen::Height()) {
        press.dragged = NearestControl(
            press.hit, [&](const Control& control) { return control.IsUsable() && control.TakesDrag(travelled); });
        event.delta = travelled;
        if (press.dragged && press.dragged != press.pressed)
            Send(std::exchange(press.pressed, nullptr), &Control::OnPointerUp, event);
    }
    if (press.dragged && press.dragged->IsUsable())
        Send(press.dragged, &Control::OnDrag, event);
}

void EndPress(const Press& press, const Touch& touch)
{
    const PointerEvent event{touch.position, press.position, touch.delta};
    const bool isClick =
        touch.phase == TouchPhase::Ended && !press.dragged && UIEvents::ControlAt(touch.position) == press.pressed;
    Send(press.pressed, &Control::OnPointerUp, event);
    Send(press.dragged, &Control::OnDragEnd, event);
    if (isClick && press.pressed && press.pressed->IsUsable())
        Send(press.pressed, &Control::OnPointerClick, event);
}

void Follow(const Touch& touch, const std::optional<KnownHit>& known)
{
    if (touch.phase == TouchPhase::Began)
        return BeginPress(touch, known);
    const auto found = pressByFinger.find(touch.fingerId);
    if (found == pressByFinger.end())
        return;
    const bool isLifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!isLifted || touch.delta != Vec2(0))
        ContinuePress(found->second, touch);
    if (isLifted)
        EndPress(pressByFinger.extract(found).mapped(), touch);
}

} // namespace

ObjectRef UIEvents::HitTest(Vec2 screenPoint)
{
    const std::vector<Canvas*> canvases = Canvas::All();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* hit = HitInBranch(canvas->ObjectUnchecked(), screenPoint, true))
            return hit;
    }
    return {};
}

bool UIEvents::IsPointerOverUI()
{
    return wasPointerOverUI || IsOverUI(Input::PointerPosition());
}

Handle<Control> UIEvents::ControlAt(Vec2 screenPoint)
{
    return NearestControl(HitTest(screenPoint));
}

void UIEvents::Update()
{
    Canvas::FitAllToScreen();
    std::optional<KnownHit> known;
    if (Input::PointerPressed() || Input::PointerReleased())
        known = KnownHit{Input::PointerPosition(), HitTest(Input::PointerPosition())};
    wasPointerOverUI = known && known->hit;
    for (const Touch& touch : Input::Touches()) {
        Follow(touch, known);
        // The controls told of the touch may change what lies under the pointer.
        known.reset();
    }
    if (const Vec2 notches = Input::Wheel(); notches != Vec2(0)) {
        Guard("Turning the wheel", [&] {
            NearestControl(HitTest(Input::PointerPosition()),
                           [&](Control& control) { return control.IsUsable() && control.OnWheel(notches); });
        });
    }
}

void UIEvents::Reset()
{
    pressByFinger.clear();
    wasPointerOverUI = false;
}

} // namespace saltmarrow
