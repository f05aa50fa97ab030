/*
 * Turns handler calls into static events: each `Handle` method passes its arguments unchanged to
 * the event of its gesture through `Raise`, and answers false. The object holds no state of its
 * own, so listeners need no instance to subscribe, and every instance raises the same events.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

// Stands at the end of every chain and raises each gesture that gets there as an event, for code outside the chains.
class GestureEventDispatcher final : public ITouchHandler,
                                     public IDragHandler,
                                     public IPinchHandler,
                                     public ITouchHoldHandler {
public:
    static inline Event<Vec2> OnTouchUp, OnTouchDown, OnDoubleTouch;
    // A cancelled drag raises `OnDragCancel` and not `OnDragEnd`, so a listener that sets
    // something up in `OnDragStart` needs both to put it away.
    static inline Event<Vec2> OnDragStart, OnDrag, OnDragEnd, OnDragCancel;
    static inline Event<Vec2, Vec2> OnPinchStart, OnPinch;
    // Carries no points, so a listener that needs the last ones must keep them from `OnPinch`.
    static inline Event<> OnPinchEnd;
    static inline Event<Vec2, float> OnHoldStart, OnHold, OnHoldEnd;

    bool HandleTouchDown(Vec2 screenPos) override { return Raise(OnTouchDown, screenPos); }
    bool HandleTouchUp(Vec2 screenPos) override { return Raise(OnTouchUp, screenPos); }
    bool HandleDoubleTouch(Vec2 screenPos) override { return Raise(OnDoubleTouch, screenPos); }
    bool HandleDragStart(Vec2 screenPos) override { return Raise(OnDragStart, screenPos); }
    bool HandleDrag(Vec2 screenPos) override { return Raise(OnDrag, screenPos); }
    bool HandleDragEnd(Vec2 screenPos) override { return Raise(OnDragEnd, screenPos); }
    bool HandleDragCancel(Vec2 screenPos) override { return Raise(OnDragCancel, screenPos); }
    bool HandlePinchStart(Vec2 first, Vec2 second) override { return Raise(OnPinchStart, first, second); }
    bool HandlePinch(Vec2 first, Vec2 second) override { return Raise(OnPinch, first, second); }
    bool HandlePinchEnd() override { return Raise(OnPinchEnd); }
    bool HandleTouchHoldStart(Vec2 screenPos, float time) override { return Raise(OnHoldStart, screenPos, time); }
    bool HandleTouchHold(Vec2 screenPos, float time) override { return Raise(OnHold, screenPos, time); }
    bool HandleTouchHoldEnd(Vec2 screenPos, float time) override { return Raise(OnHoldEnd, screenPos, time); }

private:
    // `Args` is deduced from the event and from the arguments, and the two must agree exactly: an
    // int passed for the float of `OnHold` would not compile.
    template <class... Args>
    static bool Raise(const Event<Args...>& event, Args... arguments)
    {
        event.Invoke(arguments...);
        // False whether or not anything listened, so a listener cannot claim a gesture for itself.
        return false;
    }
};

} // namespace saltmarrow
