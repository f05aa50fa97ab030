// Draws a fading ribbon along the way its object has come.
#pragma once

#include "engine/render/Drawable.h"

#include <deque>
#include <optional>

namespace saltmarrow {

class TrailRenderer final : public Drawable {
public:
    // Engine seconds for which a point of the way stays.
    float time = 1;
    // World units, at the object and at the far end.
    float width = 0.2f;
    float endWidth = 0;
    Color color;
    // `color` without its opacity, unless given.
    std::optional<Color> endColor;
    // Between two points of the ribbon.
    float minDistance = 0.15f;
    FIELDS_AFTER(Drawable, time, width, endWidth, color, endColor, minDistance)

    // The ribbon begins anew from wherever the object is at the end of this frame.
    void Clear() { points.clear(); }

    void Draw(Painter& painter, const Camera& camera) const override;
    Rect ScreenBounds(const Camera& camera) const override;

private:
    struct Point {
        Vec3 position;
        double laidAt;
    };

    void LateUpdate() override;

    std::deque<Point> points; // newest first
};

} // namespace saltmarrow
