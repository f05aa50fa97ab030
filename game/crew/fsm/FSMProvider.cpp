/*
 * Stamps the requested id on whatever CreateState makes, passing null through.
 */
#include "game/crew/fsm/FSMProvider.h"

namespace saltmarrow {

Ptr<IFSM> FSMProvider::GetState(int id)
{
    const Ptr<IFSM> state = CreateState(id);
    if (state)
        state->id = id;
    return state;
}

} // namespace saltmarrow
