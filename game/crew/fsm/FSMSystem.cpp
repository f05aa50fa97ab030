/*
 * Moves entities from state to state. SendEvent looks up a row in the entity's own transition
 * table and hands its target to SetState, which makes the new state, runs OnExit on the old one
 * and OnEnter on the new one, and only then stores it. Those callbacks may destroy the entity, so
 * the machine is looked for again after each of them.
 */
#include "game/crew/fsm/FSMSystem.h"

#include "engine/base/Lists.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

namespace {

// A copy, which keeps the state alive through a call that replaces it.
Ptr<IFSM> StateOf(GameEntity entity)
{
    return entity.hasFSM() ? entity.fSM().currenState : nullptr;
}

std::string NameOf(const IFSM* state)
{
    return state ? ClassName(typeid(*state)) : "none";
}

} // namespace

void FSMSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::FSM)) {
        if (const Ptr<IFSM> state = StateOf(entity))
            Guard("An entity's state", [&] { state->Update(); });
    }
}

bool FSMSystem::SetState(GameEntity entity, int stateId, FSMProvider& fsmProvider)
{
    if (!entity.hasFSM())
        return false;
    const Ptr<IFSM> next = fsmProvider.GetState(stateId);
    const Ptr<IFSM> previous = StateOf(entity);
    // A freshly made state differs from the current object even when the id is the same, so
    // entering a state anew passes this test.
    if (!next || next == previous)
        return false;

    // Either call may destroy the entity.
    if (previous)
        previous->OnExit(next.get());
    if (!entity.hasFSM())
        return false;
    next->entity = entity;
    next->OnEnter(previous.get());
    // OnEnter has run, so this counts as a switch although no machine is left to store the state
    // in.
    if (!entity.hasFSM())
        return true;
    // During OnEnter the entity still holds the previous state. A switch made from inside OnEnter
    // would be overwritten here.
    entity.fSM().currenState = next;
    LogWrapper::DebugLog("[{0}] Successfully change state from {1} to {2} for {3}", "FSMSystem", NameOf(previous.get()),
                         NameOf(next.get()), entity.hasObjectIdentity() ? entity.objectId() : "");
    return true;
}

bool FSMSystem::SendEvent(GameEntity entity, std::string_view worldEvent, FSMProvider& fsmProvider)
{
    const Ptr<IFSM> state = StateOf(entity);
    if (!state || !entity.fSM().transitions)
        return false;
    const FSMTransition* row = FindIf(*entity.fSM().transitions, [&](const FSMTransition& each) {
        return each.currentStateId == state->id && each.worldEvent == worldEvent;
    });
    return row && SetState(entity, row->nextStateId, fsmProvider);
}

bool FSMSystem::SendEvent(std::string_view worldEvent, FSMProvider& fsmProvider, bool toAll)
{
    bool switched = false;
    for (GameEntity entity : Entities(GameMatcher::FSM)) {
        switched |= SendEvent(entity, worldEvent, fsmProvider);
        // An entity without a fitting row does not use up the event: if only the second and third
        // have one, the second switches and the third is not asked.
        if (switched && !toAll)
            break;
    }
    return switched;
}

} // namespace saltmarrow
