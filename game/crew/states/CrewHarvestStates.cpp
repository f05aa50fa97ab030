/*
 * Walks a crew member to a target and then harvests it on a repeating timer. CrewGotoHarvest
 * follows the target until it is reached and sends HARVEST; CrewHarvest counts down and runs the
 * target's command. Both check the target first in each Update and cancel when it is no longer
 * valid.
 */
#include "game/crew/states/CrewHarvestStates.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/components/GridComponents.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/control/CrewControlSystem.h"

namespace saltmarrow {

void CrewGotoHarvest::Update()
{
    CrewMemberComponent& member = Member();
    if (!CrewControlSystem::IsTargetValid(member.target))
        return Send(Constants::STATE_EVENT_CREW_CANCEL);

    // Taken anew on each update, so the member follows a target that moves.
    member.movePosition = member.target.position();
    Mark(harvestTargetVFX, member.data->harvestTargetVFX, member.target);
    if (HasReached(member.movePosition))
        Send(Constants::STATE_EVENT_CREW_HARVEST);
}

void CrewHarvest::OnEnter(IFSM*)
{
    // Halt makes the member's own position the movePosition, so the HasReached test in Update
    // notices when the two part.
    Halt(kHarvestClip);
    currHarvestTime = Member().data->harvestTime;
}

void CrewHarvest::Update()
{
    const CrewMemberComponent& member = Member();
    if (!CrewControlSystem::IsTargetValid(member.target) || !HasReached(member.movePosition))
        return Send(Constants::STATE_EVENT_CREW_CANCEL);

    Mark(harvestVFX, member.data->harvestVFX, member.target);
    currHarvestTime -= GameTimeSystem::unscaledDeltaTime();
    if (currHarvestTime < 0) {
        // Starts a full interval and drops the overshoot: with a harvestTime of 2 and a countdown
        // at -0.1, the next yield is 2 seconds away, not 1.9.
        currHarvestTime = member.data->harvestTime;
        commandSystem->Execute({}, member.target.command().onHarvestCommand, member.target);
    }
}

} // namespace saltmarrow
