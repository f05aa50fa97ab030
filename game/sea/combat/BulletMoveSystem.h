#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class BulletHitSystem;
class FactoryEntity;

// Flies each bullet along its arc, and bursts it at the aim point.
class BulletMoveSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    static void Fly(GameEntity bullet);
    void Land(GameEntity bullet);

    Inject<FactoryEntity> factoryEntity;
    Inject<BulletHitSystem> bulletHitSystem;
};

} // namespace saltmarrow
