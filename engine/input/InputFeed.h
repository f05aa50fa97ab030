// Where the window, the driver and tests hand raw events in. They queue up and show in Input from the next frame on,
// spread over as many frames as it takes for none to be missed.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <functional>
#include <string>

namespace saltmarrow {

class InputFeed {
public:
    // Positions are in pixels, origin lower left. Finger ids are zero or more; the mouse is finger 0.
    static void FingerDown(int fingerId, Vec2 position);
    // Moving a finger that is not down only moves the pointer.
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);
    static void Wheel(Vec2 notches);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string utf8);
    // Cancels every touch and lets go of every key, as when the window loses focus.
    static void CancelAll();

    static void SetDpi(float dpi);
    // The wheel plays no pinch where this test holds, which leaves it to the interface there.
    static void SetPinchBlocker(std::function<bool(Vec2)> isBlockedAt);

    // Whether nothing is queued and no finger is down.
    static bool IsIdle();
    // Called by the engine at the start of each frame.
    static void BeginFrame(float realDeltaTime);
    static void Reset();
};

} // namespace saltmarrow
