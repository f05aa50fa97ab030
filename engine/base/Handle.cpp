#include "engine/base/Handle.h"

#include "engine/base/Error.h"

#include <vector>

namespace saltmarrow {
namespace {

struct Slot {
    Tracked* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
};

// Never freed, so that objects with static storage can outlive everything else in this file.
SlotTable& Table()
{
    static SlotTable* table = new SlotTable;
    return *table;
}

} // namespace

Tracked::Tracked()
{
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].object = this;
    trackingId = {index, table.slots[index].generation};
}

Tracked::~Tracked()
{
    Retire();
}

Tracked* Tracked::Find(TrackedId id)
{
    const Slot& slot = Table().slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Tracked::Retire()
{
    if (!IsAlive())
        return;
    SlotTable& table = Table();
    table.slots[trackingId.index] = {nullptr, trackingId.generation + 1};
    table.free.push_back(trackingId.index);
}

void FailStaleHandle(std::string_view typeName)
{
    Fail("The {} is missing or has been destroyed", typeName);
}

} // namespace saltmarrow
