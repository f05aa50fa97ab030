/*
 * Drives the zone's ships through their rigidbodies. Each run first raises or lowers a ship's
 * speed and turn rate, then bends its velocity towards the bow, then turns it, so the two later
 * steps use the speeds just worked out. What has to last between runs is kept in the ship's stats
 * component. While game time is stopped, all rigidbodies are held still instead.
 */
#include "game/sea/ships/ZoneObjectMoverSystem.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"

namespace saltmarrow {

namespace {

constexpr float kGrip = 2;            // how quickly the velocity follows the bow, per second
constexpr float kOnCourseAngle = 175; // between the stern and the target direction

} // namespace

void ZoneObjectMoverSystem::Execute()
{
    if (GameTimeSystem::TimeStopped()) {
        ClearEntitiesVelocity();
        return;
    }

    using namespace GameMatcher;
    for (GameEntity ship :
         Entities(AllOf(ZoneObject, ZoneObjectStats, GameMatcher::Rigidbody).NoneOf(DestroyZoneEntity))) {
        if (ship.zoneObjectStats().movementType.empty())
            continue;
        Accelerate(ship.zoneObjectStats());
        MoveShip(ship);
        RotateShip(ship);
    }
}

void ZoneObjectMoverSystem::ClearEntitiesVelocity()
{
    for (GameEntity entity : Entities(GameMatcher::Rigidbody))
        entity.rigidbody().value->SetVelocity(Vec3(0));
}

void ZoneObjectMoverSystem::Accelerate(ZoneObjectStatsComponent& stats)
{
    // Without a target direction the step is negative, so both speeds fall to 0. At speed 3.9,
    // maximum 4 and an increase of 0.2 the clamp gives 4.
    const float step = (stats.targetDirection ? 1 : -1) * GameTimeSystem::deltaTime();
    stats.currentVelocity = Clamp(stats.currentVelocity + step * stats.acceleration, 0, stats.maxSpeed);
    stats.currentTurnVelocity = Clamp(stats.currentTurnVelocity + step * stats.turnAcceleration, 0, stats.maxTurnSpeed);
}

void ZoneObjectMoverSystem::MoveShip(GameEntity ship)
{
    ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
    const Vec3 wanted = -ship.transform().Right() * stats.currentVelocity;
    // The first call only stores the starting velocity; the rigidbody is set from the next call
    // on.
    if (!stats.currentVelocityVector) {
        stats.currentVelocityVector = wanted;
        return;
    }
    stats.currentVelocityVector = Lerp(*stats.currentVelocityVector, wanted, kGrip * GameTimeSystem::deltaTime());
    ship.rigidbody().value->SetVelocity(*stats.currentVelocityVector);
}

void ZoneObjectMoverSystem::RotateShip(GameEntity ship)
{
    const ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
    if (!stats.targetDirection)
        return;

    const Vec3 stern = ship.transform().Right();
    const float angle = Angle(stern, *stats.targetDirection);
    // The stern points 180 degrees away from the target when the ship is dead on course, so
    // turning stops within 5 degrees of that.
    if (angle <= 0 || angle >= kOnCourseAngle)
        return;
    // The stern swings away from the target, which brings the bow round to it.
    const float side = Cross(stern, *stats.targetDirection).y >= 0 ? 1 : -1;
    const float turn = -side * stats.currentTurnVelocity * GameTimeSystem::deltaTime();
    ship.SetLocalEulerAngles(ship.localEulerAngles() + kUp * turn);
}

} // namespace saltmarrow
