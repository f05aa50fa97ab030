/*
 * Places a widget on the screen and tests points against it: a screen point goes back through the
 * inverse of the object's placement and is compared with its local rectangle. Control adds the
 * rule for whether it may be used.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/CanvasGroup.h"

namespace saltmarrow {

bool Widget::Catches(Vec2 screenPoint) const
{
    return hitTest && Covers(screenPoint);
}

bool Widget::Covers(Vec2 screenPoint) const
{
    // A widget scaled to zero must fail here, since ToLocal answers (0, 0) for it and that point
    // may well lie inside the rectangle.
    return ToScreen().Determinant() != 0 && LocalRect().Contains(ToLocal(screenPoint));
}

Rect Widget::LocalRect() const
{
    return ObjectUnchecked().Rect().LocalRect();
}

void Widget::ClipToRect(BranchLook& look) const
{
    look.clip = look.clip.Intersection((look.distortion * ToScreen()).Bounds(LocalRect()));
}

Affine Widget::ToScreen() const
{
    const SceneObject& owner = ObjectUnchecked();
    const Vec3 scale = owner.WorldScale();
    if (owner.Rotation() == kNoRotation)
        return {{scale.x, 0}, {0, scale.y}, Vec2(owner.Position())};
    return {Vec2(owner.Right()) * scale.x, Vec2(owner.Up()) * scale.y, Vec2(owner.Position())};
}

Vec2 Widget::ToLocal(Vec2 screenPoint) const
{
    const Affine toScreen = ToScreen();
    return toScreen.Determinant() == 0 ? Vec2(0) : toScreen.Inverted()(screenPoint);
}

bool Control::IsUsable() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, so a group there counts too; a disabled group
    // forbids nothing.
    for (ObjectRef above = Object(); above; above = above->Parent()) {
        const CanvasGroup* group = above->FindComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable)
            return false;
    }
    return true;
}

} // namespace saltmarrow
