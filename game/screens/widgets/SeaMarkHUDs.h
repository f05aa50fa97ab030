// The small widgets that mark things at sea.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DataProviderSystem;
class Image;
class Label;
class SceneSystem;
class TapCommandSystem;

// Asks for a tap on flotsam within the ship's reach, or says that the hold is full. A tap on the bubble is a tap on
// the flotsam.
class TapNerbyShipHUD final : public HUD_Object {
public:
    ObjectRef tapContainer;
    ObjectRef noSpaceContainer;
    Handle<Image> icon;

    FIELDS_AFTER(HUD_Object, tapContainer, noSpaceContainer, icon)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    void Awake() override;
    void TapOwner();

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<TapCommandSystem> tapCommands;

    GameEntity playerShip;
};

// The time until a spawner puts out its next object.
class ZoneGroupSpawnerHUD final : public HUD_Object {
public:
    Handle<Image> helperIcon;
    Handle<Label> timer;

    FIELDS_AFTER(HUD_Object, helperIcon, timer)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    // Beside the player's ship rather than over it, on the side where the spawner lies.
    void KeepClearOfShip();

    Inject<SceneSystem> sceneSystem;
};

} // namespace saltmarrow
