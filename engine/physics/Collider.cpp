/*
 * Turns a collider's own shape into its footprint on the ground and keeps the grid told of its
 * state. Enabling files it and disabling takes it out, while a move only marks it; the grid asks
 * for WorldShape later, when a query needs it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderGrid.h"
#include "engine/scene/BehaviourRegistry.h"

#include <glm/common.hpp>

namespace saltmarrow {

REGISTER_BEHAVIOUR(BoxCollider)
REGISTER_BEHAVIOUR(CircleCollider)
REGISTER_BEHAVIOUR(SpriteCollider)

GroundShape Collider::WorldShape() const
{
    const SceneObject& object = ObjectUnchecked();
    // A mirrored object has a negative scale, which must not make a size negative.
    GroundShape footprint = Scaled(glm::abs(OnGround(object.WorldScale())));
    footprint.center = OnGround(object.TransformPoint({center.x, 0, center.y}));
    // The default axis stays when the object's right has no direction on the ground, since the
    // axis must keep length 1.
    if (const Vec2 axis = Normalized(OnGround(object.Right())); axis != Vec2(0))
        footprint.axis = axis;
    return footprint;
}

void Collider::OnEnable()
{
    ColliderGrid::Instance().Add(*this);
}

void Collider::OnDisable()
{
    ColliderGrid::Instance().Remove(*this);
}

void Collider::OnMoved()
{
    ColliderGrid::Instance().MarkMoved(*this);
}

GroundShape BoxCollider::Scaled(Vec2 scale) const
{
    return {.halfSize = size * scale / 2.0f};
}

GroundShape CircleCollider::Scaled(Vec2 scale) const
{
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
    return {.radius = radius * std::max(scale.x, scale.y)};
}

GroundShape SpriteCollider::Scaled(Vec2) const
{
    return {};
}

} // namespace saltmarrow
