// The small widgets that mark things at sea.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DatabaseService;
class DataProviderSystem;
class Image;
class Label;
class SceneSystem;
class SpriteAtlasService;

// A widget that pictures a zone object.
class ZoneObjectIconHUD : public HUD_Object {
protected:
    // Hides the image, and gives false, for an object without an icon.
    bool ShowIconOf(GameEntity zoneObject, Image& image);

private:
    Inject<DatabaseService> database;
    Inject<SpriteAtlasService> spriteAtlas;
};

// Asks for a tap on flotsam within the ship's reach, or says that the hold is full.
class TapNerbyShipHUD final : public ZoneObjectIconHUD {
public:
    ObjectRef tapContainer;
    ObjectRef noSpaceContainer;
    Handle<Image> icon;

    FIELDS_AFTER(HUD_Object, tapContainer, noSpaceContainer, icon)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;

    GameEntity playerShip;
};

// The time until a spawner puts out its next object.
class ZoneGroupSpawnerHUD final : public ZoneObjectIconHUD {
public:
    Handle<Image> helperIcon;
    Handle<Label> timer;

    FIELDS_AFTER(HUD_Object, helperIcon, timer)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
};

} // namespace saltmarrow
