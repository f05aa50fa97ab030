/*
 * Moves each follower to the position of what it follows, every time Execute runs. When a
 * destruction event names the followed entity, Receive swaps the follow component for a timed
 * self-destruction. Initialize must run first, since it subscribes to that event.
 */
#include "game/framework/effects/EntityFollowSystem.h"

#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"

namespace saltmarrow {

namespace {

auto Followers()
{
    return Entities(
        GameMatcher::AllOf(GameMatcher::EntityFollow, GameMatcher::View).NoneOf(GameMatcher::DestroyZoneEntity));
}

} // namespace

void EntityFollowSystem::Initialize()
{
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_DESTRUCTION);
}

void EntityFollowSystem::Execute()
{
    for (GameEntity follower : Followers()) {
        // While the followed entity has no view, the follower stays where it is.
        if (const GameEntity followed = follower.entityFollow().follow; followed.hasView())
            follower.SetPosition(followed.position());
    }
}

void EntityFollowSystem::Receive(const std::string&, const GameEntity& destroyed)
{
    // An empty entity would otherwise match followers whose `follow` is empty.
    if (destroyed == GameEntity())
        return;
    for (GameEntity follower : Followers()) {
        if (follower.entityFollow().follow != destroyed)
            continue;
        // The delay is read from the follow component, so that is removed only afterwards.
        follower.AddAutoDestroy({.remainingTime = follower.entityFollow().disableDelay});
        follower.RemoveEntityFollow();
    }
}

} // namespace saltmarrow
