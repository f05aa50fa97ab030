#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// The on-screen joystick: a ring where the drag began and a knob under the finger.
class JoystickHUD final : public Behaviour {
public:
    ObjectRef content;
    ObjectRef joystickFinger;

    FIELDS(content, joystickFinger)

    // Screen pixels.
    void UpdatePos(Vec2 center, Vec2 finger);
    void Enable() { content->SetActive(true); }
    void Disable() { content->SetActive(false); }
};

} // namespace saltmarrow
