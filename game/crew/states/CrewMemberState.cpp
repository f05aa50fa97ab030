/*
 * Gives the crew states their shared tools: sending events, stopping, dropping a merge pair and
 * keeping marker effects on objects. The states call Mark on each update and Unmark on leaving.
 */
#include "game/crew/states/CrewMemberState.h"

#include "game/core/components/CrewComponents.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/framework/factory/FactoryEntity.h"

namespace saltmarrow {

// The states' Update methods make this their last step, so none of their code runs after a
// transition.
void CrewMemberState::Send(std::string_view worldEvent) const
{
    fsmSystem->SendEvent(entity, worldEvent, *crewFsmProvider);
}

void CrewMemberState::Halt(const char* clip) const
{
    // With its own position as the goal, the member has nowhere left to walk.
    Member().movePosition = entity.position();
    Animate(clip);
}

void CrewMemberState::ForgetPair() const
{
    Member().fromMerge = Member().toMerge = {};
}

void CrewMemberState::Mark(GameEntity& effect, const std::string& vfxId, GameEntity object) const
{
    if (!effect)
        effect = factoryEntity->CreateVFX(vfxId, object.position());
    // An effect without a view yet is placed by a later call.
    if (effect.hasView())
        effect.SetPosition(object.position());
}

void CrewMemberState::Unmark(GameEntity effect)
{
    if (effect)
        effect.Destroy();
}

// The member must have a state machine with a current state.
CrewState CrewStateOf(GameEntity member)
{
    return static_cast<CrewState>(member.fSM().currenState->id);
}

} // namespace saltmarrow
