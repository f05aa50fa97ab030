#pragma once

#include "engine/di/Inject.h"
#include "game/core/components/OrderListComponent.h"
#include "game/core/data/RecordsFwd.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/screens/widgets/SettlingButton.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GUIService;
class GenericYesNoPanelSystem;
class Label;
class OrderListComponentHUD;
class OrderListSystem;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;

// The panel of a selected building with an order list: what it wants, what that costs, and what it is waiting for.
class OrderListExpandHUD : public HUD_Object, public IEventListener<GameEntity> {
public:
    ObjectRef componentsParent;
    Handle<Label> title;
    FIELDS_AFTER(HUD_Object, componentsParent, title)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void Disable() override;
    void UpdateHUD() override;
    void Receive(const std::string& eventId, const GameEntity& placed) override;

    void UpdateOrderComponents();
    // These deliver an object from the grid without a drag.
    void CollectObjectOrder(const std::string& objectId);
    void CollectTypeOrder(const std::string& typeId);
    // Hides the hint when it is shown already.
    void ShowHint(const std::string& orderId);
    bool HasEnoughSpaceForCompletion();
    // In gems.
    int ForceFillCost();

protected:
    void Awake() override;
    virtual void CreateOrderListRequirements(const OrderListData& data);

private:
    template <class Row>
    Handle<Row> AddRow(const std::string& templateKey);
    void ClearRows();
    void AddRowsOfState(const OrderListComponent& list);
    void AddOrderRow(const std::string& orderId);
    void AddLevelLockRows(const OrderListData& data);
    void AddArenaRow(const OrderListData& data);
    void AddDiscoveryRow(const OrderListData& data);
    void AddMissionRow(const OrderListData& data);

    // The objects that could be delivered, lowest level first.
    std::vector<GameEntity> Candidates(const std::string& orderId, bool isObjectOrder);
    void Collect(const std::string& orderId, bool isObjectOrder, float noticeRaise);
    Routine CollectRoutine(GameEntity object, std::string orderId);
    void PayPrice();
    void OfferForceFill(int cost);
    void ForceFill(GameEntity building, int cost);
    void Complete();
    // `raise` is in pixels.
    void ShowNotice(const std::string& text, float raise = 0);

    Inject<DatabaseService> database;
    Inject<SpriteAtlasService> spriteAtlas;
    Inject<DataProviderSystem> dataProvider;
    Inject<OrderListSystem> orderListSystem;
    Inject<FactoryGUI> factoryGUI;
    Inject<GenericYesNoPanelSystem> yesNoPanel;
    Inject<SceneSystem> sceneSystem;
    Inject<GUIService> guiService;
    Inject<ShopItemPanelSystem> shop;

    bool enableCollection = true;
    std::vector<Handle<OrderListComponentHUD>> orderListComponents;
    OrderListComponent::States shownState = OrderListComponent::States::ORDER;
    float shownFill = 0;
    // The building the rows were last built for, while the panel stays open.
    GameEntity shownEntity;
    // Set going when the list moves on while the panel stays open.
    SettlingButton spendSettling;
};

// The same for a thief's chest, with what is inside at the top.
class OrderListThiefChestExpandHUD final : public OrderListExpandHUD {
private:
    void CreateOrderListRequirements(const OrderListData& data) override;
};

} // namespace saltmarrow
