#include "game/screens/widgets/FitsTheWindow.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(FitsTheWindow)

float FitsTheWindow::Fitting(Vec2 size, Vec2 room)
{
    if (size.x <= 0 || size.y <= 0)
        return 1;
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
}

// Measured on the frame and the parts right under it, which stand out of it, and not on what scrolls inside it. The
// scale is set only when it changes, so that the frame's own animation plays over it.
void FitsTheWindow::LateUpdate()
{
    const SceneObject& frame = *Object();
    if (!frame.HasRect())
        return;
    const Vec2 middle = frame.Rect().WorldRect().Center();
    Vec2 reach = frame.Rect().WorldRect().Size() / 2.0f;
    for (const SceneObject* part : frame.ChildList()) {
        if (!part->ActiveSelf() || !part->HasRect())
            continue;
        const Rect box = part->Rect().WorldRect();
        reach = glm::max(reach, glm::max(glm::abs(box.Min() - middle), glm::abs(box.Max() - middle)));
    }
    const float scale = frame.WorldScale().x;
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    if (scale <= 0 || unit <= 0)
        return;
    // Its size in canvas units, were it at its own size, and the room about the middle where it stands.
    const Vec2 size = reach * 2.0f / scale;
    const Vec2 screen = Screen::Size() / unit;
    const Vec2 at = middle / unit;
    const Vec2 room = 2.0f * glm::max(glm::min(at, screen - at) - Vec2(margin), Vec2(0));
    const float wanted = Fitting(size, room);
    if (std::abs(wanted - fitted) > 0.001f) {
        fitted = wanted;
        Object()->SetLocalScale(Vec3(fitted, fitted, 1));
    }
}

} // namespace saltmarrow
