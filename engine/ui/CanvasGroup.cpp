/*
 * Applies one rectangle both to the branch's drawing and to its pointer test, so the two agree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CanvasGroup)
REGISTER_BEHAVIOUR(Clip)

void Clip::AdjustLook(BranchLook& look) const
{
    ClipToRect(look);
}

bool Clip::LetsPointerIn(Vec2 screenPoint) const
{
    return Covers(screenPoint);
}

} // namespace saltmarrow
