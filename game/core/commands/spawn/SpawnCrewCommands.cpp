/*
 * Creates crew members one at a time, records each first meeting, and then either stands the
 * member in the level or turns it into a collection notice and removes it. The draw command picks
 * an id for each round and passes it to the command system as a crew spawn record of its own.
 */
#include "game/core/commands/spawn/SpawnCrewCommands.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/save/CrewData.h"
#include "game/core/save/PlayerData.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

using namespace Constants;

void SpawnCrewCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const CommandData& record = run.commandData;
    if (record.output.empty())
        return;

    CommandCallback result;
    for (int made = 0; made < record.count; ++made) {
        const GameEntity member = factoryEntity->CreateCrewMember(record.output, record.uniqueId);
        Meet(member);
        const bool isActive = dataProvider->GetCrewData()->IsCrewMemberActive(member.objectId(), member.uniqueId());
        if (isActive || dataProvider->GetPlayerData()->currentLevelId != CAMP_LEVEL_ID) {
            // Only a member on duty is put into the hired idle state. One placed away from the
            // camp without being on duty keeps the state it was created with.
            if (isActive)
                fsmSystem->SetState(member, int(CrewState::IDLE_HIRED), *crewFsmProvider);
            member.SetPosition(run.executePos);
            member.crewMember().movePosition = run.executePos;
            if (record.animate)
                PlayAppearAnimation(member);
            result = {.completed = true, .spawned = member};
        } else {
            Collect(member, run.executePos);
        }
        run.Report(result);
    }
}

// A member counts as known by object id and unique id together. The early return keeps a second
// meeting from adding to either list.
void SpawnCrewCommand::Meet(GameEntity member)
{
    CrewData& crew = *dataProvider->GetCrewData();
    if (crew.HasDiscoveredCrewMember(member.objectId(), member.uniqueId()))
        return;
    crew.discoveredCrewMembers.push_back({member.objectId(), member.uniqueId()});
    auto newCrew = database->Get<std::vector<std::int64_t>>(DB_KEY_NEW_CREW, {});
    newCrew.push_back(member.uniqueId());
    database->Set(DB_KEY_NEW_CREW, std::move(newCrew), true, false);
}

void SpawnCrewCommand::Collect(GameEntity member, Vec3 position)
{
    // The icon is read from the member's component, so the entity has to live until this binding
    // is filled.
    dataBinding->AddData(BindingKeys::kCrewMemberCollected, member.crewMember().data->icon);
    factoryEntity->CreateVFX(DB_KEY_COLLECT_CREW_MEMBER_VFX, position);
    member.Destroy();
}

void SpawnCrewMemberGotchaCommand::ExecuteBodyCommand(const CommandRun& run)
{
    // A count of 3 makes three separate draws, each spawned before the next is made.
    for (int made = 0; made < run.commandData.count; ++made) {
        const std::string memberId = dataProvider->GetCrewMemberFromGotcha(run.commandData.output);
        // Fields not named here keep their defaults, so the outer record's animation flag or
        // payload does not reach the spawned member.
        const CommandData spawn{.id = memberId, .type = COMMAND_SPAWN_CREW, .output = memberId, .count = 1};
        commandSystem->Execute(run.callback, spawn, run.executePos, run.cell, run.trigger);
    }
}

} // namespace saltmarrow
