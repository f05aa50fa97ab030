// The player's touches, pointer and keys. Every answer stays the same for a whole frame.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace saltmarrow {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{}; // pixels, origin lower left
    Vec2 delta{};    // since the frame before
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Oldest first. The mouse's left button is a finger. The wheel plays a pinch: two fingers either side of the
    // pointer that only move and are then cancelled, so that they never count as a tap.
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static const Touch& GetTouch(int index);

    // The pointer is the mouse, or the first finger to land. It keeps its last position.
    static Vec2 PointerPosition();
    static bool PointerPressed(); // in this frame
    static bool PointerHeld();    // from the frame of the press up to, but without, the frame of the release
    static bool PointerReleased();
    static bool PointerCanceled(); // this frame's release was the system's doing and must not click

    // Notches turned in this frame; y is positive away from the player, x to the right.
    static Vec2 Wheel();

    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key); // in this frame
    static bool KeyTyped(Key key);   // pressed, or repeated by the keyboard, in this frame
    static bool ShiftHeld();
    static const std::string& TypedText(); // UTF-8

    // Dots per inch of the screen; never zero.
    static float Dpi();
};

} // namespace saltmarrow
