/*
 * Writes a weapon's name, description and figures into labels, once, when the widget is set up for
 * its owner. A figure that changes later shows only after another Setup.
 */
#include "game/screens/sea/WeaponHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Label.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/ZoneObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(WeaponHUD)

void WeaponHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    displayName->SetText(WidgetParts::ObjectName(entity.objectId()));
    description->SetText(WidgetParts::ObjectDescription(entity.objectId()));

    // The owner must be an object that has weapon stats, as the result is dereferenced at once.
    const WeaponStatsData& stats = *dataProvider->GetWeaponStatsData(entity.objectId());
    // The g format drops trailing zeros, so 12.0 reads 12 and 2.5 stays 2.5.
    damageText->SetText(fmt::format("{:g}", stats.damage));
    rangeText->SetText(fmt::format("{:g}", stats.range));
    realoadTimeText->SetText(GameUtils::GetFormattedTime(stats.reloadTime, false));
    inacurracy->SetText(fmt::format("{:g}", stats.inaccuracy));
    // Stored as a fraction: 0.15 reads 15%.
    criticalChance->SetText(fmt::format("{:g}%", stats.criticalChance * 100));
    bulletSpeed->SetText(fmt::format("{:g}", stats.bulletSpeed));
}

} // namespace saltmarrow
