// What floats at sea passes under the finger: the view follows the ship, which glides on after the player lets go, so
// a crate drifts across the screen while the player aims at it. A floating thing that the ship can haul aboard takes
// touches a finger's breadth beyond its picture, and where it was drawn a moment before, when the finger came down.
#pragma once

#include "engine/base/Math.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class Camera;

namespace FlotsamTouchTarget {

// How long before a touch the player is taken to have aimed, in seconds.
inline constexpr float kAimLag = 0.3f;

// The floating thing whose target holds the point, the nearest of them, or none. `ship` is the player's ship, whose
// glide the view follows.
GameEntity At(Vec2 screenPos, const Camera& camera, GameEntity ship);

// Where a floating thing drawn at `picture` takes touches, with the view moving `drift` screen pixels a second.
Rect TargetOf(const Rect& picture, Vec2 drift, float screenHeight);

} // namespace FlotsamTouchTarget

} // namespace saltmarrow
