/*
 * Gives each collider a numbered slot and files that number under the squares its bounds touch.
 * Moves are only noted, and the next query brings the noted slots up to date, so many moves
 * between two queries cost one filing. FindSlots then gathers the slot numbers that Near and
 * ForEachNear turn into colliders.
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"

namespace saltmarrow {
namespace {

constexpr float kSquareSize = 8;
constexpr double kMaxSquares = 256;

int SquareAt(float coordinate)
{
    // Rounding down puts -3 in square -1 and 17 in square 2, so that the squares beside zero are
    // no larger than others.
    return Clamp(FloorToInt(coordinate / kSquareSize), -1'000'000, 1'000'000);
}

} // namespace

ColliderGrid::Squares ColliderGrid::Squares::Under(const Rect& area)
{
    return {SquareAt(area.x), SquareAt(area.y), SquareAt(area.Max().x), SquareAt(area.Max().y)};
}

bool ColliderGrid::Squares::AreTooMany() const
{
    // The 1.0 makes this a product of doubles, as the widest area would overflow an int. The empty
    // default gives 0 times 0.
    return (right - left + 1.0) * (top - bottom + 1.0) > kMaxSquares;
}

template <class Visit>
void ColliderGrid::Squares::ForEach(Visit visit) const
{
    for (int y = bottom; y <= top; ++y) {
        // Going through 32 unsigned bits keeps a negative y from spilling its sign into the half
        // that holds x.
        for (int x = left; x <= right; ++x)
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y));
    }
}

ColliderGrid& ColliderGrid::Instance()
{
    static ColliderGrid grid;
    return grid;
}

void ColliderGrid::Add(Collider& collider)
{
    if (freeSlots.empty()) {
        freeSlots.push_back(Count(slots));
        slots.emplace_back();
    }
    // The slot freed last is taken first, so slot numbers follow from the order of joining and
    // leaving, not from addresses.
    collider.gridSlot = freeSlots.back();
    freeSlots.pop_back();
    slots[collider.gridSlot].collider = &collider;
    // Leaving raises the version too, so no two joinings share a number.
    slots[collider.gridSlot].joining = ++membershipVersion;
    MarkMoved(collider);
}

void ColliderGrid::Remove(Collider& collider)
{
    // A collider without a slot is left alone, which makes a second removal harmless.
    const int slot = std::exchange(collider.gridSlot, -1);
    if (slot < 0)
        return;
    // The slot must leave its squares before it is freed, or its next owner would be found where
    // this one stood.
    File(slot, {});
    slots[slot].collider = nullptr;
    freeSlots.push_back(slot);
    ++membershipVersion;
}

void ColliderGrid::MarkMoved(Collider& collider)
{
    // The flag keeps a slot from being listed twice. It outlasts a removal: a slot taken again
    // before the next refresh is still in the list, and the refresh reads its new collider.
    if (collider.gridSlot >= 0 && !std::exchange(slots[collider.gridSlot].hasMoved, true))
        moved.push_back(collider.gridSlot);
}

std::vector<ColliderGrid::Placed> ColliderGrid::Near(const Rect& area)
{
    FindSlots(area);
    std::vector<Placed> near;
    near.reserve(found.size());
    for (int slot : found)
        near.push_back(slots[slot]);
    return near;
}

void ColliderGrid::FindSlots(const Rect& area)
{
    Refresh();
    found.assign(oversized.begin(), oversized.end());
    // Beyond 256 squares, going through the slots replaces a lookup for each square.
    if (const Squares squares = Squares::Under(area); squares.AreTooMany()) {
        for (int slot = 0; slot < Count(slots); ++slot) {
            if (slots[slot].collider)
                found.push_back(slot);
        }
    } else {
        squares.ForEach([&](std::uint64_t square) {
            if (const auto filed = bySquare.find(square); filed != bySquare.end())
                found.insert(found.end(), filed->second.begin(), filed->second.end());
        });
    }
    // A collider that touches several squares is found once for each. Sorting brings the repeats
    // together for removal, and makes the order independent of the map's.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

std::vector<Collider*> ColliderGrid::All() const
{
    std::vector<Collider*> all;
    for (const Slot& slot : slots) {
        if (slot.collider)
            all.push_back(slot.collider);
    }
    return all;
}

std::vector<ColliderGrid::Member> ColliderGrid::Members() const
{
    std::vector<Member> members;
    for (const Slot& slot : slots) {
        if (slot.collider)
            members.push_back({slot.collider, slot.joining});
    }
    return members;
}

void ColliderGrid::Refresh()
{
    // The two lists trade places, so that neither gives back its memory.
    refreshing.swap(moved);
    for (int index : refreshing) {
        Slot& slot = slots[index];
        slot.hasMoved = false;
        // The collider may have left after it was marked.
        if (!slot.collider)
            continue;
        slot.footprint = slot.collider->WorldShape();
        slot.bounds = slot.footprint.Bounds();
        File(index, Squares::Under(slot.bounds));
    }
    refreshing.clear();
}

void ColliderGrid::File(int slot, Squares squares)
{
    const Squares before = std::exchange(slots[slot].squares, squares);
    // A move within the same squares changes no list.
    if (before == squares)
        return;
    // The old squares tell which lists hold the slot, by the same test that chose them when it was
    // filed.
    if (before.AreTooMany())
        RemoveFirst(oversized, slot);
    else
        before.ForEach([&](std::uint64_t square) { RemoveFirst(bySquare[square], slot); });
    if (squares.AreTooMany())
        oversized.push_back(slot);
    else
        squares.ForEach([&](std::uint64_t square) { bySquare[square].push_back(slot); });
}

} // namespace saltmarrow
