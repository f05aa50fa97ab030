// A crew member who walks about is hard to hit with a finger. While walking, a member takes touches a little beyond
// the picture, so that the tap lands on the member it was meant for. What is drawn in front of the member still takes
// its own touches.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class Camera;

namespace CrewTouchTarget {

// The walking member whose target holds the point and who is drawn in front of `picked` (what the touch found by its
// pictures), or none.
GameEntity MemberAt(Vec2 screenPos, const Camera& camera, ObjectRef picked);

// Where a member takes touches: the picture, and a finger's breadth more round it.
Rect TargetOf(const Rect& picture, float screenHeight);

} // namespace CrewTouchTarget

} // namespace saltmarrow
