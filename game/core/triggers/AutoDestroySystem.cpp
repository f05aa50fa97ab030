/*
 * Counts each entity's remaining time down and, once it falls below zero, hands the entity to the
 * command system together with its on-destroy command. The level switch event takes a shorter path
 * that destroys the entities directly, without running that command from here.
 */
#include "game/core/triggers/AutoDestroySystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"

namespace saltmarrow {

void AutoDestroySystem::Initialize()
{
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_SWITCH_SYSTEM);
}

void AutoDestroySystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::AutoDestroy)) {
        // A command run for an earlier entity may have taken this one's component away.
        if (!entity.hasAutoDestroy())
            continue;
        AutoDestroyComponent& life = entity.autoDestroy();
        life.remainingTime -= life.ignoreTimescale ? GameTimeSystem::unscaledDeltaTime() : GameTimeSystem::deltaTime();
        // Exactly 0 still counts as alive; the entity goes in the first frame that takes the value
        // below it.
        if (life.remainingTime >= 0)
            continue;

        commandSystem->DestroyAfter(entity, [&] {
            if (entity.hasCommand())
                commandSystem->Execute({}, entity.command().onDestroyCommand, entity);
        });
    }
}

void AutoDestroySystem::Receive(const std::string&, const std::string&)
{
    for (GameEntity entity : Entities(GameMatcher::AutoDestroy)) {
        if (entity.hasView())
            entity.CancelTween();
        if (entity)
            entity.Destroy();
    }
}

} // namespace saltmarrow
