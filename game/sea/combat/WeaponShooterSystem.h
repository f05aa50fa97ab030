#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CameraService;
class FactoryEntity;
struct Weapon;

// Reloads the weapons of the ships on screen, and fires them by themselves. All ships share a short pause after each
// shot, so that a broadside ripples.
class WeaponShooterSystem final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override { currentSystemDelay = 0; }
    void Execute() override;

    // The oldest enemy that the weapon can aim at, or none.
    static GameEntity GetEntityInWeaponRange(GameEntity shooter, const WeaponStatsData& weaponStats);

private:
    void TryFire(GameEntity shooter, Weapon& weapon);

    Inject<CameraService> cameraService;
    Inject<FactoryEntity> factoryEntity;
    float currentSystemDelay = 0;
};

} // namespace saltmarrow
