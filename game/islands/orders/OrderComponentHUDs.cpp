/*
 * Fills the pooled rows of an order panel and runs what happens on them between rebuilds: a hint
 * that times out, a countdown, and the purchase of a speed-up. The panel calls Init or SetCost on
 * a row right after adding it, and these rebind the buttons, since a reused row may still hold its
 * former actions. The countdown row reads the time from the building's order list and writes back
 * to it when gems are spent, then has the panel rebuild its rows.
 */
#include "game/islands/orders/OrderComponentHUDs.h"

#include "engine/di/Container.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/OrderListComponent.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/orders/OrderListExpandHUD.h"
#include "game/screens/shop/GemSpeedUp.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(OrderListComponentHUD)
REGISTER_BEHAVIOUR(OrderCostComponentHUD)
REGISTER_BEHAVIOUR(OrderListUnderCompletionComponentHUD)
REGISTER_BEHAVIOUR(OrderListShipUnlockComponentHUD)
REGISTER_BEHAVIOUR(OrderListArenaComponentHUD)
REGISTER_BEHAVIOUR(OrderListCompletedComponentHUD)
REGISTER_BEHAVIOUR(OrderListDiscoverComponentHUD)
REGISTER_BEHAVIOUR(OrderListMissionComponentHUD)

namespace {

constexpr float kFlashSeconds = 0.5f;

// Gems are taken first, so a refused payment leaves the timer and the analytics untouched.
bool FinishForGems(OrderListComponent& list, const std::string& objectId)
{
    if (!Container::Current().Resolve<ShopItemPanelSystem>().TrySpendGems(list.data->hcCost))
        return false;
    AnalyticTracker::TrackSpendHC("complete_time", list.data->hcCost, "time", objectId);
    // A negative time marks the timer as over: SpeedUp refuses to charge for it again, and
    // ShowTime clamps it to zero.
    list.completionTime = -1;
    return true;
}

} // namespace

void OrderListComponentHUD::Init(const std::string& id, Sprite sprite, int currentAmount, int targetAmount,
                                 Action collectAction, Action hintAction, bool isOnGrid, bool storeUnlimited)
{
    orderId = id;
    // A row from the pool can still carry the hint of the order it showed before.
    ClearHint();
    orderIcon->SetSprite(std::move(sprite));
    // 3 of 4 fills the slider to 0.75; a target of zero counts as full and avoids the division.
    orderProgress->SetValue(targetAmount > 0 ? float(currentAmount) / targetAmount : 1);
    orderProgressText->SetText(fmt::format("{0}/{1}", currentAmount, targetAmount));

    // With unlimited storage, 5 of 5 still shows the collect button and no tick.
    const bool takesMore = storeUnlimited || currentAmount < targetAmount;
    collect->Object()->SetActive(takesMore);
    tick->SetActive(!takesMore);
    canCollect->SetActive(takesMore && isOnGrid);
    // Must be read before the move below, which may leave the action empty.
    hintButton->Object()->SetActive(bool(hintAction));
    WidgetParts::Rebind(collect, std::move(collectAction));
    WidgetParts::Rebind(hintButton, std::move(hintAction));
}

void OrderListComponentHUD::ShowHint(const std::string& templateKey, float maxShowTime)
{
    if (!currentHint)
        currentHint = WidgetParts::AddPooled(templateKey, hintParent);
    hintElapseTime = 0;
    hintMaxShowTime = maxShowTime;
}

void OrderListComponentHUD::ClearHint()
{
    // The member is emptied before the object is hidden, so HasHint is already false by then.
    if (const ObjectRef hint = std::exchange(currentHint, {}))
        hint->SetActive(false);
}

void OrderListComponentHUD::Update()
{
    // Time adds up only while a hint is shown, since the sum stands behind the check.
    if (currentHint && (hintElapseTime += Time::RealDelta()) > hintMaxShowTime)
        ClearHint();
}

void OrderCostComponentHUD::SetCost(int cost, bool hasPurchased, bool interactable, Action onPurchase)
{
    costText->SetText(ConversionUtils::FormatCost(cost));
    hasNotPayedContainer->SetActive(!hasPurchased);
    hasPayedContainer->SetActive(hasPurchased);
    payButton->SetInteractable(interactable);
    // Once paid, an empty action replaces the old one, so a press can't pay twice.
    WidgetParts::Rebind(payButton, hasPurchased ? Action() : std::move(onPurchase));
}

void OrderListUnderCompletionComponentHUD::Init(Handle<OrderListExpandHUD> panel, GameEntity building,
                                                const OrderListData& data, SettlingButton settlingSince)
{
    orderListExpandHUD = panel;
    orderEntity = building;

    // A full speed-up costs the order's own gem price and ends the timer; any other type takes its
    // price from the game config.
    const bool finishes = data.speedUpType == SpeedUpType::FULL_HC_COST;
    const int halvingCost = Container::Current().Resolve<DataProviderSystem>().GetGameConfig()->timerSpeedUpGobalHC;
    speedUpContainer->SetActive(!data.hideHCSpeedup);
    speedUpCost->SetText(ConversionUtils::FormatCost(finishes ? data.hcCost : halvingCost));
    speedUpInfoText->SetActive(finishes);
    reduceTime50PercentInfoText->SetActive(!finishes);
    WidgetParts::Rebind(speedUpButton, {this, &OrderListUnderCompletionComponentHUD::SpeedUp});
    settling = settlingSince;
    settling.Keep(speedUpButton);
    ShowTime();
}

void OrderListUnderCompletionComponentHUD::Update()
{
    // Repeated per frame because the settling time runs out while the row is on screen.
    settling.Keep(speedUpButton);
    // OnDisable empties the entity, and a building may lose its list while the row is shown.
    if (orderEntity.hasOrderList())
        ShowTime();
}

void OrderListUnderCompletionComponentHUD::ShowTime()
{
    remainingTimeText->SetText(
        GameUtils::GetFormattedTime(std::max(orderEntity.orderList().completionTime, 0.f), true));
}

void OrderListUnderCompletionComponentHUD::SpeedUp()
{
    if (!settling.IsReady() || !orderEntity.hasOrderList() || orderEntity.orderList().completionTime < 0)
        return;
    OrderListComponent& list = orderEntity.orderList();
    const bool wasBought = list.data->speedUpType == SpeedUpType::FULL_HC_COST
                               ? FinishForGems(list, orderEntity.objectId())
                               : SpeedUpForGems(list.completionTime, Object(), orderEntity.objectId());
    if (!wasBought)
        return;
    // Rebuilding releases this very row to the pool, so the panel's handle is copied out first and
    // no member is read afterwards.
    const Handle<OrderListExpandHUD> panel = orderListExpandHUD;
    panel->UpdateOrderComponents();
    GameUtils::FlashUI(panel->Object(), kFlashSeconds);
}

} // namespace saltmarrow
