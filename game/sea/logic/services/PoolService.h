// Pools of presenters, one for each class.
//
//     pools.InitPool<CloudIcon>(20, [=] { return cloud.InstantiateInactive(map)->GetComponent<CloudIcon>(); });
//     Handle<CloudIcon> icon = pools.Spawn<CloudIcon>();
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/TypeId.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

class IPoolEntitySpawn {
public:
    virtual ~IPoolEntitySpawn() = default;
    virtual void OnSpawn() = 0;
};

class IPoolEntityDespawn {
public:
    virtual ~IPoolEntityDespawn() = default;
    virtual void OnDespawn() = 0;
};

// Hands out the object that came back last, and grows when none is idle.
class PoolStack {
public:
    using Entity = Handle<Tracked>;

    PoolStack(int initialSize, Entity sampleEntity, Delegate<Entity(Entity)> instantiator);

    Entity Spawn();
    void Despawn(Entity entity);
    void DespawnAll();
    const std::vector<Entity>& Idle() const { return Stack; }

private:
    std::vector<Entity> Stack;
    Delegate<Entity(Entity)> Instatiator;
    Entity SampleEntity;
    std::vector<Entity> SpawnedEntities;
};

// Using the pool of a class that has none throws, and so does making a second one.
class IPoolService {
public:
    virtual ~IPoolService() = default;

    // The first object made is kept as the sample, and is never handed out.
    template <class T>
    void InitPool(int initialSize, Delegate<Handle<T>()> instantiator)
    {
        InitPool<T>(initialSize, instantiator(), [instantiator](Handle<T>) { return instantiator(); });
    }

    template <class T>
    void InitPool(int initialSize, Handle<T> sampleEntity, Delegate<Handle<T>(Handle<T>)> instantiator)
    {
        AddPool(TypeName<T>(), initialSize, sampleEntity,
                [instantiator](PoolStack::Entity sample) { return instantiator(sample.As<T>()); });
    }

    template <class T>
    Handle<T> Spawn()
    {
        return PoolOf(TypeName<T>()).Spawn().template As<T>();
    }

    // Each object must come back only once.
    template <class T>
    void Despawn(Handle<T> entity)
    {
        PoolOf(TypeName<T>()).Despawn(entity);
    }

    template <class T>
    void DespawnAll()
    {
        PoolOf(TypeName<T>()).DespawnAll();
    }

    // Ends the pool. The idle objects go to `clearAction`; those handed out are forgotten.
    template <class T>
    void Clear(Delegate<void(Handle<T>)> clearAction = {})
    {
        const PoolStack pool = TakePool(TypeName<T>());
        for (auto idle = pool.Idle().rbegin(); clearAction && idle != pool.Idle().rend(); ++idle)
            clearAction(idle->As<T>());
    }

protected:
    virtual void AddPool(std::string_view type, int initialSize, PoolStack::Entity sampleEntity,
                         Delegate<PoolStack::Entity(PoolStack::Entity)> instantiator) = 0;
    virtual PoolStack& PoolOf(std::string_view type) = 0;
    virtual PoolStack TakePool(std::string_view type) = 0;
};

class PoolService final : public IPoolService {
private:
    void AddPool(std::string_view type, int initialSize, PoolStack::Entity sampleEntity,
                 Delegate<PoolStack::Entity(PoolStack::Entity)> instantiator) override;
    PoolStack& PoolOf(std::string_view type) override;
    PoolStack TakePool(std::string_view type) override;

    std::unordered_map<std::string_view, PoolStack> pools;
};

} // namespace saltmarrow
