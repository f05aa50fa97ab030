/*
 * Every LateUpdate lays a point where the object stands, once it has gone far enough from the last
 * one, and drops the points that have grown too old. Draw strings what is left, newest first,
 * behind the object's present position, so the ribbon stays joined to it between two laid points.
 * Ages are in engine time, and neither Draw nor ScreenBounds changes the points.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>

namespace saltmarrow {

REGISTER_BEHAVIOUR(TrailRenderer)

void TrailRenderer::Draw(Painter& painter, const Camera& camera) const
{
    const float pixelsPerUnit = kPixelsPerUnit * camera.PixelScale();
    std::vector<RibbonPoint> ribbon;
    const auto add = [&](Vec3 position, double age) {
        // With `time` at 2, a point laid half a second ago has progress 0.25, a quarter of the way
        // to the end width and colour.
        const float progress = static_cast<float>(age) / time;
        const Vec2 onScreen = camera.WorldToDrawPoint(position);
        // Points that fall less than 1 from the last one kept are left out, so that neighbours in
        // the ribbon never coincide.
        if (ribbon.empty() || Distance(ribbon.back().position, onScreen) >= 1)
            ribbon.push_back({onScreen, Lerp(width, endWidth, progress) * pixelsPerUnit,
                              Lerp(color, endColor.value_or(color.WithAlpha(0)), progress)});
    };
    add(ObjectUnchecked().Position(), 0);
    for (const Point& point : points)
        add(point.position, Time::EngineNow() - point.laidAt);
    if (ribbon.size() > 1)
        painter.DrawRibbon(ribbon);
}

Rect TrailRenderer::ScreenBounds(const Camera& camera) const
{
    Vec2 low(camera.WorldToScreenPoint(ObjectUnchecked().Position()));
    Vec2 high = low;
    for (const Point& point : points) {
        const Vec2 onScreen(camera.WorldToScreenPoint(point.position));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    // No width between the two ends exceeds the larger of them.
    const float margin = std::max(width, endWidth) / 2 * kPixelsPerUnit * camera.PixelScale();
    return Rect::FromCorners(low - margin, high + margin);
}

void TrailRenderer::LateUpdate()
{
    const Vec3 position = ObjectUnchecked().Position();
    if (points.empty() || Distance(points.front().position, position) >= minDistance)
        points.push_front({position, Time::EngineNow()});
    // The oldest point is at the back, so the loop may stop at the first one young enough.
    while (!points.empty() && Time::EngineNow() - points.back().laidAt >= time)
        points.pop_back();
}

} // namespace saltmarrow
