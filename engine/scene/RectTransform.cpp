/*
 * Works out a rectangle from its anchors, pivot and offsets, relative to the parent's rectangle.
 * Setters go through `Assign`, which makes the object forget its placement when a value really
 * changes; `Size` is computed when asked for and kept.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace saltmarrow {

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Assign(anchorMin, min);
    Assign(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 value)
{
    Assign(pivot, value);
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    Assign(anchoredPosition, value);
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    Assign(sizeDelta, value);
}

Vec2 RectTransform::Size() const
{
    if (!isSizeKnown) {
        size = (anchorMax - anchorMin) * ParentRect().Size() + sizeDelta;
        isSizeKnown = true;
    }
    return size;
}

void RectTransform::SetSize(Vec2 value)
{
    // The inverse of `Size`: for a width of 150 between anchors 0 and 1 of a parent 200 wide, the
    // delta is -50. The size still follows the parent afterwards.
    SetSizeDelta(value - (anchorMax - anchorMin) * ParentRect().Size());
}

Rect RectTransform::LocalRect() const
{
    const Vec2 extent = Size();
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Rect RectTransform::WorldRect() const
{
    const Rect local = LocalRect();
    const Vec2 origin(object.Position());
    const Vec2 scale(object.WorldScale());
    return Rect::FromCorners(origin + local.Min() * scale, origin + local.Max() * scale);
}

Rect RectTransform::ParentRect() const
{
    return object.parent && object.parent->rect ? object.parent->rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentRect();
    // The pivot also picks the point between the anchors. If the parent spans -100 to 100, anchors
    // 0 and 1 with pivot 0.25 give -50.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Assign(Vec2& field, Vec2 value)
{
    if (field == value)
        return;
    field = value;
    object.ForgetPlacement();
}

} // namespace saltmarrow
