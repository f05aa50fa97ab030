/*
 * Hands out ids from a saved counter, converts positions between the reference frame and the
 * screen, and tests points against the viewport. The visibility checks build on each other:
 * IsRenderedOnScreen calls IsVisible with no margin, which projects the point for
 * IsScreenPointVisible. The two drawing helpers stand alone, one for debug lines and one for
 * texture pixels.
 */
#include "game/framework/core/Utils.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"

namespace saltmarrow::Utils {

using Constants::SCREEN_HEIGHT;
using Constants::SCREEN_WIDTH;

int GenerateUniqueId(DatabaseService& database)
{
    constexpr char kCounterKey[] = "global_unique_id";
    // A stored 7 is returned as the id and 8 is saved for the next call.
    const int id = database.Get<int>(kCounterKey, 0);
    database.Set(kCounterKey, id + 1, true, false);
    return id;
}

float GetUIScaleFactor()
{
    // On a 2560 x 1080 screen this is 1.778 / 2.370, or 0.75; on a 4:3 screen it is 1.333.
    return SCREEN_WIDTH / SCREEN_HEIGHT / (Screen::Size().x / Screen::Size().y);
}

Vec2 TransformScreenPos(Vec2 screenPos, Vec2 referenceResolution)
{
    // Only the height sets the scale, so a screen of other proportions gains or loses width evenly
    // on both sides. From 1920 x 1080 to 2880 x 1440 the scale is 1.333, and the point (0, 540)
    // lands at (160, 720).
    const float scale = Screen::Size().y / referenceResolution.y;
    return {Screen::Size().x / 2 + scale * (screenPos.x - referenceResolution.x / 2), scale * screenPos.y};
}

Vec2 GetScreenPos(const ServiceRect& rect, UIAnchor anchor)
{
    // `room` is the space left beside the rectangle. One of 200 x 100 at x 10, y 20 leaves 1720 x
    // 980, so RIGHT_TOP gives (1710, 960) and CENTER_TOP gives (870, 960). From a centre, x and y
    // are plain offsets to the right and up.
    const Vec2 room(SCREEN_WIDTH - rect.width, SCREEN_HEIGHT - rect.height);
    const float left = rect.x, center = room.x / 2 + rect.x, right = room.x - rect.x;
    const float bottom = rect.y, middle = room.y / 2 + rect.y, top = room.y - rect.y;
    switch (anchor) {
    case UIAnchor::CENTER_TOP:
        return {center, top};
    case UIAnchor::CENTER_BOTTOM:
        return {center, bottom};
    case UIAnchor::CENTER:
        return {center, middle};
    case UIAnchor::CENTER_RIGHT:
        return {right, middle};
    case UIAnchor::CENTER_LEFT:
        return {left, middle};
    case UIAnchor::RIGHT_TOP:
        return {right, top};
    case UIAnchor::LEFT_TOP:
        return {left, top};
    case UIAnchor::RIGHT_BOTTOM:
        return {right, bottom};
    case UIAnchor::LEFT_BOTTOM:
        return {left, bottom};
    }
    // Reached only by a value outside the enum.
    return Vec2(0);
}

bool IsVisible(Vec3 position, Handle<Camera> camera, float addedViewportBoundary)
{
    return IsScreenPointVisible(camera->WorldToScreenPoint(position), addedViewportBoundary);
}

bool IsScreenPointVisible(Vec3 screenPoint, float addedViewportBoundary)
{
    const Vec2 point = Vec2(screenPoint) / Screen::Size();
    const auto isInside = [=](float value) {
        // A boundary of 0.1 on a screen 1920 wide accepts x between -192 and 2112 pixels, both
        // ends excluded.
        return value > -addedViewportBoundary && value < 1 + addedViewportBoundary;
    };
    return isInside(point.x) && isInside(point.y);
}

bool IsRenderedOnScreen(Vec3 position, Handle<Camera> camera)
{
    return IsVisible(position, camera, 0);
}

void DrawEllipse(Vec3 pos, Vec3 forward, Vec3 up, float radiusX, float radiusY, int segments, Color color,
                 float duration)
{
    // `up` must not be parallel to `forward`: their cross product would be zero and give no axis.
    // `yAxis` needs no normalizing, being the product of two perpendicular unit vectors.
    const Vec3 xAxis = Normalized(Cross(up, forward));
    const Vec3 yAxis = Cross(Normalized(forward), xAxis);
    const auto pointAt = [&](int step) {
        const float angle = 2 * kPi * step / segments;
        return pos + xAxis * std::sin(angle) * radiusX + yAxis * std::cos(angle) * radiusY;
    };
    // The last line ends at a full turn, where the first began, which closes the outline. With no
    // segments nothing is drawn and the division by `segments` is never reached.
    for (int step = 0; step < segments; ++step)
        DebugDraw::Line(pointAt(step), pointAt(step + 1), color, duration);
}

Texture& ClearTexture(Texture& texture, Color color, int x, int y, int radius)
{
    // The hole is 1.2 times as wide as it is high.
    const Vec2 radii(radius * 1.2f, radius);
    const int endColumn = std::min(TruncToInt(x + radii.x + 1), texture.Width());
    // The rows are negative like `y`: with y -100, radius 20 and a height of 256 they run from
    // -120 to -80, as `endRow` is excluded.
    const int firstRow = Clamp(y - radius, 1 - texture.Height(), 0);
    const int endRow = Clamp(y + radius + 1, 1 - texture.Height(), 0);
    for (int i = std::max(TruncToInt(x - radii.x), 0); i < endColumn; ++i) {
        for (int j = firstRow; j < endRow; ++j) {
            // This is the squared distance in units of the radii, 0 at the centre and 1 on the
            // rim, and it becomes the new alpha. With radius 10, a pixel 6 columns from the centre
            // gets 0.25. Only pixels with a higher alpha are written, so overlapping holes never
            // fill each other in.
            const float distance = SqrMagnitude(Vec2(x - i, y - j) / radii);
            if (distance <= 1 && texture.GetPixel(i, j).a > distance)
                texture.SetPixel(i, j, {0, color.g, color.b, distance});
        }
    }
    return texture;
}

} // namespace saltmarrow::Utils
