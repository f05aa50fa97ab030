// A flat transform: where the two axes and the origin end up.
#pragma once

#include "engine/base/Math.h"

namespace saltmarrow {

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    // Scales, turns counter-clockwise, then moves.
    static Affine Placement(Vec2 position, Vec2 scale, float degrees);

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    // `first`, and then this.
    Affine operator*(const Affine& first) const
    {
        return {Direction(first.xAxis), Direction(first.yAxis), (*this)(first.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Affine Inverted() const;
    Rect Bounds(const Rect& rect) const;
};

} // namespace saltmarrow
