#pragma once

#include "game/crew/fsm/FSMProvider.h"

namespace saltmarrow {

// Makes the states of thieves; a thief starts in state 0.
class ThiefFSMProvider final : public FSMProvider {
public:
    // The one table that all thieves share.
    static FSMTransitions ThiefFSMTransitions();

protected:
    Ptr<IFSM> CreateState(int id) override;
};

} // namespace saltmarrow
