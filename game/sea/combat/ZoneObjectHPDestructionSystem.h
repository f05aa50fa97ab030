#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CommandSystem;
class StarMissionSystem;

// Sinks the zone objects that have no hit points left.
class ZoneObjectHPDestructionSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    void Report(GameEntity ship);
    void Sink(GameEntity ship);

    Inject<CommandSystem> commandSystem;
    Inject<StarMissionSystem> starMissionSystem;
};

} // namespace saltmarrow
