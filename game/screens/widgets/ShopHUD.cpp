/*
 * Sells the object that the drop-off base tracks as `item`. Setup binds the sell button and builds
 * the views; UpdateHUD builds them again only when TrackItem says so. A press on the button and a
 * tap both end in SellPositionedItem, which checks price and place once more, then removes the
 * object, pays out and reports the sale. Price feeds both the views and the sale, so the sum shown
 * and the sum paid come from the same row.
 */
#include "game/screens/widgets/ShopHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/shop/CurrencyPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ShopHUD)

namespace {
constexpr int kShopCellMark = 2;
}

ShopHUD::ShopHUD() : DropOffHUD(kShopCellMark, Constants::TILE_SHOP_ID) {}

void ShopHUD::Setup(const std::string& hudId, GameEntity owner)
{
    DropOffHUD::Setup(hudId, owner);
    WidgetParts::Rebind(sellItemButton, {this, &ShopHUD::SellPositionedItem});
    BuildViews();
}

void ShopHUD::UpdateHUD()
{
    GiveWayToDrags(sellContainer);
    if (TrackItem())
        BuildViews();
}

int ShopHUD::Price() const
{
    // Having no item, having no row for it and having a price of 0 all come out as 0, which
    // callers take as nothing to sell.
    const auto objectData = item ? database->Get<GridObjectDataExtension>(item.objectId()) : nullptr;
    return objectData ? objectData->softCurrencyPrice : 0;
}

void ShopHUD::BuildViews()
{
    const int price = Price();
    // One of the three shows at a time: no item gives the first, an item priced 0 the second, and
    // an item priced 25 the third.
    itemNotPositionedContainer->SetActive(!item);
    cantSellContainer->SetActive(item && price <= 0);
    sellContainer->SetActive(price > 0);
    softCurrencyPrice->SetText(ConversionUtils::FormatCost(price));
}

void ShopHUD::SellPositionedItem()
{
    const int price = Price();
    // Checked again here because a tap reaches this method without the sell button, even while the
    // views say that nothing can be sold.
    if (price <= 0 || !IsItemInPlace())
        return;
    // The destroy command and the tutorial may take this widget away, so nothing below reads it afterwards.
    const GameEntity building = entity;
    const GameEntity sold = item;
    // Id and position are copied before the object goes: the coins start from its position, and
    // the tutorial and analytics need its id after the destroy command.
    const std::string objectId = sold.objectId();
    const Vec3 position = sold.position();

    ReportItemToStarMissions(Constants::SM_SELL_ITEM);
    commandSystem->DestroyAfter(sold, [&] {
        gridService->DeAttach(sold);
        RunDestroyCommand(sold);
        currencyPanel->AnimateCoinsToHUD(position, price);
        dataProvider->GainSC(price);
        TutorialService::Notify("sell?" + objectId);
    });
    GameUtils::Flash2D(building, 0.5f);
    AnalyticTracker::TrackGainSC("sell_point", price, objectId);
}

} // namespace saltmarrow
