#pragma once

#include "game/core/Ptr.h"
#include "game/screens/widgets/DropOffHUD.h"

namespace saltmarrow {

class Button;
class DataProviderSystem;
class FactoryGUI;
class Image;
class Label;
class ShopItemPanelSystem;
class SpriteAtlasService;
struct GridObjectDataExtension;
struct TradeData;

// A trade building: lists what it takes, exchanges the object on one of its trade cells, and then rests.
// A quick open tests nothing but the gems, so its button belongs inside `tradeCooldownContainer`.
class TradeHUD final : public DropOffHUD {
public:
    ObjectRef itemNotPositionedContainer, cantTradeContainer, tradeContainer, tradeCooldownContainer, lockedContainer;
    ObjectRef bonusTradeContainer, tradeItemParent, highExchangeRateParent;
    Handle<Label> tradeCooldownText, tradeDescription, quickOpenCostText;
    std::vector<Handle<Label>> tradeTitles;
    Handle<Image> tradeObjectImage, tradeIcon;
    Handle<Button> onTradeButton, quickOpenButton;
    FIELDS_AFTER(HUD_Object, itemNotPositionedContainer, cantTradeContainer, tradeContainer, tradeCooldownContainer,
                 lockedContainer, bonusTradeContainer, tradeItemParent, highExchangeRateParent, tradeCooldownText,
                 tradeDescription, quickOpenCostText, tradeTitles, tradeObjectImage, tradeIcon, onTradeButton,
                 quickOpenButton)

    TradeHUD();
    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Disable() override;
    void OnTrade();
    void OnQuickOpen();

private:
    using ObjectRow = Ptr<const GridObjectDataExtension>;

    void OnTapped() override { OnTrade(); }
    const TradeData& Trade() const;
    bool IsLocked() const;
    ObjectRow FindTradeForObject() const;
    bool HasRoomFor(const GridObjectDataExtension& received) const;
    void BuildViews();
    void ShowCatalogue();
    void ClearCatalogue();

    Inject<DataProviderSystem> dataProvider;
    Inject<SpriteAtlasService> spriteAtlas;
    Inject<FactoryGUI> factoryGUI;
    Inject<ShopItemPanelSystem> shopPanel;
    // As the views show them.
    bool isCooldown = false;
    bool isLocked = false;
};

} // namespace saltmarrow
