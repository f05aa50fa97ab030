/*
 * Finds the free room between the named siblings and fits the piece into it. Each late update
 * measures the drawn boxes in screen pixels, takes out the shift and scale already applied, and
 * has Fitting choose a new place. The shift is then turned back into canvas units. Because the
 * last result is taken out first, the piece returns to the middle at full size once there is room.
 */
#include "game/screens/widgets/StandsBetween.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/framework/gui/DrawnBoxes.h"

#include <algorithm>
#include <cmath>

namespace saltmarrow {

REGISTER_BEHAVIOUR(StandsBetween)

StandsBetween::Place StandsBetween::Fitting(float reachLeft, float reachRight, float from, float to, float home,
                                            float least)
{
    if (home - reachLeft >= from && home + reachRight <= to)
        return {home, 1};
    const float width = reachLeft + reachRight;
    // The scale stops at `least`, even if the piece is then still wider than the room.
    const float scale = width > 0 ? std::clamp((to - from) / width, least, 1.0f) : 1.0f;
    // In the middle of the room, as near home as it may stand.
    const float middle = (from + to) / 2 - (reachRight - reachLeft) * scale / 2;
    // With a reach of 100 to each side, a home of 200 and a room from 150 to 450, the piece stays
    // full size and its pivot moves to 250. With reaches of 50 and 150 and a room from 150 to 310,
    // the scale is 0.8 and the pivot 190, so it spans exactly 150 to 310.
    return {scale < 1 ? middle : std::clamp(home, from + reachLeft, to - reachRight), scale};
}

// Measured in pixels of the screen, on what is drawn, since the buttons at the sides come and go as they open.
void StandsBetween::LateUpdate()
{
    const ObjectRef above = Object()->Parent();
    if (!above)
        return;
    const Rect own = DrawnBounds(*Object());
    const float scale = Object()->LocalScale().x;
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // Both scale and unit are divided by below, and an empty box gives no reach to measure.
    if (own.IsEmpty() || scale <= 0 || unit <= 0)
        return;
    // The room starts as the screen less a margin at each side, so the piece keeps off the edges
    // even when no sibling shows.
    float from = margin * unit;
    float to = Screen::Width() - margin * unit;
    for (const SceneObject* sibling : above->ChildList()) {
        if (!sibling->ActiveSelf())
            continue;
        const bool onLeft = std::ranges::find(left, sibling->Name()) != left.end();
        const bool onRight = std::ranges::find(right, sibling->Name()) != right.end();
        if (!onLeft && !onRight)
            continue;
        const Rect drawn = DrawnBounds(*sibling);
        if (drawn.IsEmpty())
            continue;
        // The sibling that reaches furthest in sets the limit on its side. One named in both lists
        // counts as left.
        if (onLeft)
            from = std::max(from, drawn.Max().x + margin * unit);
        else
            to = std::min(to, drawn.Min().x - margin * unit);
    }
    RectTransform& rect = Object()->Rect();
    const float pivot = Object()->Position().x;
    // Taking off the present shift gives the middle again: a pivot at 1000, a position of 40 and a
    // unit of 2 give 920. Otherwise each frame's shift would add to the last.
    const float home = pivot - rect.AnchoredPosition().x * unit;
    const Place place = Fitting((pivot - own.Min().x) / scale, (own.Max().x - pivot) / scale, from, to, home, least);
    const float shift = (place.pivot - home) / unit;
    // Differences of half a unit or less are let be, so small changes in the measured boxes do not
    // move the piece every frame.
    if (std::abs(shift - rect.AnchoredPosition().x) > 0.5f)
        rect.SetAnchoredPosition(Vec2(shift, rect.AnchoredPosition().y));
    if (std::abs(place.scale - scale) > 0.001f)
        Object()->SetLocalScale(Vec3(place.scale, place.scale, 1));
}

} // namespace saltmarrow
