/*
 * Gives walking states a way to trigger an animation, skipped without a view or animator, and a
 * test of nearness.
 */
#include "game/crew/fsm/WalkerState.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"

namespace saltmarrow {

void WalkerState::Animate(const char* trigger) const
{
    if (!entity.hasView())
        return;
    if (const Handle<Animator> animator = entity.viewObject()->GetComponentInChildren<Animator>())
        animator->SetTrigger(trigger);
}

bool WalkerState::HasReached(Vec3 point) const
{
    // A setting of 0.25 means nearer than 0.5 units.
    return SqrMagnitude(point - entity.position()) < dataProvider->GetGameConfig()->minHarvestDistance;
}

} // namespace saltmarrow
