#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CommandSystem;

// Counts the entities' timers down, and runs an entity's timeout command once for each timeout that has fallen due.
class TimedCommandSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    void RunDueTimeouts(GameEntity entity);

    Inject<CommandSystem> commandSystem;
};

} // namespace saltmarrow
