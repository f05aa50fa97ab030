/*
 * Gives each AI ship a point to sail to and turns that point into a heading. Execute runs the
 * clocks of the ships with its movement type, lets the subclass choose moveToPosition for the
 * current state, then has SetTargetDirection derive the direction from it. Roaming picks points
 * around spawnPos. A fight works from lastHitter, which is set from outside when a shot lands, and
 * falls back to roaming when the opponent is gone, the ship has been led too far or the time is
 * up.
 */
#include "game/sea/combat/AIShipThinkers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/AIConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/sea/ships/Afloat.h"
#include "game/sea/zones/ZoneSpace.h"

namespace saltmarrow {

namespace {

constexpr float kArrivalRadius = 1;

bool IsOpponent(GameEntity entity)
{
    return entity.hasZoneObjectStats() && entity.hasZoneObject();
}

bool HasArrived(GameEntity ship)
{
    return Distance(ship.position(), ship.aIShip().moveToPosition) < kArrivalRadius;
}

bool HasStrayed(GameEntity ship, float leash)
{
    return Distance(ship.position(), ship.aIShip().spawnPos) > leash;
}

void Steer(GameEntity ship, bool rests)
{
    std::optional<Vec3>& direction = ship.zoneObjectStats().targetDirection;
    if (rests)
        direction.reset();
    else
        direction = Normalized(ship.aIShip().moveToPosition - ship.position());
}

// Ahead of the target's bow, on the side where the ship already is.
Vec3 FightPoint(GameEntity ship, const SceneObject& target)
{
    const AIShipComponent& ai = ship.aIShip();
    // The bow points along Right(). With the target at the origin, Right() = +X and Forward() =
    // +Z, a ship at z = -5 gives a cross product with y = 5 and so side 1; distances of 4 ahead
    // and 3 aside then put the point at (4, 0, -3), on the ship's own side.
    const float side = Cross(target.Right(), ship.position() - target.Position()).y >= 0 ? 1 : -1;
    return target.Position() + target.Right() * ai.frontDistance - target.Forward() * ai.sideDistance * side;
}

} // namespace

void AIShipThinker::Awake()
{
    aiConfig = dataProvider->GetAIConfig();
    obstacleLayers = LayerMask::Of({Constants::LAYER_MASK_ZONE_ISLAND, Constants::LAYER_MASK_INVISIBLE_WALL});
}

void AIShipThinker::Execute()
{
    using namespace GameMatcher;
    for (GameEntity ship : Entities(AllOf(ZoneObject, ZoneObjectStats, AIShip))) {
        if (ship.zoneObjectStats().movementType != movementType)
            continue;
        AIShipComponent& ai = ship.aIShip();
        ai.thinkTime -= GameTimeSystem::deltaTime();
        ai.stateTime += GameTimeSystem::deltaTime();
        // A fight is updated every frame, as the opponent moves; roaming waits until thinkTime has
        // run out.
        if (ai.currentState == AIShipState::FIGHT)
            UpdateFightState(ship);
        else if (ai.thinkTime < 0)
            UpdateRoamingState(ship);
        // Comes after the state update, so that a point chosen just now is steered for in the same
        // frame.
        SetTargetDirection(ship);
    }
}

void AIShipThinker::Roam(GameEntity ship, float radius, const FloatRange& thinkTime)
{
    AIShipComponent& ai = ship.aIShip();
    // Forgets the last fight, so that the next one can't start from an old hitter.
    ai.lastHitter = {};
    ai.moveToPosition = ai.spawnPos + CheckCollitionForTargetPos(ship, RandomOffset(radius));
    ai.thinkTime = thinkTime.GetRange();
}

Vec3 AIShipThinker::CheckCollitionForTargetPos(GameEntity ship, Vec3 offset) const
{
    const Vec3 from = ship.position();
    const std::optional<PhysicsHit> hit = Physics::Linecast(from, from + offset, obstacleLayers, Triggers::Ignore);
    const GameEntity obstacle = hit ? sceneSystem->GetEntityWithView(hit->object) : GameEntity();
    return obstacle && obstacle != ship ? -offset : offset;
}

AIShipFighterThinker::AIShipFighterThinker() : AIShipThinker(Constants::ZONE_OBJECT_AI_FIGHTER_MOVEMENT) {}

void AIShipFighterThinker::UpdateRoamingState(GameEntity ship)
{
    ship.aIShip().fightTarget = {};
    Roam(ship, aiConfig->aiFighterRoamRadius, aiConfig->aiFighterRoamThinkTime);
}

void AIShipFighterThinker::UpdateFightState(GameEntity ship)
{
    AIShipComponent& ai = ship.aIShip();
    // The first hitter stays the target for the whole fight, even if others hit the ship later;
    // UpdateRoamingState clears it.
    if (ai.fightTarget == GameEntity())
        ai.fightTarget = ai.lastHitter;
    if (!IsOpponent(ai.fightTarget)) {
        ai.ChangeState(AIShipState::ROAMING);
        return;
    }

    ai.moveToPosition = FightPoint(ship, ai.fightTarget.transform());
    if (ai.thinkTime >= 0)
        return;

    const float reach = aiConfig->aiFighterPlayerTargetRadius;
    // With a reach of 30 and a roam radius of 20, the fight ends when the opponent is more than 30
    // away or the ship is more than 50 from its spawn point.
    if (SqrDistance(ship, ai.fightTarget) > Squared(reach) || HasStrayed(ship, reach + aiConfig->aiFighterRoamRadius)) {
        ai.ChangeState(AIShipState::ROAMING);
    } else {
        ai.ChooseRandomDistanceValues();
        ai.thinkTime = aiConfig->aiFighterFightThinkTime.GetRange();
    }
}

void AIShipFighterThinker::SetTargetDirection(GameEntity ship)
{
    // In a fight the ship keeps steering even when it has arrived, since its point moves with the
    // opponent.
    Steer(ship, HasArrived(ship) && ship.aIShip().currentState == AIShipState::ROAMING);
}

AIShipFleeThinker::AIShipFleeThinker() : AIShipThinker(Constants::ZONE_OBJECT_AI_FLEE_MOVEMENT) {}

void AIShipFleeThinker::UpdateRoamingState(GameEntity ship)
{
    Roam(ship, aiConfig->aiFleeRoamRadius, aiConfig->aiFleeRoamThinkTime);
}

void AIShipFleeThinker::UpdateFightState(GameEntity ship)
{
    AIShipComponent& ai = ship.aIShip();
    if (!IsOpponent(ai.lastHitter)) {
        ai.ChangeState(AIShipState::ROAMING);
        return;
    }

    // The course is held until the ship arrives or thinkTime runs out, then a new leg starts from
    // where it is. With a flee distance of 40 and a roam radius of 10, a ship more than 50 from
    // its spawn point heads home instead of away from the hitter.
    if (HasArrived(ship) || ai.thinkTime < 0) {
        const Vec3 position = ship.position();
        const bool turnsHome = HasStrayed(ship, aiConfig->aiFleeDistance + aiConfig->aiFleeRoamRadius);
        const Vec3 direction = Normalized(turnsHome ? ai.spawnPos - position : position - ai.lastHitter.position());
        ai.moveToPosition = position + CheckCollitionForTargetPos(ship, direction * aiConfig->aiFleeDistance);
        ai.thinkTime = aiConfig->aiFleeFightThinkTime.GetRange();
    }
    if (ai.stateTime > aiConfig->aiFleeFightMaxTime)
        ai.ChangeState(AIShipState::ROAMING);
}

void AIShipFleeThinker::SetTargetDirection(GameEntity ship)
{
    Steer(ship, HasArrived(ship));
}

} // namespace saltmarrow
