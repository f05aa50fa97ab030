/*
 * Brings crew members onto a level by issuing spawn commands, and picks out those on it who wait
 * to be hired. Lists in the crew data decide who comes by which way: saved members not yet hired
 * stand on the grid, active ones who are not on an expedition appear at the ship, and discovered
 * ones not yet available appear at the tavern. Initialize has to run first, since it fetches the
 * data that these paths read.
 */
#include "game/crew/control/CrewObjectLoaderSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/CrewData.h"
#include "game/core/save/RuntimeLevelData.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/fsm/FSMProvider.h"
#include "game/framework/core/Utils.h"
#include "game/framework/tiled/TILED_MapReader.h"

namespace saltmarrow {

namespace {

// The same command for all ways of spawning. A map names only the object, so its members keep the
// default uniqueId of -1, while saved ones bring their own.
CommandData SpawnRecord(const std::string& objectId, std::int64_t uniqueId = -1)
{
    return {.type = Constants::COMMAND_SPAWN_CREW,
            .output = objectId,
            .count = 1,
            .animate = false,
            .triggerSpawnCommand = false,
            .triggerLevelLoadCommand = true,
            .uniqueId = uniqueId};
}

} // namespace

void CrewObjectLoaderSystem::Initialize()
{
    expeditionProgressionData = dataProvider->GetExpeditionProgressionData();
    crewData = dataProvider->GetCrewData();
    gameConfig = dataProvider->GetGameConfig();
}

void CrewObjectLoaderSystem::SpawnCrewMembersOnGrid(const LevelDetailsData& levelDetails, IntVector2)
{
    const auto record = database->Get<RuntimeLevelData>(Constants::DB_KEY_RUNTIME_LEVEL_PREFIX + levelDetails.id);
    // The map is read only while the level has no record. A record without crew spawns nobody, so
    // members who have left do not come back from the map.
    if (!record) {
        for (const auto& [cell, objectId] : TILED_mapReader->TILED_ReadCrew(database->GetAssetPath(levelDetails.id)))
            commandSystem->Execute({}, SpawnRecord(objectId), PositionOf(cell), GameEntity());
        return;
    }

    // The list is complete before the first spawn, so no command runs while the record is being
    // walked. Duplicates are dropped, and so are members hired since the level was saved.
    std::vector<CrewObjectData> waiting;
    for (const CrewObjectData& saved : record->runtimeCrewObjectData) {
        if (!Contains(waiting, saved) && !crewData->IsCrewMemberAvailable(saved.id, saved.uniqueId))
            waiting.push_back(saved);
    }
    for (const CrewObjectData& saved : waiting)
        commandSystem->Execute({}, SpawnRecord(saved.id, saved.uniqueId), Vec3(saved.postion), GameEntity());
}

void CrewObjectLoaderSystem::SpawnCrewMembersOnShip()
{
    // A copy, so that leaving out those on an expedition does not take them off the active list.
    std::vector<PlayerCrewMember> aboard = crewData->activeCrewMembers;
    std::erase_if(aboard, [this](const PlayerCrewMember& member) {
        return expeditionProgressionData->IsCrewMemberOnExpedition(member.id, member.uniqueId);
    });
    SpawnCrewMembersOnShip(aboard);
}

void CrewObjectLoaderSystem::SpawnCrewMembersOnShip(const std::vector<PlayerCrewMember>& crewMembers)
{
    const GameEntity ship = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_SHIP);
    if (!ship)
        return;
    for (const PlayerCrewMember& member : crewMembers) {
        // The list may come from a caller, so membership of the ship's crew is tested here again.
        if (crewData->IsCrewMemberActive(member.id, member.uniqueId))
            commandSystem->Execute({}, SpawnRecord(member.id, member.uniqueId), ship.position(), GameEntity());
    }
}

void CrewObjectLoaderSystem::SpawnCrewMembersAtTavern()
{
    // Walks a copy, so the loop holds even if a spawn command changes the discovered list.
    for (const PlayerCrewMember& member : std::vector(crewData->discoveredCrewMembers)) {
        if (!crewData->IsCrewMemberAvailable(member.id, member.uniqueId))
            commandSystem->Execute({}, SpawnRecord(member.id, member.uniqueId), GameEntity());
    }
}

void CrewObjectLoaderSystem::RemoveCrewMembersFromLevel(const std::vector<PlayerCrewMember>& crewMembers)
{
    for (GameEntity entity : Entities(GameMatcher::CrewMember)) {
        // Both ids have to match, so another member of the same kind stays on the level.
        if (entity && Contains(crewMembers, PlayerCrewMember{entity.objectId(), entity.uniqueId()})) {
            // Leaving the job puts down what the member carries, and takes the job's marks away.
            CrewFreezer::Freeze(entity);
            entity.Destroy();
        }
    }
}

CrewObjectData CrewObjectLoaderSystem::BuildCrewObjectData(GameEntity entity)
{
    return {entity.objectId(), entity.uniqueId(), entity.position()};
}

// A member without a state machine, or with no state entered yet, does not count as waiting.
bool CrewObjectLoaderSystem::IsWaitingToBeHired(GameEntity member)
{
    const Ptr<IFSM>& state = member.hasFSM() ? member.fSM().currenState : nullptr;
    return state && (state->id == int(CrewState::IDLE_NOT_HIRED) || state->id == int(CrewState::SELECTED_NOT_HIRED));
}

// Islands and zones give an empty list unless they are marked dontPersistAfterVisit; a tavern
// gives one regardless of that mark.
std::vector<PlayerCrewMember> CrewObjectLoaderSystem::CandidatesLeftBehind(const LevelDetailsData& level) const
{
    // An island keeps them, and the tavern has everybody met and not hired stand there again.
    const bool keepsThem = level.isTavern || ((level.isIsland || level.isZone) && !level.dontPersistAfterVisit);
    std::vector<PlayerCrewMember> left;
    if (keepsThem)
        return left;
    for (GameEntity member : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember))) {
        const PlayerCrewMember who{member.objectId(), member.uniqueId()};
        if (IsWaitingToBeHired(member) && !Contains(left, who))
            left.push_back(who);
    }
    return left;
}

CrewObjectData CrewObjectLoaderSystem::BuildCrewObjectData(IntVector2 cell, const std::string& objectId)
{
    const CrewObjectData member{objectId, Utils::GenerateUniqueId(*database), PositionOf(cell)};
    dataProvider->GetCrewMemberDetailsIndexes(member.id, member.uniqueId);
    return member;
}

// Turns a map cell into a place on the slanted ground. With start (0, 0) and spacing (1, 1), cell
// (2, 1) gives x = 2 and y = -1, hence the position (3, 0, 1.5). One column more adds (1, 0, 1),
// one row more adds (1, 0, -0.5).
Vec3 CrewObjectLoaderSystem::PositionOf(IntVector2 mapCell) const
{
    const GridSettings& grid = gameConfig->isoGridSettings;
    const float x = grid.startPos.x + grid.cellSpacing.x * static_cast<float>(mapCell.x);
    const float y = grid.startPos.y - grid.cellSpacing.y * static_cast<float>(mapCell.y);
    return {x - y, 0, x + 0.5f * y};
}

} // namespace saltmarrow
