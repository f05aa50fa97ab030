// What floats over a ship at sea: its name, health and reload gauges, and for the player's ship its course.
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Template.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DatabaseService;
class Image;
class Label;
class Slider;
class SpriteAtlasService;

// The gauge of a single weapon. It keeps no times of its own: its owner passes them in on each
// update.
class WeaponReloadSlotHUD final : public Behaviour {
public:
    Handle<Image> reloadFill;
    ObjectRef reloadFinished;
    FIELDS(reloadFill, reloadFinished)

    void UpdateReloadSlot(float currentReloadTime, float maxReloadTime);
};

class ShipHUD final : public HUD_Object {
public:
    // Follows hpSlider with a delay, so the two differ for a while after a hit.
    Handle<Slider> damageSlider;
    Handle<Slider> hpSlider;
    Handle<Slider> armorSlider;
    Handle<Label> level;
    Handle<Label> name;
    ObjectRef directionContainer;
    Handle<Image> helperIcon;
    // Slots are drawn from the pool by this template and placed under weaponReloadSlotParent.
    Template weaponReloadSlot;
    ObjectRef weaponReloadSlotParent;
    FIELDS_AFTER(HUD_Object, damageSlider, hpSlider, armorSlider, level, name, directionContainer, helperIcon,
                 weaponReloadSlot, weaponReloadSlotParent)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void Disable() override;
    // Call it after Setup, which writes the translated name over whatever was there.
    void OverrideName(const std::string& displayName);

private:
    void UpdateBars(const ZoneObjectStatsComponent& stats);
    void UpdateArrow(const ZoneObjectStatsComponent& stats);
    void UpdateReloadSlots();
    void BuildReloadSlots();
    void ReleaseReloadSlots();

    Inject<DatabaseService> database;
    Inject<SpriteAtlasService> atlasService;
    // In the order of the entity's weapons. The slots are pooled objects, so they are switched off
    // on release and not destroyed.
    std::vector<Handle<WeaponReloadSlotHUD>> weaponReloadSlots;
};

} // namespace saltmarrow
