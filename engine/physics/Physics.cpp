/*
 * Answers line and circle queries in two stages: the grid offers colliders near the query's
 * bounding rectangle, then layer, trigger and exact footprint decide. Heights are ignored in these
 * tests.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Rigidbody.h"

namespace saltmarrow {
namespace {

bool Passes(const Collider& collider, LayerMask layers, Triggers triggers)
{
    return collider.layer.Overlaps(layers) && (triggers == Triggers::Include || !collider.isTrigger);
}

} // namespace

std::optional<PhysicsHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers)
{
    std::optional<PhysicsHit> first;
    float firstEntry = 0;
    const Rect area = Rect::FromCorners(OnGround(from), OnGround(to));
    for (const auto& [collider, footprint] : ColliderGrid::Instance().Near(area)) {
        if (!Passes(*collider, layers, triggers))
            continue;
        const std::optional<float> entry = footprint.Entry(OnGround(from), OnGround(to));
        // `first` is asked before the comparison because `firstEntry` means nothing until there is
        // a hit. At equal entries the collider that the grid listed earlier stays.
        if (entry && (!first || *entry < firstEntry)) {
            firstEntry = *entry;
            // The fraction found on the ground is applied to the full line, which gives the hit
            // its height: from y 2 to y 0, an entry at 0.25 lies at y 1.5.
            first = {collider, collider->Object(), Lerp(from, to, *entry)};
        }
    }
    return first;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    std::vector<Handle<Collider>> touched;
    const Vec2 point = OnGround(center);
    const Rect area = Rect::FromCorners(point - radius, point + radius);
    for (const auto& [collider, footprint] : ColliderGrid::Instance().Near(area)) {
        // The distance is negative inside a shape, so a collider that holds the centre counts even
        // at radius 0.
        if (Passes(*collider, layers, triggers) && footprint.SeparationOf(point).distance <= radius)
            touched.push_back(collider);
    }
    return touched;
}

void Physics::Step(float seconds)
{
    Rigidbody::AdvanceAll(seconds);
}

} // namespace saltmarrow
