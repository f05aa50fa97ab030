// The sign over an island at sea, and the way in: by a tap on it, or by sailing up to the island.
#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

// Forward declarations are enough here, because the class holds these types through handles,
// pointers and injected members or takes them by reference. Code that calls into one of them must
// include its full header.
class Button;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GenericConfirmationPanelSystem;
class GenericYesNoPanelSystem;
class Image;
class Label;
class LevelLoaderSystem;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;
struct LevelDetailsData;
struct ZoneObjectData;

class IslandHUD final : public HUD_Object {
public:
    Handle<Label> nameLocked;
    Handle<Label> nameUnlocked;
    ObjectRef lockContainer;
    ObjectRef unlockContainer;
    ObjectRef notVisistedContainer;
    Handle<Label> unlockLevel;
    ObjectRef costContainer;
    Handle<Label> costText;
    Handle<Image> unlockHelperIcon;
    Handle<Image> lockHelperIcon;
    ObjectRef iconContainer;
    Handle<Image> autoEntranceGauge;
    Handle<Button> visitButton;
    ObjectRef tapText;
    // The list takes the members by identifier, so an entry must be spelled exactly as its
    // declaration above, notVisistedContainer included. The private members below are not part of
    // it.
    FIELDS_AFTER(HUD_Object, nameLocked, nameUnlocked, lockContainer, unlockContainer, notVisistedContainer,
                 unlockLevel, costContainer, costText, unlockHelperIcon, lockHelperIcon, iconContainer,
                 autoEntranceGauge, visitButton, tapText)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Disable() override;

    // Tutorials close islands for a while.
    bool canEnterLevel() const { return canEnter; }
    void SetCanEnterLevel(bool value);
    // Outside code can ask for entry only through here, because AskForFee, PayFee and LoadLevel
    // are private.
    void TryEnterIsland();

private:
    void Awake() override;
    void ShowState(const ZoneObjectData& island);
    void BuildIcons(const ZoneObjectData& island);
    void ReleaseIcons();
    bool IsVisited() const;
    Vec3 ShipToIsland() const;
    // Whether the ship lies near enough for a tap to land.
    bool IsWithinReach() const;
    bool IsShipAlongside() const;
    void UpdateGauge();
    void Refuse(const std::string& reason);
    void AskForFee();
    void PayFee(const LevelDetailsData& level);
    void LoadLevel(const std::string& levelId);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGui;
    Inject<GenericConfirmationPanelSystem> confirmationPanel;
    Inject<GenericYesNoPanelSystem> yesNoPanel;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<SceneSystem> sceneSystem;
    Inject<ShopItemPanelSystem> shop;
    Inject<SpriteAtlasService> atlasService;

    // Points to const data: the level's row can be read through it but not changed.
    Ptr<const LevelDetailsData> levelDetails;
    // Default constructed, so it names no ship until one is assigned.
    GameEntity playerShip;
    std::vector<ObjectRef> icons;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;
    bool hasUnlockedIsland = false;
    // Starts true, so an island is open until SetCanEnterLevel is told otherwise. canEnterLevel
    // reports this flag alone and says nothing about level, fee or distance.
    bool canEnter = true;
    bool entering = false;
};

} // namespace saltmarrow
