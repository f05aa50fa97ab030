/*
 * Holds the rules by which a thief changes state and makes the state object for an id. Each of the
 * three states can be reached from the other two, by the event that is named after it.
 */
#include "game/islands/thieves/ThiefFSMProvider.h"

#include "game/core/Constants.h"
#include "game/framework/core/LogWrapper.h"
#include "game/islands/thieves/ThiefStates.h"

namespace saltmarrow {

namespace {

// kIdle has to keep the value 0, the state in which a thief starts.
enum ThiefStateId { kIdle, kStealing, kReturning };

} // namespace

FSMTransitions ThiefFSMProvider::ThiefFSMTransitions()
{
    using namespace Constants;
    // Built on the first call. No row leads from a state to itself, so a steal event has no row
    // while the thief is stealing.
    static const FSMTransitions table = MakePtr(std::vector{
        Row(kIdle, STATE_EVENT_THIEF_STEAL, kStealing),
        Row(kReturning, STATE_EVENT_THIEF_STEAL, kStealing),
        Row(kStealing, STATE_EVENT_THIEF_RETURN, kReturning),
        Row(kIdle, STATE_EVENT_THIEF_RETURN, kReturning),
        Row(kReturning, STATE_EVENT_THIEF_IDLE, kIdle),
        Row(kStealing, STATE_EVENT_THIEF_IDLE, kIdle),
    });
    return table;
}

Ptr<IFSM> ThiefFSMProvider::CreateState(int id)
{
    switch (id) {
    case kIdle:
        return Make<ThiefIdle>();
    case kStealing:
        return Make<ThiefStealing>();
    case kReturning:
        return Make<ThiefReturning>();
    }
    // Only an id outside the enum gets this far, and the caller receives a null state.
    LogWrapper::Error("[{0}] Could not find a thief state for the id {1}", "ThiefFSMProvider", id);
    return nullptr;
}

} // namespace saltmarrow
