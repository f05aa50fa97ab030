/*
 * Gives a view its HUD pivot on waking and finds named pivots by a linear search, in which the
 * first of two equal ids wins.
 */
#include "game/core/components/ViewEngineComponent.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ViewEngineComponent)

void ViewEngineComponent::Awake()
{
    if (!HUDpivot)
        HUDpivot = Object();
}

ObjectRef ViewEngineComponent::GetPivot(std::string_view id) const
{
    for (const TransformMap& entry : trMap)
        if (entry.id == id)
            return entry.pivot;
    return {};
}

} // namespace saltmarrow
