/*
 * Turns gestures and game events into widget changes. touchedSelected and holdSelected name the
 * entities that a reset passes over, so most handlers set them first, then reset the others to
 * their idle widgets, and then show the new one. Touch down notes whether the finger landed on the
 * interface, and touch up and the hold handlers obey that note. A drag clears both selections and
 * marks the order givers that accept or refuse the dragged object.
 */
#include "game/screens/selection/ObjectSelectorHUDSystem.h"

#include "game/screens/widgets/DropOffHUD.h"

#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/GameMatcher.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/orders/OrderListSystem.h"
#include "game/screens/selection/TapHoldHUD.h"
#include "game/screens/widgets/DropOffHUD.h"

namespace saltmarrow {

using namespace Constants;

namespace {

using OrderState = OrderListComponent::States;

// Shared by the selection's scale tween, flash and camera move, so that they run for the same
// time.
constexpr float kSelectTime = 0.5f;

// An entity without a row has no widgets.
const ObjectHUDData& HudsOf(GameEntity entity)
{
    // Static because a reference to it is returned. Callers can test the widget ids for emptiness
    // without asking first whether the component exists.
    static const ObjectHUDData none;
    return entity.hasObjectHUD() ? *entity.objectHUD().huds : none;
}

bool IsOnLockedCell(GameEntity entity)
{
    // The order matters: the pivot is tested before its cell is read.
    return entity.hasGrid() && entity.grid().pivot && entity.grid().pivot.cell().lockCell;
}

bool HasNothingLeftToAsk(GameEntity entity)
{
    if (!entity.hasOrderList())
        return false;
    const OrderListComponent& orders = entity.orderList();
    // A filled order still awaiting its purchase does not count, so such a giver keeps its idle
    // widget.
    return orders.currentState == OrderState::COMPLETED ||
           (orders.currentState == OrderState::ORDER && orders.Filled() && orders.hasPurchased);
}

} // namespace

void ObjectSelectorHUDSystem::Initialize()
{
    // The three creation events have no branch of their own in Receive and fall through to its
    // last one, which gives the new entity its idle widget.
    for (const char* eventId :
         {EVENT_ENTITY_START_DRAG, EVENT_GAME_GRID_ENTITY_CREATION, EVENT_ZONE_ENTITY_CREATION,
          EVENT_CREW_ENTITY_CREATION, EVENT_ENTITY_END_DRAG, EVENT_ENTITY_ORDER_USE, EVENT_ENTITY_MERGE})
        EventDispatcherService<GameEntity>::Subscribe(this, eventId);
}

void ObjectSelectorHUDSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    // A drag may end with its entity destroyed, and that still counts.
    if (lockSelection || entity == GameEntity())
        return;
    if (eventId == EVENT_ENTITY_START_DRAG) {
        // Must come first: its reset hands out idle widgets and would wipe the drop widgets shown
        // next.
        Deselect();
        ShowDropHUDForOrderList(entity);
    } else if (eventId == EVENT_ENTITY_END_DRAG) {
        // The reset inside also takes down the drop and deny widgets of the drag.
        Deselect();
    } else if (eventId == EVENT_ENTITY_ORDER_USE || eventId == EVENT_ENTITY_MERGE) {
        // Using an order or merging can leave a giver with nothing to ask, so the idle widgets are
        // worked out again.
        ResetHUDForAllEntities();
    } else {
        ShowIdleHUDForEntity(entity);
    }
}

void ObjectSelectorHUDSystem::Deselect()
{
    // Cleared before the reset, so that the entities selected until now go back to idle too.
    touchedSelected = holdSelected = {};
    ResetHUDForAllEntities();
}

void ObjectSelectorHUDSystem::ResetHUDForAllEntities()
{
    for (GameEntity entity : Entities(GameMatcher::ObjectHUD)) {
        if (entity != touchedSelected && entity != holdSelected)
            ShowIdleHUDForEntity(entity);
    }
}

void ObjectSelectorHUDSystem::ShowIdleHUDForEntity(GameEntity entity)
{
    if (!entity.hasObjectHUD())
        return;
    const ObjectHUDData& huds = HudsOf(entity);
    // Removing matters as much as assigning: it takes down a popup or gauge from an entity that
    // has no idle widget to replace it.
    if (huds.idleHUD.empty() || HasNothingLeftToAsk(entity))
        hudService->RemoveHUD(entity);
    else
        hudService->AssignHUD(huds.idleHUD, entity);
}

void ObjectSelectorHUDSystem::ShowDropHUDForOrderList(GameEntity dragged)
{
    if (!dragged)
        return;
    for (GameEntity giver : Entities(GameMatcher::AllOf(GameMatcher::OrderList, GameMatcher::ObjectHUD))) {
        // The dragged object may be an order giver itself and must not be offered to itself.
        if (giver == dragged || giver.orderList().currentState != OrderState::ORDER)
            continue;
        const ObjectHUDData& huds = HudsOf(giver);
        // A giver with no order for the object falls through to the deny widget. With no deny id
        // either, it keeps what it shows.
        if (!huds.orderListDropHUD.empty() && !orderLists->OrderThatTakes(dragged, giver).empty())
            hudService->AssignHUD(huds.orderListDropHUD, giver);
        else if (!huds.orderListDenyHUD.empty())
            hudService->AssignHUD(huds.orderListDenyHUD, giver);
    }
}

void ObjectSelectorHUDSystem::ShowSelectedHUDForEntity(GameEntity entity, bool moveCamera, bool forceMoveCamera)
{
    const ObjectHUDData& huds = HudsOf(entity);
    // Leaves the entity with the widget it had.
    if (huds.selectedHUD.empty() || IsOnLockedCell(entity))
        return;
    ShowOnTop(huds.selectedHUD, entity);
    CloseOtherCounters(entity);
    if (huds.animateSelection) {
        // A quick second tap would otherwise start a new tween over the running one.
        entity.CancelTween();
        entity.TweenScale({1.1f, 1, 0.8f}, Vec3(1), kSelectTime, Ease::OutBack);
    }
    GameUtils::Flash2D(entity, kSelectTime);
    // The flash is passed as false because it has just been started above.
    FocusOnObject(entity, (huds.centerCameraOnSelect && moveCamera) || forceMoveCamera, false, kSelectTime);
}

// One popup at a time: the offer of a stall or a trader steps back while another thing's popup is open, and comes
// again with the next reset.
void ObjectSelectorHUDSystem::CloseOtherCounters(GameEntity selected)
{
    for (GameEntity entity : Entities(GameMatcher::ObjectHUD)) {
        // The cast yields nothing for other kinds of widget, so those stay open.
        if (entity != selected && hudService->GetHUD(entity).As<DropOffHUD>())
            hudService->RemoveHUD(entity);
    }
}

void ObjectSelectorHUDSystem::ShowOnTop(const std::string& hudId, GameEntity entity)
{
    hudService->AssignHUD(hudId, entity)->Object()->SetAsLastSibling();
}

void ObjectSelectorHUDSystem::FocusOnObject(GameEntity entity, bool moveCamera, bool flash, float delay)
{
    // The entity is tested again on arrival, because it may be destroyed during the delay.
    const auto arrive = [entity, flash] {
        if (flash && entity)
            GameUtils::Flash2D(entity, kSelectTime);
    };
    if (!moveCamera || !entity) {
        arrive();
        return;
    }
    const Vec3 target = entity.HUDPivot() + Vec3(HudsOf(entity).cameraOffset);
    // The camera keeps its height and moves in x and z alone.
    cameraService->LerpPosition({target.x, cameraService->position().y, target.z}, delay);
    cameraService->isTweening = true;
    // Runs after the same delay as the move, so isTweening drops when the camera should have
    // arrived.
    const Action end = [this, arrive] {
        cameraService->isTweening = false;
        arrive();
    };
    GameUtils::DelayedCall(delay, end, true);
}

GameEntity ObjectSelectorHUDSystem::EntityAt(Vec2 screenPos) const
{
    return GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(), *gridService, false);
}

bool ObjectSelectorHUDSystem::HandleDragCancel(Vec2)
{
    isOnUI = false;
    Deselect();
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchDown(Vec2)
{
    // Noted now because the finger may slide off the interface before it lifts. The gesture is
    // judged by where it began.
    isOnUI = GestureService::IsOnUI();
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchUp(Vec2 screenPos)
{
    // The exchange comes first in the test, so the note is cleared even while selection is locked.
    if (std::exchange(isOnUI, false) || lockSelection)
        return false;
    // Set before the reset, which then passes over the tapped entity. The local copy keeps that
    // entity even if a listener of the event below changes the selection. A tap on nothing just
    // returns the rest to idle.
    const GameEntity touched = touchedSelected = EntityAt(screenPos);
    holdSelected = {};
    ResetHUDForAllEntities();
    if (touched) {
        EventDispatcherService<GameEntity>::Dispatch(EVENT_TOUCH_SELECTED_GAME_ENTITY, touched);
        ShowSelectedHUDForEntity(touched, true, false);
    }
    return false;
}

bool ObjectSelectorHUDSystem::CanHold() const
{
    const int pirateLevel = dataProvider->GetProgressionData()->pirateLevel;
    // The unlock level itself is enough: with 5 required, level 4 cannot hold and level 5 can.
    return !isOnUI && !lockSelection &&
           dataProvider->GetGameConfig()->holdSelectUnlockLevel <= static_cast<float>(pirateLevel);
}

bool ObjectSelectorHUDSystem::HandleTouchHoldStart(Vec2 screenPos, float)
{
    if (!CanHold())
        return false;
    touchedSelected = EntityAt(screenPos);
    if (!HudsOf(touchedSelected).holdSelectHUD.empty() && !IsOnLockedCell(touchedSelected))
        hudService->AssignHUD("tap_hold_hud", touchedSelected);
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchHold(Vec2, float holdTime)
{
    // Also ends a finished hold: CompleteHold empties touchedSelected, so later calls find no hold
    // widget and do not complete it twice.
    if (!CanHold() || HudsOf(touchedSelected).holdSelectHUD.empty())
        return false;
    const float timeNeeded = dataProvider->GetGameConfig()->holdSelectElapseTime;
    // Until then the gauge shows the share of time held: 0.2 of 0.8 seconds fills a quarter.
    if (holdTime > timeNeeded)
        CompleteHold();
    else if (const Handle<TapHoldHUD> gauge = hudService->GetHUD(touchedSelected).As<TapHoldHUD>())
        gauge->SetFillPercentage(holdTime / timeNeeded);
    return false;
}

void ObjectSelectorHUDSystem::CompleteHold()
{
    // touchedSelected is still set here, so the held entity is passed over. Its gauge is replaced
    // by the hold widget below.
    ResetHUDForAllEntities();
    const GameEntity held = holdSelected = std::exchange(touchedSelected, {});
    ShowOnTop(HudsOf(held).holdSelectHUD, held);

    const std::string typeId = held.typeId();
    TutorialService::Notify("tapHoldSelect?" + held.objectId());
    TutorialService::Notify("tapHoldSelecType?" + typeId);
    // The camera stays put, so the flash comes at once and the delay has no effect.
    if (held.hasGrid())
        FocusOnObject(held, false, true, kSelectTime);
}

// The widget of a completed hold stays until the next reset.
bool ObjectSelectorHUDSystem::HandleTouchHoldEnd(Vec2, float)
{
    // The order decides what survives: the reset replaces the gauge of an unfinished hold but
    // passes over holdSelected, which is cleared only afterwards so that the next reset can take
    // its widget down.
    touchedSelected = {};
    ResetHUDForAllEntities();
    holdSelected = {};
    isOnUI = false;
    return false;
}

} // namespace saltmarrow
