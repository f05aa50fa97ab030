/*
 * Answers distance and line questions for boxes and circles. Points are first expressed along the
 * shape's own axes, so that a turned box can be treated as an upright one around zero. Bounds and
 * SeparationOf need no case for the kind of shape, because the size that a shape lacks is zero and
 * drops out.
 */
#include "engine/physics/GroundShape.h"

#include <glm/common.hpp>

namespace saltmarrow {
namespace {

Vec2 ToLocal(const GroundShape& shape, Vec2 point)
{
    return {Dot(point - shape.center, shape.axis), Dot(point - shape.center, shape.CrossAxis())};
}

// Narrows the stretch of the line that lies between both pairs of sides. From (-3, 0) by (4, 0)
// into half size (1, 1), x allows 0.5 to 1 and y sets no limit, so it enters at 0.5.
std::optional<float> EnterBox(Vec2 start, Vec2 way, Vec2 halfSize)
{
    float enter = 0;
    float leave = 1;
    for (int i = 0; i < 2; ++i) {
        // Along this axis the line stands still, and dividing would fail: it is between the sides
        // throughout or not at all.
        if (way[i] == 0) {
            if (std::abs(start[i]) > halfSize[i])
                return std::nullopt;
            continue;
        }
        const float first = (-halfSize[i] - start[i]) / way[i];
        const float second = (halfSize[i] - start[i]) / way[i];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterCircle(Vec2 start, Vec2 way, float radius)
{
    const float along = Dot(start, way);
    const float discriminant = along * along - SqrMagnitude(way) * (SqrMagnitude(start) - radius * radius);
    // The start is outside, as Entry has checked, so a line not heading towards the centre cannot
    // enter. This also stops a line of no length before the division.
    if (along >= 0 || discriminant < 0)
        return std::nullopt;
    const float enter = (-along - std::sqrt(discriminant)) / SqrMagnitude(way);
    return enter <= 1 ? std::optional(enter) : std::nullopt;
}

} // namespace

Rect GroundShape::Bounds() const
{
    // With axis (0.6, 0.8) and half size (2, 1) the reach is (1.2 + 0.8, 1.6 + 0.6), or (2, 2.2).
    const Vec2 reach = glm::abs(axis) * halfSize.x + glm::abs(CrossAxis()) * halfSize.y + radius;
    return Rect::FromCorners(center - reach, center + reach);
}

GroundShape::Separation GroundShape::SeparationOf(Vec2 point) const
{
    const Vec2 local = ToLocal(*this, point);
    const Vec2 beyond = glm::abs(local) - halfSize;
    const Vec2 outside = glm::max(beyond, 0.0f);
    float distance = Magnitude(outside);
    // Inside the box both values are negative and the larger marks the nearest side: local (1.5,
    // 0) in half size (2, 1) gives -0.5 and -1, so the way out is along x.
    Vec2 way = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    if (distance > 0)
        way = outside / distance;
    else
        distance = std::max(beyond.x, beyond.y);
    return {distance - radius, axis * std::copysign(way.x, local.x) + CrossAxis() * std::copysign(way.y, local.y)};
}

std::optional<float> GroundShape::Entry(Vec2 from, Vec2 to) const
{
    if (SeparationOf(from).distance <= 0)
        return std::nullopt;
    const Vec2 start = ToLocal(*this, from);
    const Vec2 way = ToLocal(*this, to) - start;
    return radius > 0 ? EnterCircle(start, way, radius) : EnterBox(start, way, halfSize);
}

} // namespace saltmarrow
