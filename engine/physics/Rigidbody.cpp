#include "engine/physics/Rigidbody.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {
namespace {

constexpr float kMinRadius = 0.05f;
constexpr int kMaxCircles = 9;
constexpr int kMaxStrides = 256;
constexpr int kSettlingPasses = 12;

std::vector<Rigidbody*> liveBodies;

// A body as a row of overlapping circles, which has no corners to catch on anything.
struct Hull {
    explicit Hull(const GroundShape& shape)
        : radius(std::max(kMinRadius, shape.radius + std::min(shape.halfSize.x, shape.halfSize.y)))
    {
        const float halfLength = std::abs(shape.halfSize.x - shape.halfSize.y);
        const Vec2 toEnd = (shape.halfSize.x > shape.halfSize.y ? shape.axis : shape.CrossAxis()) * halfLength;
        const int gaps = std::min(CeilToInt(4 * halfLength / radius), kMaxCircles - 1);
        for (int i = 0; i <= gaps; ++i)
            centers.push_back(shape.center + toEnd * (2.0f * i / std::max(gaps, 1) - 1));
    }

    // The shortest push that frees the deepest circle, with the hull moved by `offset`.
    Vec2 PushOutOf(const GroundShape& obstacle, Vec2 offset) const
    {
        GroundShape::Separation deepest{radius, Vec2(0)};
        for (Vec2 center : centers) {
            if (const auto separation = obstacle.SeparationOf(center + offset); separation.distance < deepest.distance)
                deepest = separation;
        }
        return deepest.outwards * (radius - deepest.distance);
    }

    float radius;
    std::vector<Vec2> centers;
};

struct Obstacles {
    std::vector<GroundShape> bodies;
    std::vector<GroundShape> fixed;
};

Obstacles ObstaclesNear(const Collider& own, const Rect& bounds, float reach, LayerMask layers)
{
    Obstacles obstacles;
    const Rect area = Rect::FromCorners(bounds.Min() - reach, bounds.Max() + reach);
    for (const auto& [collider, footprint] : ColliderGrid::Instance().Near(area)) {
        const SceneObject& object = collider->ObjectUnchecked();
        if (collider->isTrigger || !collider->layer.Overlaps(layers) || &object == &own.ObjectUnchecked() ||
            !area.Overlaps(footprint.Bounds()) || object.IsChildOf(own.Object()))
            continue;
        (object.FindComponent<Rigidbody>() ? obstacles.bodies : obstacles.fixed).push_back(footprint);
    }
    return obstacles;
}

// Other bodies push only a little and fixed things have the last word, so that nobody is squeezed through a wall.
Vec2 Settle(const Hull& hull, const Obstacles& obstacles, Vec2 offset)
{
    Vec2 shove{0};
    for (const GroundShape& body : obstacles.bodies)
        shove += hull.PushOutOf(body, offset + shove);
    offset += ClampMagnitude(shove, hull.radius / 2);

    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        // The deepest first, or the corners inside a wall of many pieces would push the body along it.
        Vec2 strongest{0};
        for (const GroundShape& obstacle : obstacles.fixed) {
            if (const Vec2 push = hull.PushOutOf(obstacle, offset); Magnitude(push) > Magnitude(strongest))
                strongest = push;
        }
        if (strongest == Vec2(0))
            break;
        offset += strongest;
    }
    return offset;
}

// Goes in strides too short to cross the thinnest wall.
Vec2 Slide(const Collider& own, Vec2 way, LayerMask layers)
{
    const GroundShape shape = own.WorldShape();
    const Hull hull(shape);
    const float maxStride = hull.radius / 3;
    way = ClampMagnitude(way, maxStride * kMaxStrides);
    const Obstacles obstacles = ObstaclesNear(own, shape.Bounds(), Magnitude(way) + hull.radius, layers);

    const int strides = std::max(1, CeilToInt(Magnitude(way) / maxStride));
    Vec2 offset{0};
    for (int i = 0; i < strides; ++i)
        offset = Settle(hull, obstacles, offset + way / static_cast<float>(strides));
    return offset;
}

} // namespace

REGISTER_BEHAVIOUR(Rigidbody)

void Rigidbody::OnEnable()
{
    liveBodies.push_back(this);
}

void Rigidbody::OnDisable()
{
    RemoveFirst(liveBodies, this);
}

void Rigidbody::AdvanceAll(float seconds)
{
    for (Rigidbody* body : liveBodies)
        body->Advance(seconds);
}

void Rigidbody::Advance(float seconds)
{
    Vec2 way = OnGround(velocity) * seconds;
    if (way == Vec2(0) || !std::isfinite(way.x + way.y))
        return;
    SceneObject& object = ObjectUnchecked();
    if (const auto* own = object.FindComponent<Collider>(); own && own->Enabled() && !own->isTrigger)
        way = Slide(*own, way, blockedBy);
    object.SetPosition(object.Position() + Vec3(way.x, 0, way.y));
}

} // namespace saltmarrow
