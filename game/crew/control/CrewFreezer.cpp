/*
 * Passes freezing and unfreezing to the crew's state machine as events, for one member or without
 * naming any; the result for a member depends on the states, not on this code.
 */
#include "game/crew/control/CrewFreezer.h"

#include "game/core/Constants.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/states/CrewFSMProvider.h"

namespace saltmarrow::CrewFreezer {

void Freeze(GameEntity member)
{
    Inject<FSMSystem>()->SendEvent(member, Constants::STATE_EVENT_CREW_FREEZE, *Inject<CrewFSMProvider>());
}

void FreezeAll()
{
    Inject<FSMSystem>()->SendEvent(Constants::STATE_EVENT_CREW_FREEZE, *Inject<CrewFSMProvider>(), true);
}

void UnfreezeAll()
{
    Inject<FSMSystem>()->SendEvent(Constants::STATE_EVENT_CREW_UNFREEZE, *Inject<CrewFSMProvider>(), true);
}

} // namespace saltmarrow::CrewFreezer
