/*
 * Late in every frame the panel is tried at its resting place and then at the alternatives, and
 * gets whatever shift the best of them still needs.
 */
#include "game/framework/hud/KeepOnScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(KeepOnScreen)

void KeepOnScreen::Awake()
{
    restingPosition = Object()->Rect().AnchoredPosition();
}

// At two pixels a unit, a box with its left edge at pixel -20 has its corner at -10; with a left
// margin of 5 it shifts by 15.
Vec2 ShiftOntoScreen(const Rect& drawn, const Insets& margins)
{
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    const Rect room = margins.Shrink({0, 0, Screen::Width() / unit, Constants::SCREEN_HEIGHT});
    const Vec2 corner = drawn.Min() / unit;
    const Vec2 farthest = room.Max() - drawn.Size() / unit;
    return Vec2(Clamp(corner.x, room.x, farthest.x), Clamp(corner.y, room.y, farthest.y)) - corner;
}

void KeepOnScreen::LateUpdate()
{
    RectTransform& rect = Object()->Rect();
    const auto shiftAt = [&](Vec2 place) {
        rect.SetAnchoredPosition(place);
        Layout::Rebuild(Object());
        return ShiftOntoScreen(rect.WorldRect(), margins);
    };
    // Starting from rest, not from where the last frame left it, keeps shifts from adding up.
    Vec2 place = restingPosition;
    Vec2 shift = shiftAt(place);
    for (const Vec2& there : elsewhere) {
        if (shift == Vec2(0))
            break;
        // Strictly less, so of two equal places the earlier stays.
        if (const Vec2 needed = shiftAt(there); Distance(needed, Vec2(0)) < Distance(shift, Vec2(0))) {
            place = there;
            shift = needed;
        }
    }
    rect.SetAnchoredPosition(place + shift);
}

} // namespace saltmarrow
