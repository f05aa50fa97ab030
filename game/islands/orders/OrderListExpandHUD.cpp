/*
 * Builds the panel of a building's order list and carries out what its buttons ask for: collecting
 * objects, paying gold, filling for gems and completing. UpdateOrderComponents is the centre: it
 * drops the rows and adds new ones that fit the locks and the state of the list, and it remembers
 * what it showed. UpdateHUD compares that memory with the live list, so changes made elsewhere
 * also lead to a rebuild. The actions change the list through the order list system and then
 * rebuild. Rows are pooled, so no handle to one may be kept across a rebuild.
 */
#include "game/islands/orders/OrderListExpandHUD.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/orders/OrderComponentHUDs.h"
#include "game/islands/orders/OrderListSystem.h"
#include "game/screens/GUIStates.h"
#include "game/screens/chests/LootPreviews.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(OrderListExpandHUD)
REGISTER_BEHAVIOUR(OrderListThiefChestExpandHUD)

using States = OrderListComponent::States;

namespace {

// The asset id of the order's hint; empty when it has none.
std::string HintOf(const OrderListData& data, const std::string& orderId)
{
    const auto* pair = FindIf(data.hintMapping, [&](const auto& each) { return each.first == orderId; });
    return pair ? pair->second : "";
}

} // namespace

void OrderListExpandHUD::Awake()
{
    HUD_Object::Awake();
    // Objects that move on the grid change which orders can be collected, so the rows must follow.
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
}

void OrderListExpandHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    // Opened by a tap on the building: what shows is what the player came to see.
    shownEntity = {};
    // A fresh guard goes with the emptied entity: the first rebuild finds no match with what was
    // shown and leaves the guard unarmed.
    spendSettling = {};
    UpdateOrderComponents();
}

void OrderListExpandHUD::Disable()
{
    ClearRows();
    shownEntity = {};
    HUD_Object::Disable();
}

// The list also moves on without the panel: by its timer, or by a drop.
void OrderListExpandHUD::UpdateHUD()
{
    if (!entity.hasOrderList())
        return;
    // Both values are stored by the rebuild, so one change leads to one rebuild and not to one per
    // frame. A purchase alone changes neither, which is why PayPrice rebuilds by itself.
    if (entity.orderList().currentState != shownState || entity.orderList().GetFillPercentage() != shownFill)
        UpdateOrderComponents();
}

void OrderListExpandHUD::Receive(const std::string&, const GameEntity&)
{
    // The event can arrive while the panel has no building.
    if (entity)
        UpdateOrderComponents();
}

template <class Row>
Handle<Row> OrderListExpandHUD::AddRow(const std::string& templateKey)
{
    return WidgetParts::AddPooled(templateKey, componentsParent)->GetComponent<Row>();
}

void OrderListExpandHUD::ClearRows()
{
    // The list is emptied before the rows go back to the pool, so no handle to a released row
    // stays behind. Hints are cleared first, while the rows are still in use.
    for (const Handle<OrderListComponentHUD>& row : std::exchange(orderListComponents, {}))
        row->ClearHint();
    WidgetParts::ReleaseChildren(componentsParent);
}

void OrderListExpandHUD::UpdateOrderComponents()
{
    // Runs before the check below, so a building that has lost its list leaves no old rows
    // standing.
    ClearRows();
    if (!entity.hasOrderList())
        return;
    const OrderListComponent& list = entity.orderList();
    const OrderListData& data = *list.data;
    // The panel stayed open on this building while its list moved on: the finger is where the last button was.
    if (shownEntity == entity && shownState != list.currentState)
        spendSettling.Arm({});
    // Stored after the comparison above, which needs the former values, and before the rows are
    // added.
    shownEntity = entity;
    shownState = list.currentState;
    shownFill = list.GetFillPercentage();

    // The first unmet condition decides: ship level, then discovery, then mission step. The rows
    // of the state appear when all three are met.
    if (orderListSystem->IsLockedByLevel(data))
        AddLevelLockRows(data);
    else if (!orderListSystem->IsDiscoveryMet(data))
        AddDiscoveryRow(data);
    else if (!orderListSystem->IsMissionStepMet(data))
        AddMissionRow(data);
    else
        AddRowsOfState(list);
    title->SetText(WidgetParts::ObjectName(entity.objectId()));
}

void OrderListExpandHUD::AddRowsOfState(const OrderListComponent& list)
{
    switch (list.currentState) {
    case States::ORDER:
        CreateOrderListRequirements(*list.data);
        break;
    case States::REQUIRES_ARENA_COMPLETION:
        AddArenaRow(*list.data);
        break;
    case States::UNDER_COMPLETION:
        // The guard is handed over by value; it is armed if the state changed under an open panel,
        // and the row then holds its button back.
        AddRow<OrderListUnderCompletionComponentHUD>("object_order_under_completion_comp_hud")
            ->Init(this, entity, *list.data, spendSettling);
        break;
    case States::COMPLETE_READY:
        WidgetParts::Rebind(AddRow<OrderListCompletedComponentHUD>("object_order_completed_comp_hud")->complete,
                            {this, &OrderListExpandHUD::Complete});
        break;
    // A finished list has no rows, just the title.
    case States::COMPLETED:
        break;
    }
}

void OrderListExpandHUD::CreateOrderListRequirements(const OrderListData& data)
{
    // Object orders come before type orders, and entries with a wanted amount of zero get no row.
    for (const CountList* orders : {&data.objectOrderList, &data.typeOrderList})
        for (const auto& [orderId, wanted] : *orders)
            if (wanted > 0)
                AddOrderRow(orderId);

    const OrderListComponent& list = entity.orderList();
    // The gold button can be pressed once all orders are filled; after payment the row shows its
    // paid side.
    if (data.scCost > 0)
        AddRow<OrderCostComponentHUD>("order_cost_sc_comp_hud")
            ->SetCost(data.scCost, list.hasPurchased, list.Filled(), {this, &OrderListExpandHUD::PayPrice});
    if (data.canForceFill && data.hcCost > 0) {
        // The price is captured by value, so the gems asked for in the dialog are the ones shown
        // on the button, even if the fill changes meanwhile.
        const int cost = ForceFillCost();
        AddRow<OrderCostComponentHUD>("order_cost_hc_comp_hud")->SetCost(cost, false, true, [this, cost] {
            OfferForceFill(cost);
        });
    }
}

void OrderListThiefChestExpandHUD::CreateOrderListRequirements(const OrderListData& data)
{
    // The loot still held is previewed above the usual rows, which the base class adds afterwards.
    if (entity.hasLootHolder() && !entity.lootHolder().remainingLoot.empty()) {
        LootData preview;
        for (const LootHolderComponent::Loot& loot : entity.lootHolder().remainingLoot)
            preview.guaranteedObjectLoot.emplace_back(loot.objectId, loot.amount);
        WidgetParts::AddPooled("guaranteed_loot_comp_hud", componentsParent)
            ->GetComponent<LockedChestGuaranteedCompHUD>()
            ->Init(preview);
    }
    OrderListExpandHUD::CreateOrderListRequirements(data);
}

void OrderListExpandHUD::AddOrderRow(const std::string& orderId)
{
    const OrderListComponent& list = entity.orderList();
    // An id the list doesn't know gives no order and no row.
    const auto order = list.GetOrder(orderId);
    if (!order)
        return;
    const bool isObjectOrder = list.IsObjectOrder(orderId);
    // Object orders take the icon named in their record; type orders build the name, so "wood"
    // would become "wood_type".
    const std::string icon = isObjectOrder ? database->Get<GridObjectDataExtension>(orderId)->icon : orderId + "_type";
    // The id is copied into the action, because the button is pressed long after this call has
    // returned.
    const Action collect = [=, this] { isObjectOrder ? CollectObjectOrder(orderId) : CollectTypeOrder(orderId); };
    const Action hint = [=, this] { ShowHint(orderId); };

    const auto row = AddRow<OrderListComponentHUD>(isObjectOrder ? "object_order_comp_hud" : "type_order_comp_hud");
    // An empty action hides the hint button. The collect mark depends on there being at least one
    // candidate on the grid.
    row->Init(orderId, spriteAtlas->GetSprite(icon), order->amount, order->target, collect,
              HintOf(*list.data, orderId).empty() ? Action() : hint, !Candidates(orderId, isObjectOrder).empty(),
              Contains(list.data->storeUnlimited, orderId));
    orderListComponents.push_back(row);
}

void OrderListExpandHUD::AddLevelLockRows(const OrderListData& data)
{
    // Orders exempt from the ship level stay collectable while the rest of the list is locked.
    for (const std::string& orderId : data.ignoreOrderShipLevel)
        if (entity.orderList().IsValidOrder(orderId))
            AddOrderRow(orderId);
    AddRow<OrderListShipUnlockComponentHUD>("object_order_ship_unlock_comp_hud")
        ->shipLevelText->SetText(std::to_string(data.minShipLevel));
}

void OrderListExpandHUD::AddArenaRow(const OrderListData& data)
{
    const auto opponent = dataProvider->GetBlackListData(data.requiresArenaCompletion);
    const auto row = AddRow<OrderListArenaComponentHUD>("order_arena_completion_comp_hud");
    row->displayName->SetText(
        Localization::Translate("Ships/" + database->Get<ZoneObjectData>(opponent->opponentObjectId)->typeId));
    WidgetParts::Rebind(row->showMe, [this] { guiService->ChangeState(GUIStates::kBlackList); });
}

void OrderListExpandHUD::AddDiscoveryRow(const OrderListData& data)
{
    const auto wanted = database->Get<GridObjectDataExtension>(data.prerequisiteDiscovery);
    const auto row = AddRow<OrderListDiscoverComponentHUD>("object_order_discovery_comp_hud");
    row->discoveryName->SetText(fmt::format("{} lvl {}", WidgetParts::ObjectName(wanted->objectId), wanted->level));
    row->orderIcon->SetSprite(spriteAtlas->GetSprite(wanted->icon));
}

void OrderListExpandHUD::AddMissionRow(const OrderListData& data)
{
    const auto row = AddRow<OrderListMissionComponentHUD>("object_order_mission_comp_hud");
    row->missionName->SetText(
        dataProvider->GetMissionDataFromStep(data.prerequisiteMissionStepCompletion)->missionName);
    WidgetParts::Rebind(row->showMissionButton, [this] { guiService->ChangeState(GUIStates::kMissionTimeline); });
}

void OrderListExpandHUD::ShowHint(const std::string& orderId)
{
    // The row is looked up by id at the time of the press, since rebuilds replace the rows.
    const auto* row = FindIf(orderListComponents, [&](const auto& each) { return each->orderId == orderId; });
    if (!row || !entity.hasOrderList())
        return;
    // A second press hides a hint that is still shown.
    if ((*row)->HasHint())
        (*row)->ClearHint();
    else if (const std::string hint = HintOf(*entity.orderList().data, orderId); !hint.empty())
        (*row)->ShowHint(hint, dataProvider->GetGameConfig()->orderHintMaxShowTime);
}

// Lists what could be delivered, lowest level first, so that the front is the cheapest object to
// give away. With levels 3, 1 and 2 the front is level 1; equal levels keep the order of the
// scene.
std::vector<GameEntity> OrderListExpandHUD::Candidates(const std::string& orderId, bool isObjectOrder)
{
    std::vector<GameEntity> objects = isObjectOrder ? sceneSystem->GetAllEntitiesWithObjectId(orderId)
                                                    : sceneSystem->GetAllEntitiesWithTypeOnGrid(orderId);
    // The building must not deliver itself, and an object without a pivot on the grid doesn't
    // count.
    std::erase_if(objects, [this](GameEntity each) { return each == entity || !each.hasGrid() || !each.grid().pivot; });
    std::ranges::stable_sort(objects, {}, [](GameEntity each) { return each.objectIdentity().level; });
    return objects;
}

void OrderListExpandHUD::CollectObjectOrder(const std::string& objectId)
{
    Collect(objectId, true, 0);
}

void OrderListExpandHUD::CollectTypeOrder(const std::string& typeId)
{
    // The notice is raised by three tenths of the button's height, 18 for a button 60 high, or not
    // at all without rows.
    const float buttonHeight =
        orderListComponents.empty() ? 0 : orderListComponents.front()->collect->Object()->Rect().WorldRect().Size().y;
    Collect(typeId, false, 0.3f * buttonHeight);
}

void OrderListExpandHUD::Collect(const std::string& orderId, bool isObjectOrder, float noticeRaise)
{
    // Presses are ignored while a delivery is under way or when the order takes no more.
    if (!enableCollection || !entity.hasOrderList() || !entity.orderList().CanAddOrder(orderId))
        return;
    if (const std::vector<GameEntity> objects = Candidates(orderId, isObjectOrder); !objects.empty()) {
        // The first candidate is handed over as the one to deliver.
        SceneAttachment::AttachRoutine(CollectRoutine(objects.front(), orderId));
        return;
    }
    ShowNotice("NOT FOUND", noticeRaise);
    ShowHint(orderId);
}

// The parameters are taken by value because the routine outlives the call, and with it the
// caller's list of candidates.
Routine OrderListExpandHUD::CollectRoutine(GameEntity object, std::string orderId)
{
    // The object is counted before the flight starts and before completion is tried, so the check
    // sees the new amount. Its level is read while it is still untouched.
    orderListSystem->AddOrder(orderId, object.objectIdentity().level, entity);
    orderListSystem->FlyInto(object, entity);
    orderListSystem->TryCompleteOrder(object, entity.grid().pivot, OrderListSystem::kDeliverySeconds);
    UpdateOrderComponents();

    enableCollection = false;
    // No second delivery can start from this panel until the wait ends. If the panel lost its
    // building in the steps above, there is nothing to wait for.
    co_await WaitSeconds{entity ? OrderListSystem::kDeliverySeconds : 0};
    enableCollection = true;
}

void OrderListExpandHUD::PayPrice()
{
    // A copy, so that the steps below stay with the same building even if the panel moves on.
    const GameEntity building = entity;
    OrderListComponent& list = building.orderList();
    // Checked before the gold is spent, so an unfilled order costs nothing.
    if (!list.Filled()) {
        ShowNotice("COMPLETE ORDER");
        return;
    }
    if (!shop->TrySpendGold(list.data->scCost))
        return;
    // Must be set before completion is tried, which would otherwise find the price unpaid.
    list.hasPurchased = true;
    AnalyticTracker::TrackSpendSC("order_fill", list.data->scCost, list.data->id, building.objectId());
    orderListSystem->TryCompleteOrder(building);
    UpdateOrderComponents();
}

int OrderListExpandHUD::ForceFillCost()
{
    const OrderListComponent& list = entity.orderList();
    const int priceInGems = GameUtils::GetHCCostForSC(list.data->scCost, dataProvider->GetGameConfig()->HCtoSC);
    // The missing share of the gem price plus the gold price in gems. With a quarter filled, a gem
    // price of 40 and gold worth 5 gems, it is 0.75 * 40 + 5 = 35. Fractions are cut off, and the
    // result is at least 1.
    return std::max(TruncToInt((1 - list.GetFillPercentage()) * list.data->hcCost + priceInGems), 1);
}

void OrderListExpandHUD::OfferForceFill(int cost)
{
    // Room is checked before gems, so the player isn't sent to buy gems for an order that couldn't
    // be completed anyway.
    if (!HasEnoughSpaceForCompletion())
        ShowNotice(kNoSpaceText);
    else if (!dataProvider->HasHC(cost))
        shop->AskForMoreGems();
    else // by the time of the answer this widget may show another building
        yesNoPanel->Setup("Quick complete order", fmt::format("Would you like to spend {0} gems?", cost),
                          [this, building = entity, cost] { ForceFill(building, cost); });
}

void OrderListExpandHUD::ForceFill(GameEntity building, int cost)
{
    // The answer comes later than the offer, so the list and its state are checked again. Spending
    // stands last in the condition, so gems go only when the earlier checks have passed.
    if (!building.hasOrderList() || building.orderList().currentState != States::ORDER || !shop->TrySpendGems(cost))
        return;
    OrderListComponent& list = building.orderList();
    AnalyticTracker::TrackSpendHC("force_fill", cost, list.data->id, building.objectId());
    list.ForceFillAllOders();
    // The gold price is part of the gems just paid, so it counts as settled.
    list.hasPurchased = true;
    orderListSystem->TryCompleteOrder(building);
    // Rebuilds for the building the panel shows now, which need not be the one just filled.
    UpdateOrderComponents();
}

bool OrderListExpandHUD::HasEnoughSpaceForCompletion()
{
    // Needs a building with an order list; the callers reach it from rows that exist only for one.
    return orderListSystem->HasEnoughSpaceForCompletion(*entity.orderList().data);
}

// No rebuild is asked for here: UpdateHUD sees the new state if the completion changes it.
void OrderListExpandHUD::Complete()
{
    if (HasEnoughSpaceForCompletion())
        orderListSystem->TryCompleteOrder(entity);
    else
        ShowNotice(kNoSpaceText);
}

// An answer to a touch on the card stands over the card, which a text of the world would hide.
void OrderListExpandHUD::ShowNotice(const std::string& text, float raise)
{
    factoryGUI->DisplayFloatingTextAtPointer(text, raise);
}

} // namespace saltmarrow
