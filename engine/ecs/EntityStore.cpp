/*
 * Keeps entities as records with a generation and a 64-bit mask of their slots, and keeps
 * component pointers in one column per slot, at the entity's index. Put, Remove and SetFlag keep
 * the mask in step with the columns, and a change of mask drops just the cached query answers it
 * affects. A component that leaves its column waits in removedThisFrame until EndFrame moves it to
 * spare, where TakeSpare finds it for reuse. Ids of destroyed entities also stay in the creation
 * order until EndFrame.
 */
#include "engine/ecs/EntityStore.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

#include <memory>
#include <utility>

namespace saltmarrow {
namespace {

// The one is 64 bits wide because slots run up to 63; shifting a plain int that far would be
// undefined.
constexpr std::uint64_t Bit(int slot)
{
    return std::uint64_t{1} << slot;
}

// Allocated once and never freed, so a store with static lifetime can still take itself off the
// list while the program shuts down.
std::vector<EntityStore*>& Stores()
{
    static auto* stores = new std::vector<EntityStore*>;
    return *stores;
}

} // namespace

struct EntityStore::Storage {
    struct Record {
        // Starts at 1, so the default EntityId, with generation 0, matches no record.
        std::uint32_t generation = 1;
        bool isAlive = false;
        bool isBeingDestroyed = false;
        std::uint64_t slots = 0;
    };
    struct Slot {
        std::string name;
        std::vector<void*> removedThisFrame;
        std::vector<void*> spare;
        // Set by Put. It stays null in a slot that has never held a component, whose lists are
        // then empty too.
        void (*destroy)(void*) = nullptr;
    };
    struct Answer {
        Matcher matcher;
        // Null when it has to be worked out again.
        std::shared_ptr<const std::vector<EntityId>> entities;
    };

    // The generation tells an old id from a new one at the same index: after {5, 1} is destroyed,
    // record 5 has generation 2, so {5, 1} finds nothing even once the index is in use again.
    const Record* Find(EntityId entity) const
    {
        if (entity.index >= records.size())
            return nullptr;
        const Record& record = records[entity.index];
        return record.isAlive && record.generation == entity.generation ? &record : nullptr;
    }

    Record& Require(EntityId entity, std::string_view purpose)
    {
        if (!Find(entity))
            Fail("The entity is missing or has been destroyed ({})", purpose);
        return records[entity.index];
    }

    // Drops an answer only if the entity starts or stops matching. For a matcher with all = 0b01,
    // going from 0b01 to 0b11 keeps the answer, while going to 0b10 drops it.
    void SetSlots(Record& record, std::uint64_t value)
    {
        for (Answer& answer : answers) {
            if (answer.matcher.Matches(record.slots) != answer.matcher.Matches(value))
                answer.entities = nullptr;
        }
        record.slots = value;
    }

    // For an entity that appears or disappears. Its mask does not change then, so SetSlots would
    // see no difference.
    void ForgetAnswersWith(const Record& record)
    {
        for (Answer& answer : answers) {
            if (answer.matcher.Matches(record.slots))
                answer.entities = nullptr;
        }
    }

    // Leaves the mask alone; callers update it afterwards. Clearing the holding makes Held return
    // null at once, while the component itself lives on in the list. A place that is empty or
    // beyond the column is skipped.
    static void Release(Slot& slot, std::vector<Holding>& column, EntityId entity)
    {
        if (entity.index < column.size() && column[entity.index].component)
            slot.removedThisFrame.push_back(std::exchange(column[entity.index], {}).component);
    }

    // In blocks that never move, so that a record stays put while a notification creates entities.
    class Records {
    public:
        std::size_t size() const { return count; }
        // Index 1030 is in block 1 at position 6. Growing moves only the pointers to the blocks,
        // never the records.
        Record& operator[](std::size_t index) { return blocks[index / kBlockSize][index % kBlockSize]; }
        const Record& operator[](std::size_t index) const { return blocks[index / kBlockSize][index % kBlockSize]; }
        void emplace_back()
        {
            if (count % kBlockSize == 0)
                blocks.push_back(std::make_unique<Record[]>(kBlockSize));
            ++count;
        }

    private:
        static constexpr std::size_t kBlockSize = 1024;
        std::vector<std::unique_ptr<Record[]>> blocks;
        std::size_t count = 0;
    };
    Records records;
    std::vector<std::uint32_t> freeIndices;
    // Oldest first; destroyed entities are taken out at the end of the frame.
    std::vector<EntityId> order;
    std::size_t aliveCount = 0;
    std::vector<Slot> slots;
    std::vector<Answer> answers;
};

EntityStore::EntityStore(std::span<const std::string_view> slotNames) : storage(std::make_unique<Storage>())
{
    // Compares the unsigned size with the int limit by value, without a sign conversion.
    if (std::cmp_greater(slotNames.size(), kMaxSlots))
        Fail("An entity store has at most {} slots, not {}", kMaxSlots, slotNames.size());
    for (std::string_view name : slotNames)
        storage->slots.push_back({std::string(name)});
    Stores().push_back(this);
}

EntityStore::~EntityStore()
{
    RemoveFirst(Stores(), this);
    // Each component is in exactly one place, a column or one of the slot's two lists, so each is
    // deleted once. No notification is raised for entities still alive.
    for (std::size_t i = 0; i < storage->slots.size(); ++i) {
        Storage::Slot& slot = storage->slots[i];
        for (const Holding& holding : columns[i]) {
            if (holding.component)
                slot.destroy(holding.component);
        }
        for (const auto* list : {&slot.removedThisFrame, &slot.spare})
            std::for_each(list->begin(), list->end(), slot.destroy);
    }
}

EntityId EntityStore::Create()
{
    // A fresh index takes the same path as a freed one: it is pushed here and popped just below.
    // The index freed last is reused first.
    if (storage->freeIndices.empty()) {
        storage->freeIndices.push_back(static_cast<std::uint32_t>(storage->records.size()));
        storage->records.emplace_back();
    }
    const std::uint32_t index = storage->freeIndices.back();
    storage->freeIndices.pop_back();

    Storage::Record& record = storage->records[index];
    record.isAlive = true;
    // A new entity has an empty mask, which still matches queries that only exclude slots.
    storage->ForgetAnswersWith(record);
    ++storage->aliveCount;
    return storage->order.emplace_back(EntityId{index, record.generation});
}

void EntityStore::Destroy(EntityId entity)
{
    Storage::Record& record = storage->Require(entity, "destroying it");
    // A second call from inside the notification stops here and leaves the work to the outer call.
    if (std::exchange(record.isBeingDestroyed, true))
        return;
    Guard("Destroying an entity", [&] { willBeDestroyed.Invoke(entity); });

    // The mask is read after the notification, so components that a handler has just added are
    // released as well.
    for (std::size_t slot = 0; slot < storage->slots.size(); ++slot) {
        if (record.slots & Bit(static_cast<int>(slot)))
            Storage::Release(storage->slots[slot], columns[slot], entity);
    }
    // Needs the old mask, so it comes before the record is reset.
    storage->ForgetAnswersWith(record);
    // Everything else returns to its default, including isAlive and isBeingDestroyed, and the
    // higher generation makes existing ids stale.
    record = {record.generation + 1};
    storage->freeIndices.push_back(entity.index);
    --storage->aliveCount;
}

void EntityStore::DestroyAll()
{
    // Goes by index and rereads the size each time, because handlers may append to the list during
    // the loop.
    for (std::size_t i = 0; i < storage->order.size(); ++i) {
        if (IsAlive(storage->order[i]))
            Destroy(storage->order[i]);
    }
}

bool EntityStore::IsAlive(EntityId entity) const
{
    return storage->Find(entity) != nullptr;
}

bool EntityStore::IsBeingDestroyed(EntityId entity) const
{
    const Storage::Record* record = storage->Find(entity);
    return record && record->isBeingDestroyed;
}

std::size_t EntityStore::Count() const
{
    return storage->aliveCount;
}

bool EntityStore::HasFlag(EntityId entity, int slot) const
{
    const Storage::Record* record = storage->Find(entity);
    return record && (record->slots & Bit(slot));
}

void* EntityStore::Component(EntityId entity, int slot) const
{
    // The usual case, an entity that holds the component, has been handled inline: this is what is left.
    const Storage::Slot& column = storage->slots.at(slot);
    if (!(storage->Require(entity, column.name).slots & Bit(slot)))
        Fail("The entity has no {} component", column.name);
    return columns.at(slot).at(entity.index).component;
}

// A destroyed entity passes this check, since Has is false for it; TakeSpare then throws.
void EntityStore::RequireFree(EntityId entity, int slot) const
{
    if (Has(entity, slot))
        Fail("The entity has a {} component already", storage->slots[slot].name);
}

void* EntityStore::TakeSpare(EntityId entity, int slot)
{
    Storage::Slot& column = storage->slots.at(slot);
    storage->Require(entity, column.name);
    if (column.spare.empty())
        return nullptr;
    void* component = column.spare.back();
    column.spare.pop_back();
    return component;
}

// Relies on TakeSpare having checked the entity. The old component is released before its place is
// overwritten, and the column grows to cover every record without ever shrinking. When a component
// is replaced its bit is set already, so SetFlag returns early and cached answers survive.
void EntityStore::Put(EntityId entity, int slot, void* component, void (*destroy)(void*))
{
    Storage::Slot& column = storage->slots[slot];
    column.destroy = destroy;
    std::vector<Holding>& held = columns[slot];
    Storage::Release(column, held, entity);
    held.resize(std::max(held.size(), storage->records.size()));
    held[entity.index] = {component, entity.generation};
    SetFlag(entity, slot, true);
}

void EntityStore::Remove(EntityId entity, int slot)
{
    if (!Held(entity, slot))
        Component(entity, slot); // throws unless the slot is a flag that is set
    Storage::Release(storage->slots[slot], columns[slot], entity);
    SetFlag(entity, slot, false);
}

void EntityStore::SetFlag(EntityId entity, int slot, bool value)
{
    if (!IsAlive(entity) || HasFlag(entity, slot) == value)
        return;
    Storage::Record& record = storage->records[entity.index];
    // The value is known to differ here, so flipping the bit sets it as asked: 0b101 with slot 1
    // becomes 0b111.
    storage->SetSlots(record, record.slots ^ Bit(slot));
}

std::shared_ptr<const std::vector<EntityId>> EntityStore::Query(const Matcher& matcher)
{
    Storage::Answer* answer = FindIf(storage->answers, [&](const auto& each) { return each.matcher == matcher; });
    if (!answer)
        answer = &storage->answers.emplace_back(Storage::Answer{matcher});
    if (!answer->entities) {
        // Builds a new list instead of refilling the old one, which callers may still be holding.
        auto entities = std::make_shared<std::vector<EntityId>>();
        for (EntityId entity : storage->order) {
            if (const Storage::Record* record = storage->Find(entity); record && matcher.Matches(record->slots))
                entities->push_back(entity);
        }
        answer->entities = std::move(entities);
    }
    return answer->entities;
}

std::string EntityStore::Describe(const Matcher& matcher) const
{
    std::vector<std::string> clauses;
    for (const auto& [word, mask] :
         {std::pair{"AllOf", matcher.all}, {"AnyOf", matcher.any}, {"NoneOf", matcher.none}}) {
        std::vector<std::string> names;
        // Qualified because the plain name would find the member function Count here.
        for (int slot = 0; slot < saltmarrow::Count(storage->slots); ++slot) {
            if (mask & Bit(slot))
                names.push_back(storage->slots[slot].name);
        }
        if (!names.empty())
            clauses.push_back(fmt::format("{}({})", word, Join(names, ", ")));
    }
    return Join(clauses, ".");
}

void EntityStore::EndFrame()
{
    for (EntityStore* store : Stores()) {
        Storage& storage = *store->storage;
        // The order holds every living entity once, so equal sizes mean there is nothing to take
        // out. With 5 ids and 4 alive, one is erased and the rest keep their order.
        if (storage.order.size() != storage.aliveCount)
            std::erase_if(storage.order, [&](EntityId entity) { return !storage.Find(entity); });
        for (Storage::Slot& slot : storage.slots) {
            slot.spare.insert(slot.spare.end(), slot.removedThisFrame.begin(), slot.removedThisFrame.end());
            slot.removedThisFrame.clear();
        }
    }
}

} // namespace saltmarrow
