/*
 * Turns a designer's description of a rectangle into the anchors, pivot, size delta and position
 * of a `RectTransform`, and reads the short forms of anchors and margins from JSON.
 */
#include "engine/scene/RectDescription.h"

#include "engine/base/Error.h"
#include "engine/json/Serialize.h"
#include "engine/scene/RectTransform.h"

#include <map>

namespace saltmarrow {

void RectDescription::ApplyTo(RectTransform& rect) const
{
    const Vec2 min = anchorMin.value_or(anchor.min);
    const Vec2 max = anchorMax.value_or(anchor.max);
    // The pivot is read like an anchor so that it can be named too; a stretching name gives the
    // middle of its span.
    const Vec2 pivotPoint = (pivot.min + pivot.max) / 2.0f;
    Vec2 sizeDelta = size;
    Vec2 anchoredPosition = position;
    for (int axis = 0; axis < 2; ++axis) {
        // On a stretched axis the margins replace `size`. With anchors 0 and 1, margins 10 and 30
        // and pivot 0.5, the size delta is -40 and the position 10 - 20 = -10. In a parent 200
        // wide that is a width of 160 with the pivot at 90, so it spans 10 to 170.
        if (min[axis] != max[axis]) {
            sizeDelta[axis] = -margins.low[axis] - margins.high[axis];
            anchoredPosition[axis] += margins.low[axis] + sizeDelta[axis] * pivotPoint[axis];
        }
    }
    rect.SetAnchors(min, max);
    rect.SetPivot(pivotPoint);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

void ReadJson(const JsonIn& in, RectDescription::Anchors& anchors)
{
    static const std::map<std::string, RectDescription::Anchors> named{
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
    };
    if (!in.IsString()) {
        ReadJson(in, anchors.min);
        anchors.max = anchors.min;
        return;
    }
    std::string name;
    ReadJson(in, name);
    if (!named.contains(name))
        in.Reject(fmt::format("'{}' is not the name of an anchor", name));
    anchors = named.at(name);
}

void ReadJson(const JsonIn& in, RectDescription::Margins& margins)
{
    // In the order left, top, right, bottom. As y points up, [1, 2, 3, 4] gives low (1, 4) and
    // high (3, 2); a single number is read into all four.
    const std::array sides{&margins.low.x, &margins.high.y, &margins.high.x, &margins.low.y};
    for (std::size_t i = 0; i < sides.size(); ++i)
        ReadJson(in.IsArray() ? in.Element(i) : in, *sides[i]);
}

} // namespace saltmarrow
