#include "game/framework/hud/KeepOnScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/framework/gui/DrawnBoxes.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(KeepOnScreen)

void KeepOnScreen::Awake()
{
    restingPosition = Object()->Rect().AnchoredPosition();
}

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
    rect.SetAnchoredPosition(restingPosition);
    Layout::Rebuild(Object());
    Rect box = rect.WorldRect();
    if (const Rect drawn = wholeDrawing ? DrawnBounds(*Object()) : Rect{}; !drawn.IsEmpty())
        box = Rect::FromCorners(glm::min(box.Min(), drawn.Min()), glm::max(box.Max(), drawn.Max()));
    rect.SetAnchoredPosition(restingPosition + ShiftOntoScreen(box, margins));
}

} // namespace saltmarrow
