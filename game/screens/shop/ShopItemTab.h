/*
 * Declares the row widget that shows one shop offer and sells it. The shop panel adds a row for
 * each offer and calls Setup, which must come before any purchase because Buy reads both the
 * record and the offer.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Ptr.h"

namespace saltmarrow {

class Button;
class CameraService;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GridService;
class Image;
class Label;
class ShopItemPanelSystem;
struct ActiveShopItem;
struct ItemShopData;

// One offer of the shop. Buying does not test the pirate level, so the buy button belongs inside `unlockedState`.
class ShopItemTab final : public Behaviour {
public:
    Handle<Label> displayName, description, cost, amountText, minLevel;
    Handle<Image> icon;
    // Exactly one of lockedState and unlockedState is active after Setup, and at most one of the
    // two currency icons.
    ObjectRef soldOut, scIcon, hdIcon, lockedState, unlockedState, freeContainer;
    Handle<Button> buyButton;
    FIELDS(displayName, description, cost, amountText, minLevel, icon, soldOut, scIcon, hdIcon, lockedState,
           unlockedState, freeContainer, buyButton)

    void Setup(Ptr<const ItemShopData> newRecord, Ptr<ActiveShopItem> newOffer);

private:
    void Buy();
    bool HasRoom() const;
    // False means that nothing was spent and the player has been asked about getting more.
    bool Pay();
    void ShowStock();

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GridService> gridService;
    Inject<FactoryGUI> factoryGUI;
    Inject<CommandSystem> commandSystem;
    Inject<CameraService> cameraService;
    Inject<ShopItemPanelSystem> shopPanel;
    // Read-only design data: price, currency, required level and whether the object sells only
    // once.
    Ptr<const ItemShopData> record;
    // Shared with the player's save data, so Buy changes the saved stock directly.
    Ptr<ActiveShopItem> offer;
};

} // namespace saltmarrow
