/*
 * Moves bullets by the fraction of the flight each has covered, which is kept in the bullet
 * component. Once that fraction has passed 1, the next Execute bursts the bullet where it last
 * stood instead of moving it. Nothing moves or lands while game time is stopped.
 */
#include "game/sea/combat/BulletMoveSystem.h"

#include "game/core/components/ZoneComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/sea/combat/BulletHitSystem.h"

namespace saltmarrow {

namespace {

constexpr float kArcSlope = 1.0f / 6;

} // namespace

void BulletMoveSystem::Execute()
{
    if (GameTimeSystem::TimeStopped())
        return;

    for (GameEntity bullet : Entities(GameMatcher::Bullet)) {
        if (bullet.bullet().currentLerpPos > 1)
            Land(bullet);
        else
            Fly(bullet);
    }
}

void BulletMoveSystem::Fly(GameEntity bullet)
{
    BulletComponent& flight = bullet.bullet();
    const float length = Distance(flight.shootPos, flight.targetPos);
    const float progress = flight.currentLerpPos;

    Vec3 position = Lerp(flight.shootPos, flight.targetPos, progress);
    // The height climbs evenly to halfway and falls evenly after: a flight of 12 peaks at 12 * 0.5
    // / 6 = 1.
    position.y = length * std::min(progress, 1 - progress) * kArcSlope;
    flight.previousPos = bullet.position();
    bullet.SetPosition(position);
    // A shot at its own position has no length to divide by, so it goes a whole flight at once.
    flight.currentLerpPos += length > 0 ? GameTimeSystem::deltaTime() * flight.weaponStats.bulletSpeed / length : 1;
}

void BulletMoveSystem::Land(GameEntity bullet)
{
    factoryEntity->CreateVFX(bullet.bullet().weaponStats.missVfx, bullet.position());
    bulletHitSystem->DoAOEDamage(bullet);
    // Last, since the effect and the damage both read the bullet.
    bullet.Destroy();
}

} // namespace saltmarrow
