/*
 * Declares the selling side of a drop-off widget: the base supplies the tracked item and the tap,
 * and this class adds the price, the views and the payment.
 */
#pragma once

#include "game/screens/widgets/DropOffHUD.h"

namespace saltmarrow {

class Button;
class CurrencyPanelSystem;
class DataProviderSystem;
class Label;

// A sell point: pays gold for the object on one of its shop cells.
class ShopHUD final : public DropOffHUD {
public:
    // BuildViews switches all three together, so that a stale one never stays up beside the new
    // one.
    ObjectRef itemNotPositionedContainer, cantSellContainer, sellContainer;
    Handle<Label> softCurrencyPrice;
    Handle<Button> sellItemButton;
    FIELDS_AFTER(HUD_Object, itemNotPositionedContainer, cantSellContainer, sellContainer, softCurrencyPrice,
                 sellItemButton)

    ShopHUD();
    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void SellPositionedItem();

private:
    // A tap sells just as the button does, under the same checks.
    void OnTapped() override { SellPositionedItem(); }
    void BuildViews();
    // 0 when there is nothing to sell.
    int Price() const;

    Inject<DataProviderSystem> dataProvider;
    Inject<CurrencyPanelSystem> currencyPanel;
};

} // namespace saltmarrow
