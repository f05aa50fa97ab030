// Finds what is under the pointer, and hands presses, clicks, drags and the wheel to the controls.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

namespace saltmarrow {

class Control;

class UIEvents {
public:
    // The topmost object that catches the pointer there; false when the point is over the world.
    static ObjectRef HitTest(Vec2 screenPoint);
    static bool IsOverUI(Vec2 screenPoint) { return static_cast<bool>(HitTest(screenPoint)); }
    static bool IsPointerOverUI();
    // The control that a press there would reach.
    static Handle<Control> ControlAt(Vec2 screenPoint);

    // For the frame loop.
    static void Update();
    static void Reset();
};

} // namespace saltmarrow
