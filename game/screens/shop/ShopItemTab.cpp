/*
 * Fills one row of the item shop and carries out a purchase from it. Setup binds the row to a
 * table record, which gives price and texts, and to the player's offer, which holds the remaining
 * stock. Buy tests stock and room before Pay takes any currency, and only then lowers the stock
 * and spawns the object.
 */
#include "game/screens/shop/ShopItemTab.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ShopItemTab)

void ShopItemTab::Setup(Ptr<const ItemShopData> newRecord, Ptr<ActiveShopItem> newOffer)
{
    record = std::move(newRecord);
    offer = std::move(newOffer);
    ShowStock();
    displayName->SetText(WidgetParts::ObjectName(record->objectId));
    description->SetText(WidgetParts::ObjectDescription(record->objectId));
    icon->SetSprite(ObjectIcons::OfGridObject(record->objectId));

    cost->SetText(ConversionUtils::FormatCost(record->cost));
    scIcon->SetActive(record->currencyType == CurrencyType::SOFT_CURR);
    hdIcon->SetActive(record->currencyType == CurrencyType::HARD_CURR);

    // Equality is enough: at a required level of 5, a player on level 5 sees the unlocked state
    // and one on level 4 the locked one.
    const bool locked = dataProvider->GetProgressionData()->pirateLevel < record->minShipLevel;
    minLevel->SetText(std::to_string(record->minShipLevel));
    unlockedState->SetActive(!locked);
    lockedState->SetActive(locked);
    // A locked item does not show as free, even when its cost is zero.
    freeContainer->SetActive(record->cost <= 0 && !locked);
    WidgetParts::Rebind(buyButton, {this, &ShopItemTab::Buy});
}

void ShopItemTab::Buy()
{
    if (offer->amountLeft <= 0)
        return;
    // Asked before Pay, so a full grid costs the player nothing.
    if (!HasRoom()) {
        factoryGUI->DisplayFloatingTextAtPointer(kNoSpaceText);
        return;
    }
    // When the player is short, the shop panel has already asked about getting more, so no message
    // is needed here.
    if (!Pay())
        return;

    // The offer is the same object that the player's activeShopItems holds, so the lower stock is
    // still there when the rows are built again.
    --offer->amountLeft;
    // The flag is stored per object and not per slot, so it covers each offer of that object.
    if (record->singlePurchase)
        database->Set(Constants::DB_KEY_PURCHASE_PREFIX + record->objectId, true, true, false);
    commandSystem->Execute({}, SpawnOnGridRecord(record->objectId), cameraService->position(), GameEntity());
    GameUtils::FlashUI(Object(), 1);
    ShowStock();
}

// Tests for the item's own footprint and the cell types it may stand on, so a large item can be
// refused while a small one still fits.
bool ShopItemTab::HasRoom() const
{
    const GridObjectDataExtension& item = *database->Get<GridObjectDataExtension>(record->objectId);
    return gridService->HasFreeSpace(item.positionOnTypeCells, item.footprintData);
}

bool ShopItemTab::Pay()
{
    // A cost below zero is charged as 0, in line with the free label that Setup shows for it.
    const int price = std::max(record->cost, 0);
    const bool inGems = record->currencyType == CurrencyType::HARD_CURR;
    if (!(inGems ? shopPanel->TrySpendGems(price) : shopPanel->TrySpendGold(price)))
        return false;
    // Reported only after the spend succeeded, to the tracker of the currency that was used.
    const auto track = inGems ? AnalyticTracker::TrackSpendHC : AnalyticTracker::TrackSpendSC;
    track("item_purchase", price, record->objectId, record->objectId);
    return true;
}

// Called by Setup and again after each purchase, so the count and the sold-out mark follow the
// offer.
void ShopItemTab::ShowStock()
{
    amountText->SetText(fmt::format("x{}", offer->amountLeft));
    soldOut->SetActive(offer->amountLeft <= 0);
}

} // namespace saltmarrow
