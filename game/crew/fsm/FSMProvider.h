// The states of an entity's state machine, its table and its source of states.
#pragma once

#include "engine/base/Error.h"
#include "engine/di/Container.h"
#include "game/core/Ptr.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

// One visit of one entity to a state; every entry makes a new object. Destroying the entity does not call OnExit.
class IFSM {
public:
    virtual ~IFSM() = default;

    // `previousState` is null for the entity's first state. Raise the entity's own events from Update, not from here.
    virtual void OnEnter(IFSM* previousState) = 0;
    virtual void Update() = 0;
    virtual void OnExit(IFSM* nextState) = 0;

    int id = 0;
    GameEntity entity;
};

struct FSMTransition {
    int currentStateId = 0;
    std::string worldEvent;
    int nextStateId = 0;
};

using FSMTransitions = Ptr<const std::vector<FSMTransition>>;

// Makes the states of one kind of machine.
class FSMProvider {
public:
    virtual ~FSMProvider() = default;

    // A new state with its id set, or none.
    Ptr<IFSM> GetState(int id);

    // Throws when the state is no T.
    template <class T>
    Ptr<T> GetState(int id)
    {
        const Ptr<IFSM> state = GetState(id);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(state.shared());
        if (state && !typed)
            Fail("State {} is no {}", id, TypeName<T>());
        return typed;
    }

protected:
    // For an unknown id it logs an error and gives none.
    virtual Ptr<IFSM> CreateState(int id) = 0;

    template <class State>
    static Ptr<IFSM> Make()
    {
        return std::shared_ptr<IFSM>(Container::Current().Create<State>());
    }

    template <class StateId>
    static FSMTransition Row(StateId current, const char* worldEvent, StateId next)
    {
        return {static_cast<int>(current), worldEvent, static_cast<int>(next)};
    }
};

} // namespace saltmarrow
