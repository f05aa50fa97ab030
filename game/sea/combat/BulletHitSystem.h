#pragma once

#include "engine/di/Inject.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class DataProviderSystem;
class FactoryEntity;
class FactoryGUI;
class SceneSystem;

// Finds what each bullet has run into in this frame, and deals its damage.
class BulletHitSystem final : public AwakeStateSystem, public IExecuteSystem {
public:
    void Execute() override;

    // Around the bullet's present position. True when anything was damaged.
    bool DoAOEDamage(GameEntity bullet);

private:
    void Awake() override;
    void Hit(GameEntity target, const BulletComponent& bullet);
    void RecordDamage(const ZoneObjectStatsComponent& stats, float damage);

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<FactoryGUI> factoryGUI;

    LayerMask zoneObjectLayer;
    Ptr<PlayerData> playerData;
};

} // namespace saltmarrow
