/*
 * Plays the raid from the thief's side. Idle waits and sends the steal event, stealing collects
 * item after item until it sends the return event, and returning walks back and sends the idle
 * event; leaving that state reports to CompleteThiefScene. The states share the ThiefComponent,
 * through which they steer the movement system and keep track of what has been collected.
 */
#include "game/islands/thieves/ThiefStates.h"

#include "engine/base/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/islands/thieves/ThiefFSMProvider.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"

namespace saltmarrow {

namespace {

constexpr float kArrivalSeconds = 2;

} // namespace

void ThiefState::Send(std::string_view worldEvent) const
{
    fsmSystem->SendEvent(entity, worldEvent, *thiefFsmProvider);
}

// The player has no controls until the raid ends, so it must end even when the boat has gone.
Vec3 ThiefState::BoardingPoint() const
{
    const GameEntity boat = sceneSystem->GetEntityWithObjectId(Thief().thiefData->gridShipId);
    if (!boat)
        return entity.position();
    // A boat without this pivot is boarded at its own position.
    const ObjectRef board = boat.GetPivot("Board");
    return board ? board->Position() : boat.position();
}

Vec3 ThiefState::CameraPosition() const
{
    const Vec3 pivot = entity.HUDPivot();
    // Only x and z follow the thief, so the camera keeps its height: a pivot of (4, 1, 7) and a
    // camera at y = 20 give (4, 20, 7).
    return {pivot.x, cameraService->position().y, pivot.z};
}

void ThiefState::CenterCamera() const
{
    cameraService->lockCamera = false;
    cameraService->SetPosition(CameraPosition());
}

void ThiefIdle::OnEnter(IFSM* previousState)
{
    waitTime = kArrivalSeconds;
    if (entity.hasView() && entity.hasFSM() && entity.hasThief()) {
        ThiefComponent& thief = Thief();
        // A thief who has come back does not go again for what was left.
        enableWaitTime = !previousState && thief.collectedItems.size() < thief.stealItems.size();
        thief.moveSpeed = 0;
        // Worked out before the thief is moved, as it falls back on the current position. With the
        // speed at 0 and the target underfoot, the movement system leaves the thief in place.
        thief.targetPosition = BoardingPoint();
        entity.SetPosition(thief.targetPosition);
        cameraService->LerpPosition(CameraPosition(), kArrivalSeconds);
    }
    Animate(kIdleClip);
}

void ThiefIdle::Update()
{
    // Fires only below 0: in ticks of 0.5 seconds, the 2 seconds reach 0 on the fourth and the
    // event goes out on the fifth.
    if (enableWaitTime && (waitTime -= GameTimeSystem::unscaledDeltaTime()) < 0)
        Send(Constants::STATE_EVENT_THIEF_STEAL);
}

void ThiefStealing::OnEnter(IFSM*)
{
    // Idle has set the speed to 0. ThiefReturning sets none of its own and walks on with this one.
    Thief().moveSpeed = Thief().thiefData->moveSpeed;
    CenterCamera();
    Animate(kWalkClip);
}

void ThiefStealing::Update()
{
    ThiefComponent& thief = Thief();
    if (thief.target == GameEntity())
        ChooseTarget();
    // Ends the stealing in two cases: ChooseTarget found nothing and left the target empty, or the
    // chosen item lost its view on the way. The latter is not replaced by another item.
    if (!thief.target.hasView() || !entity.hasView())
        return Send(Constants::STATE_EVENT_THIEF_RETURN);

    // Something that was still gliding to its cell is followed there.
    thief.targetPosition = thief.target.position();
    CenterCamera();
    // The exchange empties the target as the item is collected, so the next Update chooses again.
    if (HasReached(thief.targetPosition))
        thief.collectedItems.push_back(std::exchange(thief.target, {}));
}

void ThiefStealing::OnExit(IFSM*)
{
    // A target at the thief's own position stops the walk until the next state sets one.
    Thief().target = {};
    Thief().targetPosition = entity.hasView() ? entity.position() : Vec3(0);
}

void ThiefStealing::ChooseTarget()
{
    ThiefComponent& thief = Thief();
    // The first match wins, so items are fetched in the order of stealItems.
    const auto isLeft = [&](GameEntity item) { return item.hasView() && !Contains(thief.collectedItems, item); };
    if (const GameEntity* next = FindIf(thief.stealItems, isLeft))
        thief.target = *next;
}

void ThiefReturning::OnEnter(IFSM*)
{
    Thief().targetPosition = BoardingPoint();
    Animate(kWalkClip);
}

void ThiefReturning::Update()
{
    if (!HasReached(Thief().targetPosition))
        return CenterCamera();
    factoryGUI->DisplayFloatingTextWorldPos("ITEMS STOLEN", entity.position());
    Send(Constants::STATE_EVENT_THIEF_IDLE);
}

void ThiefReturning::OnExit(IFSM*)
{
    // Any way out of this state counts as being back, including a steal event, which the
    // transition table allows from here.
    thiefInstatiationSystem->CompleteThiefScene(entity);
}

} // namespace saltmarrow
