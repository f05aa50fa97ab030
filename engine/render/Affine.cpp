/*
 * Builds, undoes and bounds transforms made of two axes and an origin, using the header's own
 * mapping of points and directions.
 */
#include "engine/render/Affine.h"

#include <algorithm>
#include <cmath>

namespace saltmarrow {

Affine Affine::Placement(Vec2 position, Vec2 scale, float degrees)
{
    const float cosine = std::cos(degrees * kDegToRad);
    const float sine = std::sin(degrees * kDegToRad);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Affine Affine::Inverted() const
{
    const float factor = 1 / Determinant();
    Affine inverse{{yAxis.y * factor, -xAxis.y * factor}, {-yAxis.x * factor, xAxis.x * factor}};
    // Needs the finished axes: the old origin, run through them and negated, makes the inverse
    // take that origin back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 center = (*this)(rect.Center());
    // A 4 by 2 rectangle turned by 90 degrees has axes (0, 1) and (-1, 0), so its box is 2 wide
    // and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

} // namespace saltmarrow
