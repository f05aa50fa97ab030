/*
 * Moves the ring's own object and the knob separately, both to screen pixels at depth zero.
 */
#include "game/sea/ships/JoystickHUD.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(JoystickHUD)

void JoystickHUD::UpdatePos(Vec2 center, Vec2 finger)
{
    Object()->SetPosition(Vec3(center, 0));
    joystickFinger->SetPosition(Vec3(finger, 0));
}

} // namespace saltmarrow
