// The widgets of locked chests, and of things that are emptied by taps.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/screens/widgets/SettlingButton.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

class Button;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class Label;
class ShopItemPanelSystem;

// Base of the large widgets: the chest's name, its loot previews and the button that opens it.
class LockedChestHUD : public HUD_Object {
public:
    ObjectRef componentsParent;
    Handle<Label> title;
    Handle<Button> unlockButton;
    FIELDS_AFTER(HUD_Object, componentsParent, title, unlockButton)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void Disable() override;
    virtual void Unlock() = 0;

protected:
    void Awake() override;
};

// A chest that gems open at once.
class PremiumLockedChestHUD final : public LockedChestHUD {
public:
    Handle<Label> cost;
    FIELDS_AFTER(LockedChestHUD, cost)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void Unlock() override;

private:
    int Price() const;

    Inject<DatabaseService> database;
    Inject<CommandSystem> commandSystem;
    Inject<ShopItemPanelSystem> shopPanel;
};

// A chest that opens when the timer which the player starts has run out.
class TimedLockedChestExpandedHUD final : public LockedChestHUD {
public:
    ObjectRef timerStoppedContainer, timerStartedContainer, speedUpContainer;
    Handle<Label> remainingTime, speedUpCost;
    Handle<Button> speedUpButton;
    FIELDS_AFTER(LockedChestHUD, timerStoppedContainer, timerStartedContainer, speedUpContainer, remainingTime,
                 speedUpCost, speedUpButton)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Unlock() override;
    void OnSpeedUp();

private:
    void Awake() override;

    Inject<DataProviderSystem> dataProvider;
    SettlingButton settling;
};

// The same chest at rest.
class TimedLockedChestHUD final : public HUD_Object {
public:
    ObjectRef timerStoppedContainer, timerStartedContainer;
    Handle<Label> remainingTime;
    FIELDS_AFTER(HUD_Object, timerStoppedContainer, timerStartedContainer, remainingTime)

    void UpdateHUD() override;
};

// How many things are left to tap out.
class TapLootHUD final : public HUD_Object {
public:
    Handle<Label> amountText;
    FIELDS_AFTER(HUD_Object, amountText)

    void UpdateHUD() override;

private:
    WidgetParts::CountText shownAmount;
};

} // namespace saltmarrow
