/*
 * Renumbers the crew's sprites on each run from their depth, z 2 giving -200 plus the base for
 * grid objects, so the order follows a walking member.
 */
#include "game/crew/control/CrewRendererSystem.h"

#include "game/core/Constants.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"

namespace saltmarrow {

void CrewRendererSystem::Execute()
{
    for (GameEntity member : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember))) {
        const int order = GameUtils::GetBaseSortingOrder(member) + Constants::SORTING_ORDER_GRID_OBJECTS;
        GameUtils::SetSpriteSortingOrder(member, order);
    }
}

} // namespace saltmarrow
