#pragma once

#include "engine/ecs/Systems.h"
#include "game/crew/fsm/FSMProvider.h"

namespace saltmarrow {

// Switches the states of entities, routes events to them, and updates every current state once a frame.
class FSMSystem final : public IExecuteSystem {
public:
    void Execute() override;

    // Each is true when an entity switched. The id of the current state enters it anew.
    bool SetState(GameEntity entity, int stateId, FSMProvider& fsmProvider);
    // The first row for the current state and the event decides.
    bool SendEvent(GameEntity entity, std::string_view worldEvent, FSMProvider& fsmProvider);
    // To every entity with a machine or, without `toAll`, up to the first that switches.
    bool SendEvent(std::string_view worldEvent, FSMProvider& fsmProvider, bool toAll);
};

} // namespace saltmarrow
