// The two ways of finding the upright sprite under a point. They must always agree; the listed one is the one in use.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

namespace saltmarrow {

class Camera;

namespace picking {

// The frontmost seen sprite that belongs to a sprite collider's branch, and so its collider's object; on a tie the
// last one walked. A collider that `yields` comes behind every one that does not. False when there is none.
ObjectRef PickSprite(const Camera& camera, Vec2 screenPoint, ObjectRef ignored);
// The same by a plain walk through every collider's branch.
ObjectRef PickSpriteByWalk(const Camera& camera, Vec2 screenPoint, ObjectRef ignored);

} // namespace picking
} // namespace saltmarrow
