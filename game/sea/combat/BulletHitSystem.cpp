/*
 * Finds the bullets that crossed a zone object since their previous position and deals their
 * damage. The line test only sets off the blast: DoAOEDamage decides who is hurt within the
 * weapon's range, and Hit settles each target, provoking AI ships, rolling for a critical hit,
 * taking the damage from armor or hull, recording it and showing the effects. A bullet that hurts
 * nobody is not destroyed here and can hit later.
 */
#include "game/sea/combat/BulletHitSystem.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/behaviours/HitFlasher.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/sea/combat/Allies.h"

namespace saltmarrow {

namespace {

constexpr float kCriticalMultiplier = 2;

// The shooter is ruled out separately, since AreAllies needs a shared group. Once the shooter has
// sunk it has no allies, so its bullets still in flight can hurt its former group.
bool CanDamage(GameEntity shooter, GameEntity target)
{
    return target != shooter && target.hasZoneObject() && target.hasZoneObjectStats() && target.isDamageable() &&
           !AreAllies(shooter, target);
}

// Armor takes a hit no larger than itself. A larger one breaks it and goes to the hull in full.
bool TryAbsorb(ZoneObjectStatsComponent& stats, float damage)
{
    // With armor 10 and hp 50, a hit of 10 leaves armor 0 and hp 50, while a hit of 12 leaves
    // armor 0 and hp 38.
    if (damage <= stats.armor) {
        stats.armor -= damage;
        return true;
    }
    stats.armor = 0;
    stats.hp = std::max(stats.hp - damage, 0.0f);
    return false;
}

} // namespace

void BulletHitSystem::Awake()
{
    playerData = dataProvider->GetPlayerData();
    zoneObjectLayer = LayerMask::Of(Constants::LAYER_MASK_ZONE_OBJECT);
}

void BulletHitSystem::Execute()
{
    for (GameEntity bullet : Entities(GameMatcher::Bullet)) {
        if (Physics::Linecast(bullet.bullet().previousPos, bullet.position(), zoneObjectLayer, Triggers::Ignore) &&
            DoAOEDamage(bullet))
            bullet.Destroy();
    }
}

bool BulletHitSystem::DoAOEDamage(GameEntity bullet)
{
    const BulletComponent& shot = bullet.bullet();
    // A weapon without a blast range still needs a sphere to find its target, so the radius is
    // kept above zero.
    const float radius = std::max(shot.weaponStats.AOEDamageRange, kFloatEpsilon);
    bool hasDamaged = false;
    for (const Handle<Collider>& collider : Physics::OverlapSphere(bullet.position(), radius)) {
        const GameEntity target = sceneSystem->GetEntityWithView(collider->Object());
        if (CanDamage(shot.shooter, target)) {
            Hit(target, shot);
            hasDamaged = true;
        }
    }
    return hasDamaged;
}

void BulletHitSystem::Hit(GameEntity target, const BulletComponent& bullet)
{
    if (target.hasAIShip()) {
        target.aIShip().lastHitter = bullet.shooter;
        target.aIShip().ChangeState(AIShipState::FIGHT);
    }

    const bool isCritical = Random::Value() < bullet.weaponStats.criticalChance;
    const float damage = bullet.weaponStats.damage * (isCritical ? kCriticalMultiplier : 1);
    // TryAbsorb changes the stats right here, so RecordDamage below reads the new hp and armor. An
    // absorbed hit shows the armor text even if it was critical.
    const char* textEffect = TryAbsorb(target.zoneObjectStats(), damage) ? Constants::DB_KEY_ARMOR_HIT_FLOATING_TEXT_VFX
                             : isCritical                                ? Constants::DB_KEY_CRIT_HIT_FLOATING_TEXT_VFX
                                                                         : Constants::DB_KEY_HIT_FLOATING_TEXT_VFX;
    RecordDamage(target.zoneObjectStats(), damage);

    factoryGUI->DisplayFloatingTextWorldPos(fmt::format("-{:.0f}", damage), target.position(), textEffect);
    factoryEntity->CreateVFX(bullet.weaponStats.hitVfx, target.position());
    if (const Handle<HitFlasher> flasher = target.viewObject()->GetComponent<HitFlasher>())
        flasher->StartFlash();
}

void BulletHitSystem::RecordDamage(const ZoneObjectStatsComponent& stats, float damage)
{
    // The totals count the full damage, including what the armor took. Only the player's hp and
    // armor are copied to the player data.
    if (!stats.isPlayer) {
        AnalyticTracker::DamageDealt += damage;
        return;
    }
    playerData->currentShipHp = stats.hp;
    playerData->currentShipArmor = stats.armor;
    AnalyticTracker::DamageTaken += damage;
}

} // namespace saltmarrow
