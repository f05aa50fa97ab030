#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Image;
class Label;
class OrderListSystem;

// Base of the small widgets that show how far an order list has come.
class OrderStatusHUD : public HUD_Object {
public:
    Handle<Image> fillImage;
    ObjectRef OrderObjectContainer;
    ObjectRef UnderCompletionObjectContainer;
    ObjectRef CompletedObjectContainer;
    ObjectRef LockedContainer;
    Handle<Label> TimeText;
    FIELDS_AFTER(HUD_Object, fillImage, OrderObjectContainer, UnderCompletionObjectContainer, CompletedObjectContainer,
                 LockedContainer, TimeText)

    void UpdateHUD() override;

private:
    Inject<OrderListSystem> orderListSystem;
};

// Over a ship extension: it also shows whether that is equipped.
class OrderExtensionHUD final : public OrderStatusHUD {
public:
    ObjectRef equipped;
    ObjectRef notEquipped;
    FIELDS_AFTER(OrderStatusHUD, equipped, notEquipped)

    void UpdateHUD() override;
};

// Over a building or the ship.
class TimedOrderListHUD final : public OrderStatusHUD {
public:
    ObjectRef ArenaObjectContainer;
    Handle<Animator> ShipAnimator;
    FIELDS_AFTER(OrderStatusHUD, ArenaObjectContainer, ShipAnimator)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
};

} // namespace saltmarrow
