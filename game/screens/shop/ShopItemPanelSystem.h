#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/widgets/ScrolledContent.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class DatabaseService;
class GUIPanelView;
class GUIService;
class GenericYesNoPanelSystem;
struct ActiveShopItem;
struct ItemShopData;
struct LevelDetailsData;
struct PlayerData;

enum class ShopItemType { ITEM, PREMIUM };

// The shop: a page of offers that are drawn anew on a timer, and the currency page.
class ShopItemPanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    bool IsPanelOpen() const;
    void ShowItemPanel();
    void ShowCurrencyPanel();

    // The "Not enough" questions, whose yes leads to the currency page.
    void AskForMoreGold();
    void AskForMoreGems();
    // These spend the amount or, when the player is short, ask the question and give false.
    bool TrySpendGold(int amount);
    bool TrySpendGems(int amount);

    void OnAppear() override;
    void OnDisappear() override;
    void OnRefresh() override;

private:
    void AskForMore(const char* title);
    void SwitchTab(ShopItemType tab);
    void Close();
    void BuyNewOffers();
    void RefreshItems();
    void DisplayOffers();
    Ptr<const ItemShopData> RecordOf(const ActiveShopItem& offer) const;
    void ShowRefreshTime();
    void ShowUnlockedControls();
    const LevelDetailsData& CurrentLevel() const;
    void SetHasNewOffers(bool value);

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<DataBindingService> databinding;
    Inject<GenericYesNoPanelSystem> yesNoPanel;
    Handle<GUIPanelView> view;
    Ptr<PlayerData> playerData;
    ShopItemType currentTabType = ShopItemType::ITEM;
    int currentShopRefreshTime = 0;
    ScrolledContent offerList;
};

} // namespace saltmarrow
