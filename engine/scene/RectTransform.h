// The anchored rectangle of a user-interface object.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

namespace saltmarrow {

// Anchors and pivot are fractions, (0, 0) lower left, and start at the centre. Sizes are in the units of the parent.
// The object's position is that of the pivot; under the canvas its world position is in screen pixels.
class RectTransform {
public:
    explicit RectTransform(SceneObject& object) : object(object) {}

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const;
    void SetSize(Vec2 value);
    // Around the pivot.
    Rect LocalRect() const;
    // Takes no account of rotation.
    Rect WorldRect() const;

private:
    friend class SceneObject;

    Rect ParentRect() const;
    // Where in the parent's space the anchored position starts.
    Vec2 AnchorPoint() const;
    void Assign(Vec2& field, Vec2 value);

    SceneObject& object;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    mutable Vec2 size{0};
    mutable bool isSizeKnown = false;
};

} // namespace saltmarrow
