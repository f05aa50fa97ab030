/*
 * Keeps one stack of idle objects for each type name, beside a list of those handed out. Spawn and
 * Despawn move an object between the two and tell it so if it implements the matching interface.
 * AddPool must come before any other use of a type.
 */
#include "game/sea/logic/services/PoolService.h"

#include "engine/base/Lists.h"

namespace saltmarrow {

PoolStack::PoolStack(int initialSize, Entity sampleEntity, Delegate<Entity(Entity)> instantiator)
    : Instatiator(std::move(instantiator)), SampleEntity(sampleEntity)
{
    for (int i = 0; i < initialSize; ++i)
        Stack.push_back(Instatiator(SampleEntity));
}

PoolStack::Entity PoolStack::Spawn()
{
    if (Stack.empty())
        Stack.push_back(Instatiator(SampleEntity));
    const Entity entity = Stack.back();
    Stack.pop_back();
    SpawnedEntities.push_back(entity);
    if (auto* listener = dynamic_cast<IPoolEntitySpawn*>(entity.Get()))
        listener->OnSpawn();
    return entity;
}

void PoolStack::Despawn(Entity entity)
{
    Stack.push_back(entity);
    RemoveFirst(SpawnedEntities, entity);
    if (auto* listener = dynamic_cast<IPoolEntityDespawn*>(entity.Get()))
        listener->OnDespawn();
}

void PoolStack::DespawnAll()
{
    // Despawn edits SpawnedEntities, so the list is swapped out first and the loop walks a
    // detached one.
    for (const Entity& entity : std::exchange(SpawnedEntities, {}))
        Despawn(entity);
}

void PoolService::AddPool(std::string_view type, int initialSize, PoolStack::Entity sampleEntity,
                          Delegate<PoolStack::Entity(PoolStack::Entity)> instantiator)
{
    // The map keeps only a view of the name, whose text must outlive the pool. For a name already
    // present, try_emplace builds no stack.
    if (!pools.try_emplace(type, initialSize, sampleEntity, std::move(instantiator)).second)
        Fail("The pool of type {} was already initialized", type);
}

PoolStack& PoolService::PoolOf(std::string_view type)
{
    const auto found = pools.find(type);
    if (found == pools.end())
        Fail("The pool was not initialized for the type {}", type);
    return found->second;
}

PoolStack PoolService::TakePool(std::string_view type)
{
    // Moved out before the erase, which would destroy it; an unknown type throws here.
    PoolStack pool = std::move(PoolOf(type));
    pools.erase(type);
    return pool;
}

} // namespace saltmarrow
