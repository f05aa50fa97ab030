/*
 * Carries one object to its twin and merges the two. CrewGotoMerge walks to the first object and
 * lifts it off the grid; CrewCarryMerge takes it to the second and calls MergeSystem. Each update
 * first checks that the pair is still valid and cancels otherwise. The pair lives in the crew
 * member's component, so it passes from one state to the next.
 */
#include "game/crew/states/CrewMergeStates.h"

#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/components/ViewComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/grid/MergeSystem.h"

namespace saltmarrow {

namespace {

bool IsOnGrid(GameEntity object)
{
    return object.hasGrid() && object.grid().pivot;
}

void SetTouchable(GameEntity object, bool touchable)
{
    if (object.hasBoxColliders())
        object.boxColliders().SetActive(touchable);
}

} // namespace

// Only toMerge has to stand on the grid, since fromMerge is off it while carried. CrewGotoMerge
// tests that one itself.
bool CrewMerging::IsPairValid() const
{
    const auto isFree = [this](GameEntity object) {
        return object.hasView() && object.hasObjectIdentity() && object != dragSystem->Dragged();
    };
    const CrewMemberComponent& member = Member();
    return isFree(member.fromMerge) && isFree(member.toMerge) && IsOnGrid(member.toMerge) &&
           member.fromMerge.objectId() == member.toMerge.objectId();
}

void CrewGotoMerge::OnEnter(IFSM*)
{
    // fromMerge must already stand on the grid, as its pivot is read here. The goal is fixed for
    // the whole walk.
    initFromMergePos = Member().movePosition = Member().fromMerge.grid().pivot.position();
    MarkPair();
    Animate(kWalkClip);
}

void CrewGotoMerge::Update()
{
    const GameEntity object = Member().fromMerge;
    if (!IsPairValid() || !IsOnGrid(object))
        return Send(Constants::STATE_EVENT_CREW_CANCEL);

    MarkPair();
    if (HasReached(initFromMergePos)) {
        // The object is made untouchable and lifted before the event, because CrewCarryMerge
        // expects to find it off the grid.
        SetTouchable(object, false);
        gridService->Lift(object);
        Send(Constants::STATE_EVENT_CREW_CARRY_MERGE);
    }
}

void CrewGotoMerge::OnExit(IFSM*)
{
    Unmark(fromMergeFX);
    Unmark(toMergeFX);
}

void CrewGotoMerge::MarkPair()
{
    const CrewMemberComponent& member = Member();
    Mark(fromMergeFX, member.data->harvestTargetVFX, member.fromMerge);
    Mark(toMergeFX, member.data->harvestTargetVFX, member.toMerge);
}

void CrewCarryMerge::OnEnter(IFSM*)
{
    CrewMemberComponent& member = Member();
    initToMergePos = member.movePosition = member.toMerge.position();
    Animate(kWalkClip);
    GameUtils::SetSortingLayer(member.fromMerge, Constants::SORTING_LAYER_DRAG);
    Mark(toMergeFX, member.data->harvestTargetVFX, member.toMerge);
}

void CrewCarryMerge::Update()
{
    if (!IsPairValid())
        return CancelState();

    const GameEntity carried = Member().fromMerge;
    const GameEntity partner = Member().toMerge;
    Mark(toMergeFX, Member().data->harvestTargetVFX, partner);
    // The object has no movement of its own and is put at the member's position on each update.
    carried.SetPosition(entity.position());
    if (HasReached(initToMergePos)) {
        // The combo is used directly, so only objects that have one may be paired.
        const auto combo = dataProvider->GetMergeComboDataForInput(carried.objectId());
        mergeSystem->Merge(carried, partner, *combo, partner.grid().pivot);
        Send(Constants::STATE_EVENT_CREW_MERGE);
    }
}

// Runs for every way out of the state, be it merge, cancel, select or freeze, so the cleanup
// stands here and not in CancelState.
void CrewCarryMerge::OnExit(IFSM*)
{
    Unmark(toMergeFX);
    // A merge under way may have the tutorial freeze the crew, while the object is being destroyed.
    if (const GameEntity carried = Member().fromMerge; carried && !carried.isBeingDestroyed())
        PutDown(carried, Member().toMerge);
    // Comes last, since PutDown needs both objects of the pair.
    ForgetPair();
}

void CrewCarryMerge::CancelState()
{
    Send(Constants::STATE_EVENT_CREW_CANCEL);
}

void CrewCarryMerge::PutDown(GameEntity carried, GameEntity partner)
{
    SetTouchable(carried, true);
    GameUtils::SetSortingLayer(carried, Constants::SORTING_LAYER_DEFAULT);
    // A partner that the player is dragging keeps its layer.
    if (partner != dragSystem->Dragged())
        GameUtils::SetSortingLayer(partner, Constants::SORTING_LAYER_DEFAULT);
    // Lift took the object off the grid, so it goes to a cell near the member, not back to where
    // it came from.
    if (!IsOnGrid(carried))
        gridService->SetDown(carried, gridService->GetClosestCell(entity.position(), true));
}

} // namespace saltmarrow
