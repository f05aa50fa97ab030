#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// The on-screen joystick that steers the player's ship.
class JoystickHUD final : public Behaviour {
public:
    ObjectRef content;
    ObjectRef joystickFinger;

    FIELDS(content, joystickFinger)

    // In screen pixels.
    void UpdatePos(Vec2 center, Vec2 finger);
    void Enable();
    void Disable();
};

} // namespace saltmarrow
