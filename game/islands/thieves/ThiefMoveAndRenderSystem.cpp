/*
 * Applies what the thief states decide: they set targetPosition and moveSpeed, and this system
 * takes the step and carries the collected items along. It does not judge arrival, which the
 * states test for themselves.
 */
#include "game/islands/thieves/ThiefMoveAndRenderSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"

namespace saltmarrow {

namespace {

constexpr Vec3 kStackStep{0, 0, 0.15f};

} // namespace

void ThiefMoveAndRenderSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::Thief))) {
        const ThiefComponent& thief = entity.thief();
        const Vec3 direction = Normalized(thief.targetPosition - entity.position());
        // The direction has length 1, so the distance to the target does not affect the step: a
        // speed of 2 over 0.05 seconds moves the thief 0.1.
        entity.SetPosition(entity.position() + direction * thief.moveSpeed * GameTimeSystem::unscaledDeltaTime());

        const int order = GameUtils::GetBaseSortingOrder(entity) + Constants::SORTING_ORDER_GRID_OBJECTS;
        GameUtils::SetSpriteSortingOrder(entity, order);
        for (int place = 0; place < Count(thief.collectedItems); ++place) {
            // An item without a view still counts as a place, so those after it do not move down.
            // The third item, at place 2, is offset by 0.3 in z and drawn at order + 3.
            if (const GameEntity item = thief.collectedItems[place]; item.hasView()) {
                item.SetPosition(entity.position() + kStackStep * static_cast<float>(place));
                GameUtils::SetSpriteSortingOrder(item, order + 1 + place);
            }
        }
    }
}

} // namespace saltmarrow
