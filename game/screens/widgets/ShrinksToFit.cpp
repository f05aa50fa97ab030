/*
 * Rescales a group each late update from its full width and the place of its right edge in the
 * parent. The scale is worked out afresh, not from the last one, so the group grows back when the
 * window widens.
 */
#include "game/screens/widgets/ShrinksToFit.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(ShrinksToFit)

float ShrinksToFit::Fitting(float width, float right, float clearLeft, float least)
{
    if (width <= 0 || right - width >= clearLeft)
        return 1;
    // A width of 400 with its right edge at 500 begins at 100. To keep clear of 200 it gets (500 -
    // 200) / 400 = 0.75, which is 300 wide and begins at 200.
    return std::clamp((right - clearLeft) / width, least, 1.0f);
}

void ShrinksToFit::LateUpdate()
{
    const ObjectRef above = Object()->Parent();
    if (!above || !above->HasRect())
        return;
    RectTransform& rect = Object()->Rect();
    const Rect parent = above->Rect().LocalRect();
    // The right edge, measured from the parent's left, wherever the pivot is.
    const Rect local = rect.LocalRect();
    // With a parent from -500 to 500, an anchor of 1 and a position of -20 this is 480. A pivot on
    // the right edge makes local.Max().x 0, so `right` becomes 980.
    const float anchor = parent.Min().x + parent.Size().x * rect.AnchorMin().x + rect.AnchoredPosition().x;
    const float right = anchor + local.Max().x - parent.Min().x;
    const float scale = Fitting(rect.Size().x, right, clearLeft, least);
    if (Object()->LocalScale().x != scale)
        Object()->SetLocalScale(Vec3(scale, scale, 1));
}

} // namespace saltmarrow
