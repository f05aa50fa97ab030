#pragma once

#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

// Speeds up, slows down and turns every ship towards its target direction. A ship's bow is its own -x.
class ZoneObjectMoverSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    static void ClearEntitiesVelocity();
    static void Accelerate(ZoneObjectStatsComponent& stats);
    static void MoveShip(GameEntity ship);
    static void RotateShip(GameEntity ship);
};

} // namespace saltmarrow
