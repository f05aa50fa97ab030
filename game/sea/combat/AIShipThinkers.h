// The captains of the other ships. They only choose a heading: ZoneObjectMoverSystem sails, and weapons fire by
// themselves.
#pragma once

#include "engine/di/Inject.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class DataProviderSystem;
class SceneSystem;

// Steers the ships of one movement type. Until a shot starts a fight they roam around their spawn point.
class AIShipThinker : public AwakeStateSystem, public IExecuteSystem {
public:
    void Execute() override;

protected:
    explicit AIShipThinker(const char* movementType) : movementType(movementType) {}

    virtual void UpdateRoamingState(GameEntity ship) = 0;
    virtual void UpdateFightState(GameEntity ship) = 0;
    virtual void SetTargetDirection(GameEntity ship) = 0;

    void Roam(GameEntity ship, float radius, const FloatRange& thinkTime);
    // The offset, or its opposite when an island or a wall lies that way from the ship.
    Vec3 CheckCollitionForTargetPos(GameEntity ship, Vec3 offset) const;

    Ptr<const AIConfig> aiConfig;

private:
    void Awake() override;

    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    const char* movementType;
    LayerMask obstacleLayers;
};

// Keeps alongside its opponent's bow, until the fight has led too far.
class AIShipFighterThinker final : public AIShipThinker {
public:
    AIShipFighterThinker();

private:
    void UpdateRoamingState(GameEntity ship) override;
    void UpdateFightState(GameEntity ship) override;
    void SetTargetDirection(GameEntity ship) override;
};

// Runs from whoever hit it last, until it has been left alone for a while.
class AIShipFleeThinker final : public AIShipThinker {
public:
    AIShipFleeThinker();

private:
    void UpdateRoamingState(GameEntity ship) override;
    void UpdateFightState(GameEntity ship) override;
    void SetTargetDirection(GameEntity ship) override;
};

} // namespace saltmarrow
