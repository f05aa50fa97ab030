/*
 * Keeps the table by which a handle tells whether its object still lives. A new Tracked object
 * takes a free place and notes its current generation; retiring it raises that generation, so
 * older ids no longer match even when the place is taken again.
 */
#include "engine/base/Handle.h"

#include "engine/base/Error.h"

#include <vector>

namespace saltmarrow {

struct Tracked::SlotTable {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
};

// Never freed, so that objects with static storage can outlive everything else in this file.
Tracked::SlotTable& Tracked::Table()
{
    static SlotTable* table = new SlotTable;
    return *table;
}

Tracked::Tracked()
{
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing may move the vector's storage, so the pointer that Find reads through is set
        // again.
        slots = table.slots.data();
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
