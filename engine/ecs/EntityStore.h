// Entities as versioned ids with numbered component slots, and the queries over them.
#pragma once

#include "engine/base/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace saltmarrow {

// The default id is no entity. The id of a destroyed entity never becomes that of another.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

// Selects entities by the slots they hold; each mask has a bit for each slot.
struct Matcher {
    std::uint64_t all = 0;
    std::uint64_t any = 0;
    std::uint64_t none = 0;

    static constexpr Matcher Of(int slot) { return {std::uint64_t{1} << slot}; }
    template <class... Matchers>
    static constexpr Matcher AllOf(Matchers... matchers)
    {
        return {(matchers.all | ...)};
    }
    template <class... Matchers>
    static constexpr Matcher AnyOf(Matchers... matchers)
    {
        return {0, (matchers.all | ...)};
    }
    template <class... Matchers>
    constexpr Matcher NoneOf(Matchers... matchers) const
    {
        return {all, any, none | (matchers.all | ...)};
    }

    constexpr bool Matches(std::uint64_t slots) const
    {
        return (slots & all) == all && (any == 0 || (slots & any) != 0) && (slots & none) == 0;
    }
    bool operator==(const Matcher&) const = default;
};

// The entities that matched when it was taken, oldest first, each as an `Entity` made from its id.
template <class Entity>
class EntitySnapshot {
public:
    struct iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = Entity;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entity;

        const EntityId* position = nullptr;

        Entity operator*() const { return Entity(*position); }
        iterator& operator++() { return ++position, *this; }
        iterator operator++(int) { return {position++}; }
        bool operator==(const iterator&) const = default;
    };

    explicit EntitySnapshot(std::shared_ptr<const std::vector<EntityId>> ids) : ids(std::move(ids)) {}

    iterator begin() const { return {ids->data()}; }
    iterator end() const { return {ids->data() + ids->size()}; }
    std::size_t size() const { return ids->size(); }
    bool empty() const { return ids->empty(); }
    Entity operator[](std::size_t index) const { return Entity(ids->at(index)); }
    std::vector<Entity> ToList() const { return {begin(), end()}; }
    // True while the store has not changed its answer since this one was taken.
    bool IsSameAs(const EntitySnapshot& other) const { return ids == other.ids; }

private:
    std::shared_ptr<const std::vector<EntityId>> ids;
};

// A removed or replaced component, or one of a destroyed entity, keeps its address and value until the end of the
// frame, and only then returns to its slot's pool. Misuse throws. Each slot holds one type, or is a flag.
class EntityStore {
public:
    static constexpr int kMaxSlots = 64;

    explicit EntityStore(std::span<const std::string_view> slotNames);
    ~EntityStore();

    EntityId Create();
    // Raises `willBeDestroyed` first. Destroying the entity again from there does nothing.
    void Destroy(EntityId entity);
    // Also destroys the entities that the notifications create.
    void DestroyAll();
    bool IsAlive(EntityId entity) const;
    bool IsBeingDestroyed(EntityId entity) const;
    std::size_t Count() const;

    // False for a destroyed entity.
    bool Has(EntityId entity, int slot) const { return Held(entity, slot) || HasFlag(entity, slot); }
    template <class T>
    T& Get(EntityId entity, int slot) const
    {
        void* component = Held(entity, slot);
        return *static_cast<T*>(component ? component : Component(entity, slot));
    }
    template <class T>
    T& Add(EntityId entity, int slot, T value)
    {
        RequireFree(entity, slot);
        return Replace(entity, slot, std::move(value));
    }
    // Adds the component when the entity has none.
    template <class T>
    T& Replace(EntityId entity, int slot, T value)
    {
        T* component = static_cast<T*>(TakeSpare(entity, slot));
        if (component)
            *component = std::move(value);
        else
            component = new T(std::move(value));
        Put(entity, slot, component, [](void* instance) { delete static_cast<T*>(instance); });
        return *component;
    }
    void Remove(EntityId entity, int slot);
    // Does nothing when the flag has that value already, or the entity is destroyed.
    void SetFlag(EntityId entity, int slot, bool value);

    // The same list is handed out until the answer changes.
    std::shared_ptr<const std::vector<EntityId>> Query(const Matcher& matcher);
    // Such as "AllOf(View, Cell).NoneOf(Fish)".
    std::string Describe(const Matcher& matcher) const;

    // The entity still holds its components.
    Event<EntityId> willBeDestroyed;

    // For the frame loop: returns the frame's removed components to the pools of every store.
    static void EndFrame();

private:
    struct Storage;
    struct Holding {
        void* component = nullptr;
        // Of the entity that holds the component.
        std::uint32_t generation = 0;
    };

    // The component, when the entity is alive and holds one in the slot; otherwise null. Component reads are
    // so frequent that this check, which needs no record, is made inline.
    void* Held(EntityId entity, int slot) const
    {
        if (slot < 0 || slot >= kMaxSlots)
            return nullptr;
        const std::vector<Holding>& column = columns[slot];
        if (entity.index >= column.size())
            return nullptr;
        const Holding& holding = column[entity.index];
        return holding.generation == entity.generation ? holding.component : nullptr;
    }
    // What the entity's record says of the slot, a flag or a component.
    bool HasFlag(EntityId entity, int slot) const;
    void* Component(EntityId entity, int slot) const;
    void RequireFree(EntityId entity, int slot) const;
    void* TakeSpare(EntityId entity, int slot);
    void Put(EntityId entity, int slot, void* component, void (*destroy)(void*));

    std::unique_ptr<Storage> storage;
    // By slot and then by entity index. A component is only here while its entity is alive and holds it.
    std::array<std::vector<Holding>, kMaxSlots> columns;
};

} // namespace saltmarrow
