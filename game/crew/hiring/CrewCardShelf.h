#pragma once

#include "game/screens/widgets/ScrolledContent.h"

#include "engine/base/Handle.h"

#include <vector>

namespace saltmarrow {

class CrewCard;
struct PlayerCrewMember;

// One of the crew panel's two lists. Each card stands in a slot, which keeps its place while the card is in flight.
// Whatever is added goes in front.
class CrewCardShelf {
public:
    CrewCardShelf() = default;
    explicit CrewCardShelf(ObjectRef content) : content(content) {}

    void AddCards(const std::vector<PlayerCrewMember>& members, bool active);
    // The card belongs here from now on; moving it into the slot is up to the caller.
    ObjectRef AddSlot(Handle<CrewCard> card);
    // Its slot stays as a gap.
    void GiveUp(Handle<CrewCard> card);
    void CloseGaps();
    void Clear();

private:
    struct Slot {
        ObjectRef pivot;
        Handle<CrewCard> card;
    };

    ScrolledContent content;
    std::vector<Slot> slots;
};

} // namespace saltmarrow
