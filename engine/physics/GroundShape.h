// A shape on the ground: a turned box (no radius) or a circle (no half size).
#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace saltmarrow {

// Points on the ground are (x, z).
inline Vec2 OnGround(Vec3 point)
{
    return {point.x, point.z};
}

struct GroundShape {
    struct Separation {
        float distance; // negative inside
        Vec2 outwards;  // of length 1
    };

    Vec2 center{0};
    Vec2 axis{1, 0}; // the box's own x, of length 1
    Vec2 halfSize{0};
    float radius = 0;

    Vec2 CrossAxis() const { return {-axis.y, axis.x}; }
    Rect Bounds() const;
    // How far the point is from the outline, and the shortest way out of the shape.
    Separation SeparationOf(Vec2 point) const;
    // How far along the line, from 0 to 1, it enters the shape. A line that starts inside never does.
    std::optional<float> Entry(Vec2 from, Vec2 to) const;
};

} // namespace saltmarrow
