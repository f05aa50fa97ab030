/*
 * Keeps a vector of slots in step with the rows of a scrolled list, where a slot may lose its card
 * and still hold its place. GiveUp only empties a slot; CloseGaps later hides and forgets the
 * empty ones.
 */
#include "game/crew/hiring/CrewCardShelf.h"

#include "engine/base/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/crew/hiring/CrewCard.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

void CrewCardShelf::AddCards(const std::vector<PlayerCrewMember>& members, bool active)
{
    for (const PlayerCrewMember& member : members) {
        // AddSlot supplies the card's parent and appends the slot, so slots.back() below is the
        // one just made.
        const ObjectRef card = WidgetParts::AddPooled("prefab_crew_card", AddSlot({}));
        slots.back().card = card->GetComponent<CrewCard>();
        slots.back().card->Setup(active, member.id, member.uniqueId);
    }
}

ObjectRef CrewCardShelf::AddSlot(Handle<CrewCard> card)
{
    const ObjectRef pivot = content.AddRow("prefab_crew_card_pivot");
    // Rows go in front but slots are appended: adding A, B and C shows C, B, A while the vector
    // holds A, B, C.
    pivot->SetAsFirstSibling();
    slots.push_back({pivot, card});
    return pivot;
}

void CrewCardShelf::GiveUp(Handle<CrewCard> card)
{
    if (Slot* slot = FindIf(slots, [card](const Slot& each) { return each.card == card; }))
        slot->card = {};
}

void CrewCardShelf::CloseGaps()
{
    for (const Slot& slot : slots) {
        // Hidden before the erase below, which drops the handle to the row.
        if (!slot.card)
            slot.pivot->SetActive(false);
    }
    std::erase_if(slots, [](const Slot& slot) { return !slot.card; });
}

void CrewCardShelf::Clear()
{
    // The member is emptied before any card is touched, so code that runs during the loop finds no
    // slots.
    for (const Slot& slot : std::exchange(slots, {})) {
        if (slot.card) {
            Tween::Cancel(slot.card->Object());
            slot.card->Object()->SetActive(false);
        }
    }
    content.Clear();
}

} // namespace saltmarrow
