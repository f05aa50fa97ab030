/*
 * Chooses the resolution at which graphics are rasterised and places the result sharply on the
 * screen.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Canvas.h"
#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

constexpr float kMostEnlargement = 1.3f;

bool IsAbout(float a, float b)
{
    return std::abs(a - b) < 1e-4f;
}

} // namespace

REGISTER_BEHAVIOUR(Blocker)

float Graphic::RasterScale(const Painter& painter) const
{
    const Vec3 worldScale = ObjectUnchecked().WorldScale();
    const float scale = std::max({std::abs(worldScale.x), std::abs(worldScale.y), 0.01f});
    // The exchange comes first, so lastScale is stored on every call. While the scale changes, the
    // chosen one holds until outgrown: from 1, growth to 1.2 keeps 1, and 1.31 picks a new one;
    // shrinking keeps it too.
    if (std::exchange(lastScale, scale) == scale || painter.IsStill()) {
        chosenScale = scale;
    } else if (scale > chosenScale * kMostEnlargement) {
        // What pops up from nothing is on its way to the canvas's own scale.
        const Handle<Canvas> canvas = ObjectUnchecked().GetComponentInParent<Canvas>();
        chosenScale = std::max(scale, canvas ? canvas->ScaleFactor() : 1);
    }
    return chosenScale;
}

Affine Graphic::PlaceRaster(Vec2 corner, float rasterScale, const BranchLook& look) const
{
    const Affine placed = look.distortion * ToScreen() * Affine::Placement(corner, Vec2(1 / rasterScale), 0);
    // One raster pixel covers one screen pixel, unrotated, so rounding the origin, 10.4 to 10,
    // avoids a blur between pixels.
    if (IsAbout(placed.xAxis.x, 1) && IsAbout(placed.yAxis.y, 1) && IsAbout(placed.xAxis.y, 0))
        return Affine::Translation({std::floor(placed.origin.x + 0.5f), std::floor(placed.origin.y + 0.5f)});
    return placed;
}

bool Graphic::IsInSight(const Rect& local, const BranchLook& look) const
{
    return color.a > 0 && !local.IsEmpty() && (look.distortion * ToScreen()).Bounds(local).Overlaps(look.clip);
}

} // namespace saltmarrow
