// Plays turns of the mouse wheel as two fingers that spread or close around the pointer.
#pragma once

#include "engine/input/Input.h"

namespace saltmarrow {

class WheelPinch {
public:
    static constexpr float kPixelsPerNotch = 80;

    // Positive notches spread the fingers.
    void Turn(float notches, Vec2 pointer);
    // Lifts the fingers at the next step.
    void Interrupt();
    // Appends this frame's two touches, if there are any.
    void Advance(float seconds, std::vector<Touch>& touches);

    bool IsPlaying() const { return stage != Stage::Idle; }

private:
    enum class Stage { Idle, Landing, Moving, Lifting, Lifted };

    float Move(float seconds);

    Stage stage = Stage::Idle;
    Vec2 center{0};
    float spread = 0;
    float pendingSpread = 0;
    float secondsAtRest = 0;
};

} // namespace saltmarrow
