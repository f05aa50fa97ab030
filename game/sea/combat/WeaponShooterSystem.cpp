/*
 * Runs the guns of every armed ship in view: it counts reloads down, looks for a target, and
 * creates a bullet aimed ahead of it. A weapon fires only when its own reload and the pause shared
 * by all ships have both run out. Firing also sets both ships fighting, if they are steered by the
 * AI, and starts the two waits again.
 */
#include "game/sea/combat/WeaponShooterSystem.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/sea/combat/Allies.h"
#include "game/sea/ships/Afloat.h"
#include "game/sea/zones/ZoneSpace.h"

namespace saltmarrow {

namespace {

constexpr float kViewportMargin = 0.2f;
constexpr float kMaxPauseAfterShot = 0.5f;
// Degrees from the stern between which a broadside reaches.
constexpr float kBroadsideFrom = 50;
constexpr float kBroadsideTo = 130;

bool IsInAimZone(GameEntity shooter, GameEntity target, const WeaponStatsData& weapon)
{
    if (SqrDistance(shooter, target) >= Squared(weapon.range))
        return false;
    // Only the cone goes on to the angle test. A circle needs no more than the range, and a weapon
    // of any other shape never finds a target.
    if (weapon.aimZoneShape != Constants::AIM_SHAPE_ZONE_CONE)
        return weapon.aimZoneShape == Constants::AIM_SHAPE_ZONE_CIRCLE;
    const float angle = Angle(target.position() - shooter.position(), shooter.transform().Right());
    // The band lies evenly about 90 degrees, so it is the same whichever end of the ship the angle
    // is taken from.
    return angle > kBroadsideFrom && angle < kBroadsideTo;
}

// Ahead of a moving target, and scattered the more the farther that is.
Vec3 AimPoint(Vec3 from, GameEntity target, const WeaponStatsData& weapon)
{
    // Taken to where the target is now, not to where it will be, so the lead is an estimate.
    const float flightTime = Distance(from, target.position()) / weapon.bulletSpeed;
    const Vec3 aim = target.position() + target.zoneObjectStats().currentVelocityVector.value_or(Vec3(0)) * flightTime;
    // The scatter grows with the square of the distance: an aim point at 50 with a range of 100
    // gets a quarter of the inaccuracy.
    return aim + RandomOffset(SqrMagnitude(aim - from) / Squared(weapon.range) * weapon.inaccuracy);
}

void Provoke(GameEntity ship, GameEntity opponent)
{
    // A ship that is already fighting keeps its lastHitter, whoever else joins in.
    if (!ship.hasAIShip() || ship.aIShip().currentState == AIShipState::FIGHT)
        return;
    ship.aIShip().ChangeState(AIShipState::FIGHT);
    ship.aIShip().lastHitter = opponent;
}

} // namespace

void WeaponShooterSystem::Execute()
{
    if (GameTimeSystem::TimeStopped())
        return;

    // Once a frame and outside the loop, or the pause would shrink faster the more ships there
    // are.
    currentSystemDelay -= GameTimeSystem::deltaTime();
    for (GameEntity shooter : Entities(GameMatcher::AllOf(GameMatcher::Weapons, GameMatcher::ZoneObjectStats))) {
        // Ships out of view do not reload either; their weapons go on from where they stopped.
        if (!Utils::IsVisible(shooter.position(), cameraService->activeCamera(), kViewportMargin))
            continue;
        for (Weapon& weapon : shooter.weapons().weapons) {
            // The frame that brings the reload down to zero does not fire; the weapon may do so
            // from the next one.
            if (weapon.currentReloadTime > 0)
                weapon.currentReloadTime -= GameTimeSystem::deltaTime();
            else if (currentSystemDelay < 0)
                TryFire(shooter, weapon);
        }
    }
}

void WeaponShooterSystem::TryFire(GameEntity shooter, Weapon& weapon)
{
    // Without a target neither wait is restarted, so the weapon looks again in the next frame.
    const GameEntity target = GetEntityInWeaponRange(shooter, weapon.baseStats);
    if (!target)
        return;

    Provoke(shooter, target);
    Provoke(target, shooter);
    const Vec3 from = shooter.position();
    factoryEntity->CreateBullet(from, AimPoint(from, target, weapon.baseStats), shooter, weapon.baseStats);
    weapon.currentReloadTime = weapon.baseStats.reloadTime;
    // Never below zero, so the test in Execute lets no other weapon fire in this frame.
    currentSystemDelay = Random::Range(0.0f, kMaxPauseAfterShot);
}

GameEntity WeaponShooterSystem::GetEntityInWeaponRange(GameEntity shooter, const WeaponStatsData& weaponStats)
{
    for (GameEntity target : Entities(GameMatcher::AllOf(GameMatcher::ZoneObjectStats, GameMatcher::Damageable))) {
        if (target != shooter && target.zoneObjectStats().hp > 0 && !AreAllies(shooter, target) &&
            IsInAimZone(shooter, target, weaponStats))
            return target;
    }
    return {};
}

} // namespace saltmarrow
