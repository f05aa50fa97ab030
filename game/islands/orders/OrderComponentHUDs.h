#pragma once

#include "engine/base/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/screens/widgets/SettlingButton.h"

namespace saltmarrow {

// The rows that an order list's panel is put together from.
class Button;
class Image;
class Label;
class OrderListExpandHUD;
class Slider;

// One wanted object or type, with its progress.
class OrderListComponentHUD final : public Behaviour {
public:
    Handle<Image> orderIcon;
    Handle<Slider> orderProgress;
    Handle<Label> orderProgressText;
    Handle<Button> collect;
    Handle<Button> hintButton;
    ObjectRef tick;
    ObjectRef canCollect;
    ObjectRef hintParent;
    FIELDS(orderIcon, orderProgress, orderProgressText, collect, hintButton, tick, canCollect, hintParent)

    std::string orderId;

    // Without a hint action there is no hint button.
    void Init(const std::string& id, Sprite sprite, int currentAmount, int targetAmount, Action collectAction,
              Action hintAction, bool isOnGrid, bool storeUnlimited);
    bool HasHint() const { return bool(currentHint); }
    // A hint that is shown already stays, for the new time.
    void ShowHint(const std::string& templateKey, float maxShowTime);
    void ClearHint();

private:
    void Update() override;

    ObjectRef currentHint;
    float hintElapseTime = 0;
    float hintMaxShowTime = 0;
};

// A price in gold or gems.
class OrderCostComponentHUD final : public Behaviour {
public:
    Handle<Label> costText;
    ObjectRef hasNotPayedContainer;
    ObjectRef hasPayedContainer;
    Handle<Button> payButton;
    FIELDS(costText, hasNotPayedContainer, hasPayedContainer, payButton)

    void SetCost(int cost, bool hasPurchased, bool interactable, Action onPurchase);
};

// The running timer, and its speed-up.
class OrderListUnderCompletionComponentHUD final : public Behaviour {
public:
    Handle<Label> remainingTimeText;
    Handle<Label> speedUpCost;
    ObjectRef speedUpContainer;
    ObjectRef speedUpInfoText;
    ObjectRef reduceTime50PercentInfoText;
    Handle<Button> speedUpButton;
    FIELDS(remainingTimeText, speedUpCost, speedUpContainer, speedUpInfoText, reduceTime50PercentInfoText,
           speedUpButton)

    // `settlingSince` runs when the order has just filled while its panel was open: the finger that filled it is
    // on the speed-up button.
    void Init(Handle<OrderListExpandHUD> panel, GameEntity building, const OrderListData& data,
              SettlingButton settlingSince = {});

private:
    void Update() override;
    void OnDisable() override { orderEntity = {}; }
    void ShowTime();
    void SpeedUp();

    Handle<OrderListExpandHUD> orderListExpandHUD;
    GameEntity orderEntity;
    SettlingButton settling;
};

struct OrderListShipUnlockComponentHUD final : Behaviour {
    Handle<Label> shipLevelText;
    FIELDS(shipLevelText)
};

struct OrderListArenaComponentHUD final : Behaviour {
    Handle<Button> showMe;
    Handle<Label> displayName;
    FIELDS(showMe, displayName)
};

struct OrderListCompletedComponentHUD final : Behaviour {
    Handle<Button> complete;
    FIELDS(complete)
};

struct OrderListDiscoverComponentHUD final : Behaviour {
    Handle<Label> discoveryName;
    Handle<Image> orderIcon;
    FIELDS(discoveryName, orderIcon)
};

struct OrderListMissionComponentHUD final : Behaviour {
    Handle<Label> missionName;
    Handle<Button> showMissionButton;
    FIELDS(missionName, showMissionButton)
};

} // namespace saltmarrow
