// The small widgets that each show one fact about an object on a grid.
#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

class DataProviderSystem;
class Image;
class Label;

// What a producer makes, how many it holds, and how near the next one is.
class ObjectContainerHUD final : public HUD_Object {
public:
    Handle<Image> filler;
    Handle<Label> textAmount;
    Handle<Label> textMax;
    Handle<Image> imageItem;

    FIELDS_AFTER(HUD_Object, filler, textAmount, textMax, imageItem)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    WidgetParts::CountText shownAmount;
};

// What a resource node holds, and how many.
class ResourcesHUD final : public HUD_Object {
public:
    Handle<Image> resource;
    Handle<Label> amount;

    FIELDS_AFTER(HUD_Object, resource, amount)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    WidgetParts::CountText shownAmount;
};

class ObjectDescriptionHUD final : public HUD_Object {
public:
    Handle<Label> title;
    Handle<Label> description;

    FIELDS_AFTER(HUD_Object, title, description)

    void Setup(const std::string& hudId, GameEntity owner) override;
};

// Whether a building's expedition waits for a crew, is under way or is back, and its unique reward.
class ExpeditionBuildingHUD final : public HUD_Object {
public:
    ObjectRef active;
    ObjectRef inProgress;
    ObjectRef completed;
    Handle<Image> uniqueItemImage;

    FIELDS_AFTER(HUD_Object, active, inProgress, completed, uniqueItemImage)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    Inject<DataProviderSystem> dataProvider;
};

// Whether an object stands on one of the ship's extension cells.
class ExtensionEquippedHUD final : public HUD_Object {
public:
    ObjectRef equipped;
    ObjectRef notEquipped;

    FIELDS_AFTER(HUD_Object, equipped, notEquipped)

    void UpdateHUD() override;
};

class HPRegenHUD final : public HUD_Object {
public:
    Handle<Label> text;

    FIELDS_AFTER(HUD_Object, text)

    void Setup(const std::string& hudId, GameEntity owner) override;
};

} // namespace saltmarrow
