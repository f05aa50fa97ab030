// What a system implements to receive gestures. Positions are screen pixels, and answering true consumes the gesture:
// the handlers further down the chain do not see it.
#pragma once

#include "engine/base/Math.h"

namespace saltmarrow {

class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    virtual bool HandleTouchDown(Vec2 screenPos) = 0;
    virtual bool HandleTouchUp(Vec2 screenPos) = 0;
    virtual bool HandleDoubleTouch(Vec2 screenPos) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual bool HandleDragStart(Vec2 screenPos) = 0;
    virtual bool HandleDrag(Vec2 screenPos) = 0;
    virtual bool HandleDragEnd(Vec2 screenPos) = 0;
    virtual bool HandleDragCancel(Vec2 screenPos) = 0;
};

class IPinchHandler {
public:
    virtual ~IPinchHandler() = default;
    virtual bool HandlePinchStart(Vec2 firstScreenPos, Vec2 secondScreenPos) = 0;
    virtual bool HandlePinch(Vec2 firstScreenPos, Vec2 secondScreenPos) = 0;
    virtual bool HandlePinchEnd() = 0;
};

class ITouchHoldHandler {
public:
    virtual ~ITouchHoldHandler() = default;
    virtual bool HandleTouchHoldStart(Vec2 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHold(Vec2 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHoldEnd(Vec2 screenPos, float holdTime) = 0;
};

} // namespace saltmarrow
