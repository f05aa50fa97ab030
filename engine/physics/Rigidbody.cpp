#include "engine/physics/Rigidbody.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/scene/BehaviourRegistry.h"

#include <array>

namespace saltmarrow {
namespace {

constexpr float kMinRadius = 0.05f;
constexpr int kMaxCircles = 9;
constexpr int kMaxStrides = 256;
constexpr int kSettlingPasses = 12;

std::vector<Rigidbody*> liveBodies;

// Beyond the bounds of an obstacle by more than this, a point is surely outside it, whatever the rounding.
constexpr float kSurelyClear = 0.05f;

// What is in the way, with its bounds, so that most circles can pass it by without measuring.
struct Obstacle {
    GroundShape shape;
    Rect bounds;
};

// A body as a row of overlapping circles, which has no corners to catch on anything.
struct Hull {
    explicit Hull(const GroundShape& shape)
        : radius(std::max(kMinRadius, shape.radius + std::min(shape.halfSize.x, shape.halfSize.y)))
    {
        const float halfLength = std::abs(shape.halfSize.x - shape.halfSize.y);
        const Vec2 toEnd = (shape.halfSize.x > shape.halfSize.y ? shape.axis : shape.CrossAxis()) * halfLength;
        const int gaps = std::min(CeilToInt(4 * halfLength / radius), kMaxCircles - 1);
        for (int i = 0; i <= gaps; ++i)
            centers[count++] = shape.center + toEnd * (2.0f * i / std::max(gaps, 1) - 1);
    }

    // The shortest push that frees the deepest circle, with the hull moved by `offset`.
    Vec2 PushOutOf(const Obstacle& obstacle, Vec2 offset) const
    {
        // Only a circle that reaches into the obstacle's bounds can touch it.
        const Vec2 low = obstacle.bounds.Min() - (radius + kSurelyClear);
        const Vec2 high = obstacle.bounds.Max() + (radius + kSurelyClear);
        GroundShape::Separation deepest{radius, Vec2(0)};
        for (int i = 0; i < count; ++i) {
            const Vec2 center = centers[i] + offset;
            if (center.x < low.x || center.y < low.y || center.x > high.x || center.y > high.y)
                continue;
            if (const auto separation = obstacle.shape.SeparationOf(center); separation.distance < deepest.distance)
                deepest = separation;
        }
        return deepest.outwards * (radius - deepest.distance);
    }

    float radius;
    std::array<Vec2, kMaxCircles> centers;
    int count = 0;
};

// Gathered anew for each body; the lists keep their memory from body to body.
struct Obstacles {
    std::vector<Obstacle> bodies;
    std::vector<Obstacle> fixed;
};

void FindObstacles(const Collider& own, const Rect& bounds, float reach, LayerMask layers, Obstacles& obstacles)
{
    obstacles.bodies.clear();
    obstacles.fixed.clear();
    const Rect area = Rect::FromCorners(bounds.Min() - reach, bounds.Max() + reach);
    ColliderGrid::Instance().ForEachNear(
        area, [&](const Collider& collider, const GroundShape& footprint, const Rect& footprintBounds) {
            const SceneObject& object = collider.ObjectUnchecked();
            if (collider.isTrigger || !collider.layer.Overlaps(layers) || &object == &own.ObjectUnchecked() ||
                !area.Overlaps(footprintBounds) || object.IsChildOf(own.Object()))
                return;
            (object.FindComponent<Rigidbody>() ? obstacles.bodies : obstacles.fixed)
                .push_back({footprint, footprintBounds});
        });
}

// Other bodies push only a little and fixed things have the last word, so that nobody is squeezed through a wall.
Vec2 Settle(const Hull& hull, const Obstacles& obstacles, Vec2 offset)
{
    Vec2 shove{0};
    for (const Obstacle& body : obstacles.bodies)
        shove += hull.PushOutOf(body, offset + shove);
    offset += ClampMagnitude(shove, hull.radius / 2);

    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        // The deepest first, or the corners inside a wall of many pieces would push the body along it.
        Vec2 strongest{0};
        for (const Obstacle& obstacle : obstacles.fixed) {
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
    static Obstacles obstacles;
    const GroundShape shape = own.WorldShape();
    const Hull hull(shape);
    const float maxStride = hull.radius / 3;
    way = ClampMagnitude(way, maxStride * kMaxStrides);
    FindObstacles(own, shape.Bounds(), Magnitude(way) + hull.radius, layers, obstacles);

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
