/*
 * Runs the item shop and the currency page as two tabs of one panel, and offers the spend-or-ask
 * calls through which other code takes gold and gems. Offers live in the player's save data:
 * RefreshItems draws them, DisplayOffers turns them into rows, and Execute draws again when the
 * saved time drops below zero. currentTabType decides what OnAppear shows, so it is set before the
 * panel is opened or refreshed.
 */
#include "game/screens/shop/ShopItemPanelSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/TableQueries.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/shop/ShopItemTab.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

void ShopItemPanelSystem::Initialize()
{
    view = guiService->GetPanelView(GUIPanels::kItemShop)->AssignController(this);
    offerList = ScrolledContent(view->ViewObject("item_shop_content"));
    playerData = dataProvider->GetPlayerData();
    currentTabType = ShopItemType::ITEM;
    // Brings back the stored new-offers mark, so that it survives a restart.
    databinding->AddData(BindingKeys::kItemShopNew, database->Get<bool>(Constants::DB_KEY_NEW_SHOP_ITEM));
    WidgetParts::SetViewText(view, "cost", std::to_string(dataProvider->GetGameConfig()->itemShopResetCost));

    view->OnClick("close", {this, &ShopItemPanelSystem::Close});
    view->OnClick("speed_up_button", {this, &ShopItemPanelSystem::BuyNewOffers});
    view->OnClick("items_tab_button", [this] { SwitchTab(ShopItemType::ITEM); });
    view->OnClick("premium_tab_button", [this] {
        if (!TutorialService::IsTutorialActive())
            SwitchTab(ShopItemType::PREMIUM);
    });
    ShowUnlockedControls();
}

// GameBackgroundCalculator counts the time down.
void ShopItemPanelSystem::Execute()
{
    // Until the first visit there are no offers to renew; OnAppear sets the flag and makes the
    // first draw.
    if (!playerData->hasOpenedItemShop)
        return;
    // Compared in whole seconds, so going from 59.9 to 59.1 does nothing and the label is written
    // again only at 58.
    if (const int seconds = TruncToInt(playerData->shopRefreshRemainingTime); seconds != currentShopRefreshTime) {
        currentShopRefreshTime = seconds;
        if (IsPanelOpen())
            ShowRefreshTime();
    }
    // RefreshItems sets the time anew, which keeps this branch from running again on the next
    // step. If the panel is open, OnRefresh then clears the new-offers mark just set, as the
    // player is already looking at the offers.
    if (playerData->shopRefreshRemainingTime < 0) {
        SetHasNewOffers(true);
        RefreshItems();
        if (IsPanelOpen())
            OnRefresh();
    }
}

bool ShopItemPanelSystem::IsPanelOpen() const
{
    return guiService->IsInState(GUIStates::kShop);
}

void ShopItemPanelSystem::ShowItemPanel()
{
    currentTabType = ShopItemType::ITEM;
    guiService->ChangeState(GUIStates::kShop);
}

// When the shop is already the current state, the page is swapped by a refresh instead of a state
// change. This is also what the yes of the "Not enough" question runs.
void ShopItemPanelSystem::ShowCurrencyPanel()
{
    currentTabType = ShopItemType::PREMIUM;
    if (IsPanelOpen())
        OnRefresh();
    else
        guiService->ChangeState(GUIStates::kShop);
}

void ShopItemPanelSystem::SwitchTab(ShopItemType tab)
{
    currentTabType = tab;
    OnRefresh();
}

void ShopItemPanelSystem::Close()
{
    guiService->ChangeState(GUIStates::HudOf(CurrentLevel()));
}

// Looked up on each call because the player may have changed level since. The current level id
// must have a record, as the result is dereferenced unchecked.
const LevelDetailsData& ShopItemPanelSystem::CurrentLevel() const
{
    return *dataProvider->GetLevelDetails(playerData->currentLevelId);
}

void ShopItemPanelSystem::AskForMoreGold()
{
    AskForMore("Not enough gold");
}

void ShopItemPanelSystem::AskForMoreGems()
{
    AskForMore("Not enough gems");
}

void ShopItemPanelSystem::AskForMore(const char* title)
{
    yesNoPanel->Setup(title, "Would you like to get some more?", {this, &ShopItemPanelSystem::ShowCurrencyPanel});
}

// The balance is tested before anything is taken, so a false answer means the gold is untouched
// and the question is already on the screen. Callers need only stop.
bool ShopItemPanelSystem::TrySpendGold(int amount)
{
    if (!dataProvider->HasSC(amount)) {
        AskForMoreGold();
        return false;
    }
    dataProvider->SpendSC(amount);
    return true;
}

bool ShopItemPanelSystem::TrySpendGems(int amount)
{
    if (!dataProvider->HasHC(amount)) {
        AskForMoreGems();
        return false;
    }
    dataProvider->SpendHC(amount);
    return true;
}

void ShopItemPanelSystem::OnAppear()
{
    if (!playerData->hasOpenedItemShop) {
        // Set for good, which also lets Execute start watching the timer. The draw has to come
        // before DisplayOffers, or the first visit would show an empty page.
        playerData->hasOpenedItemShop = true;
        RefreshItems();
    }
    ShowRefreshTime();
    ShowUnlockedControls();
    if (currentTabType == ShopItemType::ITEM)
        DisplayOffers();
}

void ShopItemPanelSystem::OnDisappear()
{
    // The rows are built anew by each OnAppear, so they are dropped here; leaving the panel also
    // marks the offers as seen.
    offerList.Clear();
    SetHasNewOffers(false);
}

void ShopItemPanelSystem::OnRefresh()
{
    // Taking the page down first keeps the offer rows from being added a second time.
    OnDisappear();
    OnAppear();
}

void ShopItemPanelSystem::ShowUnlockedControls()
{
    const bool sellsItems = Contains(playerData->enabledUI, "level_hud.item_shop");
    const bool onItems = currentTabType == ShopItemType::ITEM;
    // The items tab needs the shop to be unlocked and a level that is not a zone. The refresh
    // popup ignores the zone, but needs the items page to be the current one.
    view->ViewObject("items_tab_button")->SetActive(sellsItems && !CurrentLevel().isZone);
    view->ViewObject("game.ui.item_shop.refesh_time_popup")->SetActive(sellsItems && onItems);
    for (const char* id : {"items_page", "items_tab_selected"})
        view->ViewObject(id)->SetActive(onItems);
    for (const char* id : {"currency_page", "premium_tab_selected"})
        view->ViewObject(id)->SetActive(!onItems);
}

void ShopItemPanelSystem::ShowRefreshTime()
{
    databinding->AddData(BindingKeys::kItemShopRefreshTime,
                         GameUtils::GetFormattedTime(playerData->shopRefreshRemainingTime, true));
}

void ShopItemPanelSystem::SetHasNewOffers(bool value)
{
    databinding->AddData(BindingKeys::kItemShopNew, value);
    database->Set(Constants::DB_KEY_NEW_SHOP_ITEM, value, true, false);
}

void ShopItemPanelSystem::BuyNewOffers()
{
    const int cost = dataProvider->GetGameConfig()->itemShopResetCost;
    if (!TrySpendGems(cost))
        return;
    AnalyticTracker::TrackSpendHC("item_shop_refresh", cost, "time", "shop");
    // Only ends the timer: the next Execute sees a time below zero and makes the draw, so bought
    // and timed renewals take the same path.
    playerData->shopRefreshRemainingTime = -1;
}

// Draws one offer for each slot, and starts the timer for the next draw.
void ShopItemPanelSystem::RefreshItems()
{
    const GameConfig& config = *dataProvider->GetGameConfig();
    // The full time is set before the draw, so the countdown starts again even if no slot gets an
    // offer.
    playerData->shopRefreshRemainingTime = static_cast<float>(config.itemShopRefreshTime);
    playerData->activeShopItems.clear();
    for (int slot = 0; slot < config.itemShopSlots; ++slot) {
        // A slot without a record is skipped, yet the others keep their own number: with slots 0
        // and 2 filled, the list has two entries with indexes 0 and 2. RecordOf relies on that
        // index and not on the place in the list.
        if (const Ptr<const ItemShopData> record = dataProvider->GetWeightedItemShopData(slot))
            playerData->activeShopItems.push_back(
                std::make_shared<ActiveShopItem>(ActiveShopItem{record->objectId, record->amounts, slot}));
    }
}

void ShopItemPanelSystem::DisplayOffers()
{
    // A saved offer may name a row that the table no longer has. It is removed from the save data
    // too, so that each Setup below gets a record.
    std::erase_if(playerData->activeShopItems, [this](const auto& offer) { return !RecordOf(*offer); });
    for (const auto& offer : playerData->activeShopItems)
        offerList.AddRow("item_shop_tab")->GetComponent<ShopItemTab>()->Setup(RecordOf(*offer), offer);
}

// One object may be on sale in several slots, at different prices.
Ptr<const ItemShopData> ShopItemPanelSystem::RecordOf(const ActiveShopItem& offer) const
{
    // Both the object and the slot must match, or an offer from slot 2 could be shown at the price
    // of slot 0. The result is null when no row fits, which DisplayOffers uses as its test.
    return TableQueries::First<ItemShopData>(*database, [&](const ItemShopData& row) {
        return row.objectId == offer.objectId && row.slotIndex == offer.index;
    });
}

} // namespace saltmarrow
