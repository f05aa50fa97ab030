// The broad phase: files the live colliders under the squares of ground they touch, so that a query meets few of them.
#pragma once

#include "engine/physics/GroundShape.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

class Collider;

class ColliderGrid {
public:
    struct Placed {
        Collider* collider = nullptr;
        GroundShape footprint;
    };

    static ColliderGrid& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // It is filed anew before the next query.
    void MarkMoved(Collider& collider);

    // The colliders that may touch the area, each once, in an order that depends only on the game's history.
    std::vector<Placed> Near(const Rect& area);
    // The same, without a list of copies: `visit(collider, footprint, bounds)` for each, in the same order. The visit
    // must not add, remove or move a collider.
    template <class Visit>
    void ForEachNear(const Rect& area, Visit visit);
    std::vector<Collider*> All() const;
    // Changes whenever a collider joins or leaves, and so whenever `All` may list others.
    std::uint64_t MembershipVersion() const { return membershipVersion; }
    struct Member {
        Collider* collider = nullptr;
        // Told at each joining, and never again to another collider or at another joining.
        std::uint64_t joining = 0;
    };
    // The colliders of `All`, in the same order.
    std::vector<Member> Members() const;

private:
    // Both ends are included; the default is empty.
    struct Squares {
        int left = 0, bottom = 0, right = -1, top = -1;

        static Squares Under(const Rect& area);
        bool AreTooMany() const;
        template <class Visit>
        void ForEach(Visit visit) const;
        bool operator==(const Squares&) const = default;
    };
    struct Slot : Placed {
        Rect bounds; // of the footprint
        Squares squares;
        bool hasMoved = false;
        std::uint64_t joining = 0;
    };

    void Refresh();
    // Into `found`, sorted.
    void FindSlots(const Rect& area);
    void File(int slot, Squares squares);

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<int> moved;
    std::vector<int> refreshing;
    std::unordered_map<std::uint64_t, std::vector<int>> bySquare;
    std::vector<int> oversized; // met by every query
    std::vector<int> found;     // kept from query to query for its memory
    std::uint64_t membershipVersion = 0;
};

template <class Visit>
void ColliderGrid::ForEachNear(const Rect& area, Visit visit)
{
    FindSlots(area);
    for (const int index : found) {
        const Slot& slot = slots[index];
        visit(*slot.collider, slot.footprint, slot.bounds);
    }
}

} // namespace saltmarrow
