/*
 * Defines how a crew member moves between states and builds the object that runs each state.
 * CrewMemberState::Send hands an event and this provider to FSMSystem; the rows say which state an
 * event leads to, and CreateState turns a state's id into an object. The four job states all lead
 * back to IDLE_HIRED through CANCEL. A new state needs both its rows in the table and a case in
 * the switch.
 */
#include "game/crew/states/CrewFSMProvider.h"

#include "game/core/Constants.h"
#include "game/core/design/CrewMemberData.h"
#include "game/crew/states/CrewHarvestStates.h"
#include "game/crew/states/CrewIdleStates.h"
#include "game/crew/states/CrewMergeStates.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

FSMTransitions CrewFSMProvider::CrewFSMTransitions()
{
    using enum CrewState;
    using namespace Constants;
    // Built on the first call and shared from then on, so nothing in it may depend on one member.
    // A row reads: state, event, next state. A merge that succeeds runs IDLE_HIRED, GOTO_MERGE,
    // CARRY_MERGE, IDLE_HIRED. Of the job states only the two merge ones accept SELECT. UNFREEZE
    // leads to IDLE_HIRED, and only hired states have a FREEZE row.
    static const FSMTransitions table = MakePtr(std::vector{
        Row(IDLE_NOT_HIRED, STATE_EVENT_CREW_SELECT, SELECTED_NOT_HIRED),
        Row(SELECTED_NOT_HIRED, STATE_EVENT_CREW_UNSELECT, IDLE_NOT_HIRED),
        Row(IDLE_NOT_HIRED, STATE_EVENT_CREW_HIRE, IDLE_HIRED),
        Row(SELECTED_NOT_HIRED, STATE_EVENT_CREW_HIRE, IDLE_HIRED),
        Row(IDLE_HIRED, STATE_EVENT_CREW_GOTO_HARVEST, GOTO_HARVEST),
        Row(GOTO_HARVEST, STATE_EVENT_CREW_HARVEST, HARVEST),
        Row(IDLE_HIRED, STATE_EVENT_CREW_SELECT, SELECTED_HIRED),
        Row(SELECTED_HIRED, STATE_EVENT_CREW_UNSELECT, IDLE_HIRED),
        Row(GOTO_HARVEST, STATE_EVENT_CREW_CANCEL, IDLE_HIRED),
        Row(HARVEST, STATE_EVENT_CREW_CANCEL, IDLE_HIRED),
        Row(IDLE_HIRED, STATE_EVENT_CREW_GOTO_MERGE, GOTO_MERGE),
        Row(GOTO_MERGE, STATE_EVENT_CREW_CARRY_MERGE, CARRY_MERGE),
        Row(GOTO_MERGE, STATE_EVENT_CREW_CANCEL, IDLE_HIRED),
        Row(CARRY_MERGE, STATE_EVENT_CREW_CANCEL, IDLE_HIRED),
        Row(GOTO_MERGE, STATE_EVENT_CREW_SELECT, SELECTED_HIRED),
        Row(CARRY_MERGE, STATE_EVENT_CREW_SELECT, SELECTED_HIRED),
        Row(CARRY_MERGE, STATE_EVENT_CREW_MERGE, IDLE_HIRED),
        Row(IDLE_HIRED, STATE_EVENT_CREW_FREEZE, FREEZE),
        Row(GOTO_MERGE, STATE_EVENT_CREW_FREEZE, FREEZE),
        Row(GOTO_HARVEST, STATE_EVENT_CREW_FREEZE, FREEZE),
        Row(HARVEST, STATE_EVENT_CREW_FREEZE, FREEZE),
        Row(CARRY_MERGE, STATE_EVENT_CREW_FREEZE, FREEZE),
        Row(FREEZE, STATE_EVENT_CREW_UNFREEZE, IDLE_HIRED),
    });
    return table;
}

// Gives a new object on each call, because states keep data of their own, such as a harvest
// countdown or the strolling flags, that must start from its initial values.
Ptr<IFSM> CrewFSMProvider::CreateState(int id)
{
    // Without a default label the compiler can warn about an enumerator that has no case.
    switch (static_cast<CrewState>(id)) {
    case CrewState::IDLE_NOT_HIRED:
        return Make<CrewNotHired>();
    case CrewState::SELECTED_NOT_HIRED:
        return Make<CrewSelectedNotHired>();
    case CrewState::IDLE_HIRED:
        return Make<CrewHired>();
    case CrewState::SELECTED_HIRED:
        return Make<CrewSelectedHired>();
    case CrewState::GOTO_HARVEST:
        return Make<CrewGotoHarvest>();
    case CrewState::HARVEST:
        return Make<CrewHarvest>();
    case CrewState::GOTO_MERGE:
        return Make<CrewGotoMerge>();
    case CrewState::CARRY_MERGE:
        return Make<CrewCarryMerge>();
    case CrewState::FREEZE:
        return Make<CrewFreeze>();
    }
    // Reached for an id outside the cases above; the caller then gets null.
    LogWrapper::Error("[{0}] Could not find a crew state for the id {1}", "CrewFSMProvider", id);
    return nullptr;
}

} // namespace saltmarrow
