/*
 * Samples the frame's touches into one tracking record, picks an event from it, and looks up state
 * and event in a table whose row names one or two steps and the next state. The steps walk the
 * handler chains, and those that finish a gesture then reset the tracking. The record and the
 * dispatcher are shared by the services, while the state, the switches and the chains belong to
 * each. Initialize has to come before Execute, since the drag and hold limits are read through the
 * configuration it fetches.
 */
#include "game/framework/gesture/GestureService.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/framework/gesture/GestureEventDispatcher.h"

namespace saltmarrow {

namespace {

// What all services know of the finger on the screen.
struct Tracking {
    // Empty until Sample adopts touch 0, and again after a Reset, even one in the middle of a
    // touch.
    std::optional<int> firstFingerId;
    std::optional<double> tapUpTime; // of the last single tap, on the real clock
    float holdTime = 0;
    Vec2 touchPos{0};
    // Stays zero while the tracked finger is touch 0.
    Vec2 touchPosOffset{0};
    Vec2 tapDownPosition{0};
    Ptr<const ApplicationConfig> appConfig;

    // If the tracked finger was last at (100, 200) and touch 0 is now another at (300, 250), the
    // offset is (200, 50) and the sum is (300, 250), where touch 0 is.
    Vec2 Position() const { return touchPos + touchPosOffset; }

    // The time of the last tap stays, since a double tap spans two touches and each lift resets.
    void Reset()
    {
        firstFingerId.reset();
        touchPosOffset = Vec2(0);
        holdTime = 0;
    }

    // The position stays with the oldest touch, also when that is no longer the finger first tracked.
    void Sample()
    {
        const Touch& first = Input::GetTouch(0);
        if (!firstFingerId)
            firstFingerId = first.fingerId;
        for (const Touch& touch : Input::Touches()) {
            if (touch.fingerId == firstFingerId)
                touchPos = touch.position;
        }
        if (first.fingerId != firstFingerId)
            touchPosOffset = first.position - touchPos;
    }

    static bool HasMoved(int touch) { return Input::GetTouch(touch).phase == TouchPhase::Moved; }
    // The count is tested first, because touch 1 can be read only when there are two. Two resting
    // fingers are no pinch.
    bool IsPinching() const { return Input::TouchCount() >= 2 && (HasMoved(0) || HasMoved(1)); }

    bool IsDragging() const
    {
        // Pixels over dots per inch give inches, so the limit is the same on any screen: 48 pixels
        // at 320 dpi are 0.15. The distance runs from where the touch went down, not from the last
        // frame.
        return !IsPinching() && HasMoved(0) &&
               Distance(Position(), tapDownPosition) / Input::Dpi() > appConfig->dragMinDistance;
    }

    bool IsHolding() const { return !IsDragging() && !IsPinching() && holdTime > appConfig->holdMinElapseTime; }

    // Notes a lift, and tells whether it is the second of a double tap. A third is a first again.
    bool NoteTapUp()
    {
        const double now = Time::RealNow();
        // With a limit of 0.3, lifts at 10.0, 10.2 and 10.3 answer false, true and false: the
        // second empties the time, so the third is stored as a first.
        if (!tapUpTime || now - *tapUpTime > appConfig->doubleTapElapseTime) {
            tapUpTime = now;
            return false;
        }
        // The time is emptied whatever the answer. A gap of zero, or of exactly the limit, is no
        // double tap.
        const double elapsed = now - *std::exchange(tapUpTime, std::nullopt);
        return elapsed > 0 && elapsed < appConfig->doubleTapElapseTime;
    }
};

Tracking tracking;
GestureEventDispatcher dispatcher;

// By index, since a handler that switches the level makes the chain grow. One that fails is logged and passed over, so
// that the machine still leaves its state.
template <class Handler, class... Args>
void Walk(const std::vector<Handler*>& chain, bool (Handler::*handle)(Args...), Args... arguments)
{
    // A handler that throws never gets to assign this, so the next one is still asked.
    bool consumed = false;
    for (std::size_t i = 0; i < chain.size() && !consumed; ++i)
        Guard(TypeName<Handler>(), [&] { consumed = (chain[i]->*handle)(arguments...); });
}

} // namespace

using enum GestureState;
using enum GestureEvent;

// clang-format off
const GestureService::Transition GestureService::transitions[] = {
    {NO_TOUCH,    DOWN,   TOUCH_DOWN,  &GestureService::TouchDown},
    {NO_TOUCH,    PINCH,  TOUCH_PINCH, &GestureService::PinchStart},
    {TOUCH_PINCH, PINCH,  TOUCH_PINCH, &GestureService::Pinch},
    {TOUCH_DOWN,  HOLD,   TOUCH_HOLD,  &GestureService::HoldStart},
    {TOUCH_DOWN,  PINCH,  TOUCH_PINCH, &GestureService::PinchStart},
    {TOUCH_DOWN,  DRAG,   TOUCH_DRAG,  &GestureService::DragStart},
    {TOUCH_HOLD,  HOLD,   TOUCH_HOLD,  &GestureService::Hold},
    {TOUCH_HOLD,  DRAG,   TOUCH_DRAG,  &GestureService::HoldEnd,    &GestureService::DragStart},
    {TOUCH_HOLD,  PINCH,  TOUCH_PINCH, &GestureService::HoldEnd,    &GestureService::PinchStart},
    {TOUCH_DRAG,  DRAG,   TOUCH_DRAG,  &GestureService::Drag},
    {TOUCH_DOWN,  DOUBLE, NO_TOUCH,    &GestureService::DoubleTouch},
    {TOUCH_DOWN,  UP,     NO_TOUCH,    &GestureService::TouchUp},
    {TOUCH_HOLD,  UP,     NO_TOUCH,    &GestureService::HoldEnd},
    {TOUCH_PINCH, UP,     NO_TOUCH,    &GestureService::PinchEnd},
    {TOUCH_DRAG,  UP,     NO_TOUCH,    &GestureService::DragEnd},
    {TOUCH_PINCH, DRAG,   TOUCH_DRAG,  &GestureService::PinchEnd,   &GestureService::DragStart},
    {TOUCH_DRAG,  PINCH,  TOUCH_PINCH, &GestureService::DragCancel, &GestureService::PinchStart},
    {TOUCH_DRAG,  DOUBLE, NO_TOUCH,    &GestureService::DragEnd},
};
// clang-format on

void GestureService::Initialize()
{
    tracking.appConfig = database->Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG);
    // A finger already down at this point has no DOWN to come, so it starts nothing here unless a
    // pinch follows.
    current = NO_TOUCH;
    // Chains are asked in the order of adding, so the dispatcher goes before handlers that are
    // added later.
    AddTouchHandler(&dispatcher);
    AddTouchHoldHandler(&dispatcher);
    AddDragHandler(&dispatcher);
    AddPinchHandler(&dispatcher);
}

void GestureService::Execute()
{
    // Sample and PickEvent read touch 0, so a frame without touches must stop here.
    if (Input::TouchCount() == 0)
        return EndAbandonedGesture();
    tracking.Sample();
    // Counts in every state, a drag included, until a Reset.
    if (enableHold)
        tracking.holdTime += Time::RealDelta();
    if (const std::optional<GestureEvent> gestureEvent = PickEvent())
        Handle(*gestureEvent);
}

bool GestureService::IsOnUI()
{
    return UIEvents::IsPointerOverUI();
}

// The order of the tests is the priority. Movement that counts as a pinch rules out drag and hold
// even when pinches are switched off, so two moving fingers then give no event.
std::optional<GestureEvent> GestureService::PickEvent() const
{
    const TouchPhase phase = Input::GetTouch(0).phase;
    // Without DOWN, a pinch is the one way out of NO_TOUCH, so taps and holds cannot begin.
    if (enableTapDown && phase == TouchPhase::Began)
        return DOWN;
    // NoteTapUp changes the stored time, so it must be called once per lift.
    if (enableTapUp && phase == TouchPhase::Ended)
        return tracking.NoteTapUp() ? DOUBLE : UP;
    if (enableDrag && tracking.IsDragging())
        return DRAG;
    if (enablePinch && tracking.IsPinching())
        return PINCH;
    if (enableHold && tracking.IsHolding())
        return HOLD;
    return std::nullopt;
}

// A pair without a row changes nothing. A finger resting in mid-drag may give HOLD, which
// TOUCH_DRAG has no row for, so the drag goes on when the finger moves again.
void GestureService::Handle(GestureEvent gestureEvent)
{
    for (const Transition& row : transitions) {
        if (row.current != current || row.gestureEvent != gestureEvent)
            continue;
        (this->*row.action)();
        if (row.thenAction)
            (this->*row.thenAction)();
        // Set after the steps, so handlers run while the service is still in the old state.
        current = row.next;
        return;
    }
}

// A touch can end without a row for it: cancelled by the system, or lifted while lifts are switched off.
void GestureService::EndAbandonedGesture()
{
    // Runs in each frame without touches, but the state is NO_TOUCH after the first, so handlers
    // are told once. From TOUCH_DOWN they are told nothing.
    if (current == TOUCH_DRAG)
        DragCancel();
    else if (current == TOUCH_PINCH)
        PinchEnd();
    else if (current == TOUCH_HOLD)
        HoldEnd();
    tracking.Reset();
    current = NO_TOUCH;
}

void GestureService::TouchDown()
{
    tracking.tapDownPosition = tracking.Position();
    Walk(touchHandlers, &ITouchHandler::HandleTouchDown, tracking.tapDownPosition);
}

void GestureService::TouchUp()
{
    Walk(touchHandlers, &ITouchHandler::HandleTouchUp, tracking.Position());
    tracking.Reset();
}

void GestureService::DoubleTouch()
{
    Walk(touchHandlers, &ITouchHandler::HandleDoubleTouch, tracking.Position());
    tracking.Reset();
}

void GestureService::DragStart()
{
    // Otherwise the lift that ends this drag could pair with an earlier tap and come out as
    // DOUBLE.
    tracking.tapUpTime.reset();
    Walk(dragHandlers, &IDragHandler::HandleDragStart, tracking.Position());
}

void GestureService::Drag()
{
    Walk(dragHandlers, &IDragHandler::HandleDrag, tracking.Position());
}

void GestureService::DragEnd()
{
    Walk(dragHandlers, &IDragHandler::HandleDragEnd, tracking.Position());
    tracking.Reset();
}

void GestureService::DragCancel()
{
    Walk(dragHandlers, &IDragHandler::HandleDragCancel, tracking.Position());
    tracking.Reset();
}

void GestureService::PinchStart()
{
    // Touch 1 exists here, since PINCH is picked only with two or more touches.
    Walk(pinchHandlers, &IPinchHandler::HandlePinchStart, Input::GetTouch(0).position, Input::GetTouch(1).position);
}

void GestureService::Pinch()
{
    Walk(pinchHandlers, &IPinchHandler::HandlePinch, Input::GetTouch(0).position, Input::GetTouch(1).position);
}

void GestureService::PinchEnd()
{
    // Carries no positions, since fewer than two fingers may be left, or none.
    Walk(pinchHandlers, &IPinchHandler::HandlePinchEnd);
    tracking.Reset();
}

void GestureService::HoldStart()
{
    Walk(touchHoldHandlers, &ITouchHoldHandler::HandleTouchHoldStart, tracking.Position(), tracking.holdTime);
}

void GestureService::Hold()
{
    Walk(touchHoldHandlers, &ITouchHoldHandler::HandleTouchHold, tracking.Position(), tracking.holdTime);
}

void GestureService::HoldEnd()
{
    // Comes before the Reset, so the handlers still get the full hold time.
    Walk(touchHoldHandlers, &ITouchHoldHandler::HandleTouchHoldEnd, tracking.Position(), tracking.holdTime);
    tracking.Reset();
}

} // namespace saltmarrow
