#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gesture/GestureHandlers.h"

#include <optional>

namespace saltmarrow {

class DatabaseService;

enum class GestureState { NO_TOUCH, TOUCH_DOWN, TOUCH_HOLD, TOUCH_UP, TOUCH_DRAG, TOUCH_PINCH };
enum class GestureEvent { DOWN, HOLD, DRAG, UP, PINCH, DOUBLE };

// Turns the frame's touches into at most one gesture, and hands that down its chain of handlers. Islands have one
// service and the sea another; they share what they know of the finger, so a touch may span a level switch.
class GestureService final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

    // A handler must live as long as the service.
    void AddTouchHandler(ITouchHandler* handler) { touchHandlers.push_back(handler); }
    void AddTouchHoldHandler(ITouchHoldHandler* handler) { touchHoldHandlers.push_back(handler); }
    void AddDragHandler(IDragHandler* handler) { dragHandlers.push_back(handler); }
    void AddPinchHandler(IPinchHandler* handler) { pinchHandlers.push_back(handler); }

    // Whether the pointer is over a panel or a button.
    static bool IsOnUI();

    // Sets all five switches.
    void EnableAll(bool enable) { enableDrag = enableHold = enableTapDown = enableTapUp = enablePinch = enable; }

    bool enableDrag = true;
    bool enableHold = true;
    bool enableTapDown = true;
    bool enableTapUp = true;
    bool enablePinch = true;

private:
    using Step = void (GestureService::*)();

    struct Transition {
        GestureState current;
        GestureEvent gestureEvent;
        GestureState next;
        Step action;
        Step thenAction = nullptr;
    };

    static const Transition transitions[];

    std::optional<GestureEvent> PickEvent() const;
    void Handle(GestureEvent gestureEvent);
    void EndAbandonedGesture();

    void TouchDown();
    void TouchUp();
    void DoubleTouch();
    void DragStart();
    void Drag();
    void DragEnd();
    void DragCancel();
    void PinchStart();
    void Pinch();
    void PinchEnd();
    void HoldStart();
    void Hold();
    void HoldEnd();

    Inject<DatabaseService> database;
    GestureState current = GestureState::NO_TOUCH;
    std::vector<ITouchHandler*> touchHandlers;
    std::vector<ITouchHoldHandler*> touchHoldHandlers;
    std::vector<IDragHandler*> dragHandlers;
    std::vector<IPinchHandler*> pinchHandlers;
};

} // namespace saltmarrow
