#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <tuple>
#include <utility>

namespace saltmarrow {

namespace {

template <class Visit>
void ForEachSprite(const SceneObject& object, const Visit& visit)
{
    for (const Behaviour* behaviour : object.BehaviourList()) {
        if (const auto* sprite = CachedCast<const SpriteRenderer>(behaviour))
            visit(*sprite);
    }
    for (const SceneObject* child : object.ChildList()) {
        if (child->ActiveSelf())
            ForEachSprite(*child, visit);
    }
}

ObjectRef PickSprite(const Camera& camera, Vec2 screenPoint, ObjectRef ignored)
{
    ObjectRef picked;
    std::tuple<bool, int, int> frontmost;
    for (const Collider* collider : ColliderGrid::Instance().All()) {
        const auto* upright = CachedCast<const SpriteCollider>(collider);
        if (!upright || (ignored && collider->Object()->IsChildOf(ignored)))
            continue;
        ForEachSprite(collider->ObjectUnchecked(), [&](const SpriteRenderer& sprite) {
            const std::tuple place(!upright->yields, sprite.sortingLayer.Index(), sprite.sortingOrder);
            if ((!picked || place >= frontmost) && sprite.IsSeenAt(camera, screenPoint)) {
                picked = collider->Object();
                frontmost = place;
            }
        });
    }
    return picked;
}

ObjectRef PickGroundShape(Vec2 point, ObjectRef ignored)
{
    ObjectRef picked;
    std::pair<bool, float> best;
    for (const auto& [collider, shape] : ColliderGrid::Instance().Near(Rect::FromCorners(point, point))) {
        if (shape.SeparationOf(point).distance >= 0 || (ignored && collider->Object()->IsChildOf(ignored)))
            continue;
        const std::pair rank(collider->isTrigger,
                             4 * shape.halfSize.x * shape.halfSize.y + kPi * shape.radius * shape.radius);
        if (!picked || rank < best) {
            picked = collider->Object();
            best = rank;
        }
    }
    return picked;
}

} // namespace

ObjectRef Physics::Pick(const Camera& camera, Vec2 screenPoint, ObjectRef ignored)
{
    const ObjectRef upright = PickSprite(camera, screenPoint, ignored);
    return upright ? upright : PickGroundShape(OnGround(camera.ScreenToGround(screenPoint)), ignored);
}

} // namespace saltmarrow
