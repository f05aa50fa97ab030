/*
 * Turns entity events and gestures into events for the crew's state machine. A tap on something to
 * harvest looks for a worker, a tap on a member selects him, and a finished drag or a change on
 * the grid looks for pairs to merge. Jobs and claims are kept in the crew component of each
 * member, and the searches here read them back from there. Awake has to set crewData before the
 * hired members of the level are added. Walking is separate: each Execute moves the members
 * towards their movePosition.
 */
#include "game/crew/control/CrewControlSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/components/GridComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/CrewData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/hiring/CrewHiring.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/crew/states/CrewMemberState.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/DragSystem.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

using namespace Constants;

namespace {

constexpr float kTapFlashSeconds = 0.5f;

// Members without a state machine are left out, because the callers read a state or send an event
// to it.
auto Crew()
{
    return Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember, GameMatcher::FSM));
}

bool HasHarvestCommand(GameEntity object)
{
    return object.hasCommand() && !object.command().onHarvestCommand.empty();
}

} // namespace

void CrewControlSystem::Awake()
{
    crewData = dataProvider->GetCrewData();
}

// Subscribing comes last, so the hired members have been added before an entity event can start a
// merge through Receive.
void CrewControlSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    AddCrewFromIsland();
    SubscribeToEvents();
}

void CrewControlSystem::SubscribeToEvents()
{
    for (const char* eventId : {EVENT_GRID_POSITION_GAME_ENTITY, EVENT_ENTITY_END_DRAG, EVENT_ENTITY_CANCEL_DRAG,
                                EVENT_ENTITY_TAP_UP, EVENT_ENTITY_DOUBLE_TAP})
        EventDispatcherService<GameEntity>::Subscribe(this, eventId);
}

void CrewControlSystem::UnsubscribeFromEvents()
{
    EventDispatcherService<GameEntity>::Unsubscribe(this);
}

// Members who are already hired when they spawn join as their level loads.
void CrewControlSystem::AddCrewFromIsland()
{
    for (GameEntity entity : Crew()) {
        // The loop itself can destroy members through SendAshore, hence the test for an entity
        // that is gone.
        if (!entity || CrewStateOf(entity) != CrewState::IDLE_HIRED)
            continue;
        const PlayerCrewMember member{entity.objectId(), entity.uniqueId()};
        // Already on the list means that he joined earlier, so a new load neither adds nor
        // announces him again.
        if (Contains(crewData->availableCrewMembers, member))
            continue;

        // The available list takes him whether or not there is a berth; the active list takes him
        // only with room on the ship.
        crewData->availableCrewMembers.push_back(member);
        if (crewData->HasRoomOnShip() && !Contains(crewData->activeCrewMembers, member))
            crewData->activeCrewMembers.push_back(member);
        else
            SendAshore(entity);
        TutorialService::Notify(kHireTrigger);
    }
}

// With no berth free, a member who joins leaves the level for the crew list, and the game says so where he stood.
void CrewControlSystem::SendAshore(GameEntity member)
{
    // Position, icon and identity are copied now, because the entity is destroyed before they are
    // used.
    const Vec3 at = member.position();
    const std::string icon = member.crewMember().data->icon;
    const PlayerCrewMember who{member.objectId(), member.uniqueId()};
    // His card goes first, so that the word stands where he stood and not above the card.
    hudService->RemoveHUD(member);
    member.Destroy();
    factoryGUI->DisplayFloatingTextWorldPos("HIRED", at);
    dataBinding->AddData(BindingKeys::kCrewMemberCollected, icon);
    factoryEntity->CreateVFX(DB_KEY_COLLECT_CREW_MEMBER_VFX, at);
    CrewHiring::SayWaitsAshore(who, true);
}

// The entity matters only for taps. After a drag or a grid change the whole crew looks for merges,
// since the new layout may complete a pair for anybody.
void CrewControlSystem::Receive(const std::string& eventId, const GameEntity& value)
{
    if (eventId == EVENT_ENTITY_TAP_UP || eventId == EVENT_ENTITY_DOUBLE_TAP)
        OnTap(value);
    else if (eventId == EVENT_ENTITY_END_DRAG || eventId == EVENT_ENTITY_CANCEL_DRAG ||
             eventId == EVENT_GRID_POSITION_GAME_ENTITY)
        ExecuteCrewAutoMerge();
}

void CrewControlSystem::OnTap(GameEntity tapped)
{
    // Harvesting is tested first, so it works while selection is locked, and an object that offers
    // it is not selected. The flash follows whatever the answer was.
    if (HasHarvestCommand(tapped)) {
        SendToHarvest(tapped);
        GameUtils::Flash2D(tapped, kTapFlashSeconds);
    } else if (tapped.hasCrewMember() && !lockCrewSelection) {
        fsmSystem->SendEvent(tapped, STATE_EVENT_CREW_SELECT, *crewFsmProvider);
    }
}

bool CrewControlSystem::HandleTouchUp(Vec2)
{
    UnselectAll();
    return false;
}

bool CrewControlSystem::HandleDragStart(Vec2)
{
    UnselectAll();
    return false;
}

// The event goes to the whole crew, as this class keeps no note of who is selected. A touch on the
// UI leaves the selection alone.
void CrewControlSystem::UnselectAll()
{
    if (GestureService::IsOnUI() || lockCrewSelection)
        return;
    for (GameEntity member : Crew())
        fsmSystem->SendEvent(member, STATE_EVENT_CREW_UNSELECT, *crewFsmProvider);
}

void CrewControlSystem::SendToHarvest(GameEntity target)
{
    if (const char* message = AssignHarvest(target))
        factoryGUI->DisplayAnswerAt(message, target.position());
}

// One pass over the crew serves both cases. A member who holds this target loses it, which answers
// "CANCEL" if his state machine takes the event; otherwise the first harvester whose state machine
// takes the order gets the job, and null means that there is nothing to say. "WORKERs BUSY" also
// answers for a crew without harvesters.
const char* CrewControlSystem::AssignHarvest(GameEntity target)
{
    if (crewData->activeCrewMembers.empty())
        return "NO WORKER";
    for (GameEntity entity : Crew()) {
        CrewMemberComponent& member = entity.crewMember();
        if (IsTargetValid(member.target) && member.target == target) {
            member.target = {};
            return fsmSystem->SendEvent(entity, STATE_EVENT_CREW_CANCEL, *crewFsmProvider) ? "CANCEL" : nullptr;
        }
        // The event is sent last in the condition, so members who cannot harvest do not receive
        // it. Target and destination are written after it succeeds, so a member who refuses keeps
        // his own.
        if (IsTargetValid(target) && member.data->canHarvest &&
            fsmSystem->SendEvent(entity, STATE_EVENT_CREW_GOTO_HARVEST, *crewFsmProvider)) {
            member.target = target;
            member.movePosition = target.position();
            return nullptr;
        }
    }
    return "WORKERs BUSY";
}

// A target stops counting once it loses its view or its harvest command, even if a member still
// refers to it.
bool CrewControlSystem::IsTargetValid(GameEntity target)
{
    return target.hasView() && HasHarvestCommand(target);
}

void CrewControlSystem::MoveCrew()
{
    for (GameEntity entity : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember))) {
        const CrewMemberComponent& member = entity.crewMember();
        const Vec3 direction = Normalized(member.movePosition - entity.position());
        // A straight step at constant speed: moveSpeed 2 and a frame of 0.05 seconds give 0.1
        // units. Unscaled time keeps the pace independent of the game's time scale.
        entity.SetPosition(entity.position() +
                           direction * member.data->moveSpeed * GameTimeSystem::unscaledDeltaTime());
    }
}

void CrewControlSystem::ExecuteCrewAutoMerge()
{
    for (GameEntity member : Crew())
        ExecuteCrewAutoMerge(member);
}

// Only an active member in the idle hired state looks for a merge. The order of his mergeables is
// their priority, as the first kind with a free pair ends the search.
void CrewControlSystem::ExecuteCrewAutoMerge(GameEntity entity)
{
    if (!entity || !dataProvider->GetCrewData()->IsCrewMemberActive(entity.objectId(), entity.uniqueId()) ||
        CrewStateOf(entity) != CrewState::IDLE_HIRED)
        return;

    // The dragged object is ruled out from the start. The list is shared by all the kinds tried,
    // so pairs found to be claimed stay ruled out.
    std::vector<GameEntity> ignore{dragSystem->Dragged()};
    for (const std::string& objectId : entity.crewMember().data->mergeables) {
        if (dataProvider->CanMerge(objectId) && ClaimPair(entity, objectId, ignore)) {
            // The pair is already in the component when this event is sent.
            fsmSystem->SendEvent(entity, STATE_EVENT_CREW_GOTO_MERGE, *crewFsmProvider);
            return;
        }
    }
}

// Tries pairs until one is unclaimed. With A, B, C and D on the grid and A and B claimed by
// another member, the first round rules out A and B and the second claims C and D. With only C
// left there is no partner and the result is false. Each failed round rules out at least one of
// the two objects, so the search ends.
bool CrewControlSystem::ClaimPair(GameEntity member, const std::string& objectId, std::vector<GameEntity>& ignore)
{
    while (const GameEntity first = sceneSystem->GetEntityWithObjectIdOnGrid(objectId, ignore)) {
        // A copy, so that the first object is kept out of the search for its partner but not out
        // of later rounds.
        std::vector<GameEntity> taken = ignore;
        taken.push_back(first);
        const GameEntity second = sceneSystem->GetEntityWithObjectIdOnGrid(objectId, taken);
        if (!second)
            break;
        const GameEntity other = GetOtherCrewMerging(first, second, member);
        if (!other) {
            member.crewMember().fromMerge = first;
            member.crewMember().toMerge = second;
            return true;
        }
        ignore.insert(ignore.end(), {other.crewMember().toMerge, other.crewMember().fromMerge});
    }
    return false;
}

// The merge fields of the other members are the only record of claims. Sharing a single object is
// enough for a conflict, whichever of the two fields holds it.
GameEntity CrewControlSystem::GetOtherCrewMerging(GameEntity fromMerge, GameEntity toMerge, GameEntity ignore)
{
    if (!fromMerge || !toMerge)
        return {};
    const auto isOneOfThem = [&](GameEntity object) { return object == fromMerge || object == toMerge; };
    for (GameEntity other : Crew()) {
        const CrewMemberComponent& member = other.crewMember();
        if (other != ignore && !member.data->mergeables.empty() &&
            (isOneOfThem(member.toMerge) || isOneOfThem(member.fromMerge)))
            return other;
    }
    return {};
}

} // namespace saltmarrow
