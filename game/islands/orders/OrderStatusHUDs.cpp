/*
 * Shows and hides the parts of the small order widgets to match the owner's order list, read
 * afresh on each update. The base sets the parts they share, and both derived widgets call it and
 * add their own.
 */
#include "game/islands/orders/OrderStatusHUDs.h"

#include "engine/animation/Animator.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/orders/OrderListSystem.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(OrderExtensionHUD)
REGISTER_BEHAVIOUR(TimedOrderListHUD)

using States = OrderListComponent::States;

void OrderStatusHUD::UpdateHUD()
{
    if (!entity.hasOrderList())
        return;
    const OrderListComponent& list = entity.orderList();
    const bool isLocked = orderListSystem->IsLockedByLevel(*list.data);
    // The lock hides only this part: a locked list whose timer runs shows the lock and the timer
    // together.
    OrderObjectContainer->SetActive(list.currentState == States::ORDER && !isLocked);
    LockedContainer->SetActive(isLocked);
    UnderCompletionObjectContainer->SetActive(list.currentState == States::UNDER_COMPLETION);
    CompletedObjectContainer->SetActive(list.currentState == States::COMPLETE_READY);
    fillImage->SetFillAmount(list.GetFillPercentage());
    if (list.currentState == States::UNDER_COMPLETION)
        TimeText->SetText(GameUtils::GetFormattedTime(list.completionTime, false));
}

void OrderExtensionHUD::UpdateHUD()
{
    if (Container->ActiveSelf() && entity.hasGrid()) {
        const GameEntity cell = entity.grid().pivot;
        // The tile under the pivot decides; without a cell the extension counts as not equipped.
        const bool isEquipped = cell && cell.typeId() == Constants::TILE_EXTENSION_ID;
        equipped->SetActive(isEquipped);
        notEquipped->SetActive(!isEquipped);
    }
    OrderStatusHUD::UpdateHUD();
}

void TimedOrderListHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    // Both buildings and the ship use this widget, but the animator runs for the ship alone.
    ShipAnimator->SetEnabled(owner.typeId() == Constants::OBJECT_TYPE_SHIP);
}

void TimedOrderListHUD::UpdateHUD()
{
    OrderStatusHUD::UpdateHUD();
    // Tested again, as the base returns silently without a list.
    if (entity.hasOrderList())
        ArenaObjectContainer->SetActive(entity.orderList().currentState == States::REQUIRES_ARENA_COMPLETION);
}

} // namespace saltmarrow
