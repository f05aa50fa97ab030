#pragma once

#include "engine/base/Event.h"
#include "engine/ecs/EntityStore.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/entities/GameMatcher.h"

#include <vector>

namespace saltmarrow {

// Owns all entities of the game.
class GameContext {
public:
    GameContext();

    GameEntity CreateEntity() { return GameEntity(store.Create()); }
    void DestroyAllEntities() { store.DestroyAll(); }
    EntitySnapshot<GameEntity> GetEntities(const Matcher& matcher)
    {
        return EntitySnapshot<GameEntity>(store.Query(matcher));
    }

    // The entity still holds its components.
    Event<GameEntity> OnEntityWillBeDestroyed;

    EntityStore store;
};

// Holds the one game context.
class Contexts {
public:
    // Inline, since every component read begins here.
    static Contexts& sharedInstance()
    {
        static Contexts contexts;
        return contexts;
    }

    std::vector<GameContext*> allContexts() { return {&game}; }
    void Reset();

    GameContext game;
};

// The entities that match now, oldest first. One that is destroyed during the walk stays in the list, disabled.
inline EntitySnapshot<GameEntity> Entities(const Matcher& matcher)
{
    return Contexts::sharedInstance().game.GetEntities(matcher);
}

inline GameEntity CreateEntity()
{
    return Contexts::sharedInstance().game.CreateEntity();
}

} // namespace saltmarrow
