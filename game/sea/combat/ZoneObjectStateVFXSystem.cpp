/*
 * Turns the smoke of each ship on or off by its share of hit points left: at 30 of 100 it smokes,
 * at 50 it does not.
 */
#include "game/sea/combat/ZoneObjectStateVFXSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/entities/Contexts.h"

namespace saltmarrow {

namespace {

constexpr float kSmokingHealth = 0.4f;

} // namespace

void ZoneObjectStateVFXSystem::Execute()
{
    using namespace GameMatcher;
    for (GameEntity ship : Entities(AllOf(ZoneObjectStats, ZoneObject, ZoneObjectStateVFX))) {
        const ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
        // A ship with no hit points left stops smoking.
        const bool smokes = stats.hp > 0 && stats.hp / stats.maxHp < kSmokingHealth;
        if (const ObjectRef smoke = ship.zoneObjectStateVFX().smokeVFX; smoke && smoke->ActiveSelf() != smokes)
            smoke->SetActive(smokes);
    }
}

} // namespace saltmarrow
