#pragma once

#include "game/crew/fsm/FSMProvider.h"

namespace saltmarrow {

// Makes the states of crew members, by `CrewState`.
class CrewFSMProvider final : public FSMProvider {
public:
    // The one table that all crew members share.
    static FSMTransitions CrewFSMTransitions();

protected:
    Ptr<IFSM> CreateState(int id) override;
};

} // namespace saltmarrow
