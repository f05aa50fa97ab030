/*
 * Fills a ship's floating sign and its row of reload gauges. Setup writes what stays fixed, such
 * as name, level and icon, and UpdateHUD then refreshes bars, course arrow and gauges from the
 * entity's components. The gauges come from a pool, and gauge i mirrors weapon i, so their number
 * is matched to the weapons before they are updated. Disable gives them back.
 */
#include "game/screens/sea/ShipHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/components/Components.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gui/SpriteAtlasService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(WeaponReloadSlotHUD)
REGISTER_BEHAVIOUR(ShipHUD)

void WeaponReloadSlotHUD::UpdateReloadSlot(float currentReloadTime, float maxReloadTime)
{
    const bool isReloading = currentReloadTime > 0;
    // The range runs backwards, so the gauge fills as the time left shrinks: with 4 seconds in all
    // and 1 left it stands at 0.75.
    reloadFill->SetFillAmount(InverseLerp(maxReloadTime, 0, currentReloadTime));
    reloadFill->Object()->SetActive(isReloading);
    reloadFinished->SetActive(!isReloading);
}

void ShipHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    const Ptr<ZoneObjectData> ship = database->Get<ZoneObjectData>(entity.objectId());
    level->SetText(std::to_string(entity.objectIdentity().level));
    name->SetText(Localization::Translate("Ships/" + ship->typeId));
    // Without an icon the image is hidden and its old sprite is left in place.
    helperIcon->Object()->SetActive(!ship->icon.empty());
    if (!ship->icon.empty()) {
        helperIcon->SetSprite(atlasService->GetSprite(ship->icon));
        helperIcon->SetNativeSize();
    }
    // The trailing bar starts empty and eases up to the health bar over the first updates.
    damageSlider->SetValue(0);
    BuildReloadSlots();
}

void ShipHUD::OverrideName(const std::string& displayName)
{
    // Stays until the next Setup, because UpdateHUD does not write the name.
    name->SetText(displayName);
}

void ShipHUD::UpdateHUD()
{
    if (!entity.hasZoneObjectStats())
        return;
    UpdateBars(entity.zoneObjectStats());
    UpdateArrow(entity.zoneObjectStats());
    UpdateReloadSlots();
}

void ShipHUD::Disable()
{
    ReleaseReloadSlots();
    HUD_Object::Disable();
}

// The damage bar trails behind the health bar, to show what the last hits took.
void ShipHUD::UpdateBars(const ZoneObjectStatsComponent& stats)
{
    // Measured against hit points and armor together: 50 hp with a maximum of 80 and armor of 20
    // gives 0.5.
    const float health = InverseLerp(0, stats.maxHp + stats.armor, stats.hp);
    hpSlider->SetValue(health);
    // Each update closes a share of the gap: at a delta of 0.02 that is 4 percent, so a gap of 0.5
    // shrinks to 0.48.
    damageSlider->SetValue(Lerp(damageSlider->Value(), health, 2 * Time::EngineDelta()));
    // Shows whether there is armor, not how much.
    armorSlider->SetValue(stats.armor > 0 ? 1 : 0);
}

void ShipHUD::UpdateArrow(const ZoneObjectStatsComponent& stats)
{
    // The direction is optional, and it is read below only when this test has found one.
    const bool isSteered = stats.isPlayer && stats.targetDirection;
    directionContainer->SetActive(isSteered);
    if (isSteered)
        directionContainer->SetLocalEulerAngles({0, 0, -SignedAngle(kRight, *stats.targetDirection, kUp)});
}

void ShipHUD::UpdateReloadSlots()
{
    if (!entity.hasWeapons())
        return;
    const std::vector<Weapon>& weapons = entity.weapons().weapons;
    // Keeps the index below within both lists. A weapon swapped for another needs no rebuild,
    // since the times are passed anew on each update.
    if (weapons.size() != weaponReloadSlots.size())
        BuildReloadSlots();
    for (std::size_t i = 0; i < weapons.size(); ++i)
        weaponReloadSlots[i]->UpdateReloadSlot(weapons[i].currentReloadTime, weapons[i].baseStats.reloadTime);
}

void ShipHUD::BuildReloadSlots()
{
    ReleaseReloadSlots();
    // An entity without weapons ends up with no slots, as the old ones are already released.
    while (entity.hasWeapons() && weaponReloadSlots.size() < entity.weapons().weapons.size()) {
        const ObjectRef slot = FactoryPool::GetPooled(weaponReloadSlot, weaponReloadSlotParent);
        weaponReloadSlots.push_back(slot->GetComponent<WeaponReloadSlotHUD>());
    }
}

void ShipHUD::ReleaseReloadSlots()
{
    // The list is empty before the loop begins, so a second release finds nothing to do.
    for (const auto& slot : std::exchange(weaponReloadSlots, {}))
        slot->Object()->SetActive(false);
}

} // namespace saltmarrow
