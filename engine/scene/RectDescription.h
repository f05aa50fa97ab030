// A template node's "rect": the ways in which a designer can say where a rectangle goes.
#pragma once

#include "engine/base/Math.h"
#include "engine/json/Fields.h"

#include <optional>

namespace saltmarrow {

class JsonIn;
class RectTransform;

struct RectDescription {
    // A name such as "top-left" or "stretch-x", or a point.
    struct Anchors {
        Vec2 min{0.5f};
        Vec2 max{0.5f};
    };
    // [left, top, right, bottom], or one number.
    struct Margins {
        Vec2 low{0};
        Vec2 high{0};
    };

    Anchors anchor;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    Anchors pivot;
    Vec2 position{0};
    Vec2 size{100};
    Margins margins;
    FIELDS(anchor, anchorMin, anchorMax, pivot, position, size, margins)

    static RectDescription FillingParent() { return {.anchor = {Vec2(0), Vec2(1)}}; }
    void ApplyTo(RectTransform& rect) const;
};

void ReadJson(const JsonIn& in, RectDescription::Anchors& anchors);
void ReadJson(const JsonIn& in, RectDescription::Margins& margins);

} // namespace saltmarrow
