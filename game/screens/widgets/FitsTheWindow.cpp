#include "game/screens/widgets/FitsTheWindow.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(FitsTheWindow)

float FitsTheWindow::Fitting(Vec2 below, Vec2 above, Vec2 roomBelow, Vec2 roomAbove)
{
    float wanted = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (below[axis] > 0)
            wanted = std::min(wanted, roomBelow[axis] / below[axis]);
        if (above[axis] > 0)
            wanted = std::min(wanted, roomAbove[axis] / above[axis]);
    }
    return std::clamp(wanted, 0.1f, 1.0f);
}

// Measured on the frame and the parts right under it, which stand out of it, and not on what scrolls inside it. It is
// made smaller about its pivot, so the reach and the room are taken on each side of that: a dialog low on the screen,
// with its speakers standing tall above it, needs room above and not below. The scale is set only when it changes, so
// that the frame's own animation plays over it.
void FitsTheWindow::LateUpdate()
{
    const SceneObject& frame = *Object();
    if (!frame.HasRect())
        return;
    Vec2 low = frame.Rect().WorldRect().Min();
    Vec2 high = frame.Rect().WorldRect().Max();
    for (const SceneObject* part : frame.ChildList()) {
        if (!part->ActiveSelf() || !part->HasRect())
            continue;
        const Rect box = part->Rect().WorldRect();
        low = glm::min(low, box.Min());
        high = glm::max(high, box.Max());
    }
    const float scale = frame.WorldScale().x;
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    if (scale <= 0 || unit <= 0)
        return;
    // Its reach from the pivot in canvas units, were it at its own size, and the room on each side of the pivot.
    const Vec2 at = Vec2(frame.Position());
    const Vec2 below = glm::max(at - low, Vec2(0)) / scale;
    const Vec2 above = glm::max(high - at, Vec2(0)) / scale;
    const Vec2 screen = Screen::Size() / unit;
    const Vec2 where = at / unit;
    const Vec2 roomBelow = glm::max(where - Vec2(margin), Vec2(0));
    const Vec2 roomAbove = glm::max(screen - where - Vec2(margin), Vec2(0));
    const float wanted = Fitting(below, above, roomBelow, roomAbove);
    if (std::abs(wanted - fitted) > 0.001f) {
        fitted = wanted;
        Object()->SetLocalScale(Vec3(fitted, fitted, 1));
    }
}

} // namespace saltmarrow
