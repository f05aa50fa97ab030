/*
 * Keeps a container's count between empty and full, refusing a step past either end, and reads an
 * expedition's id through its data.
 */
#include "game/core/components/GridComponents.h"

#include "game/core/design/CrewMemberData.h"

namespace saltmarrow {

bool ObjectContainerComponent::Add()
{
    if (IsFull())
        return false;
    ++currentAmount;
    return true;
}

bool ObjectContainerComponent::Remove()
{
    if (IsEmpty())
        return false;
    --currentAmount;
    return true;
}

const std::string& ExpeditionBuildingComponent::expeditionId() const
{
    return expeditionData->id;
}

} // namespace saltmarrow
