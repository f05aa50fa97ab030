/*
 * Reads the id through thiefData, which must be set first.
 */
#include "game/core/components/CrewComponents.h"

#include "game/core/design/MissionData.h"

namespace saltmarrow {

const std::string& ThiefComponent::GetId() const
{
    return thiefData->id;
}

} // namespace saltmarrow
