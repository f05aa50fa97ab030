#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/core/EventDispatcherService.h"

#include <string>

namespace saltmarrow {

class CommandSystem;

// Destroys short-lived entities when their time is up, and all of them when the level changes.
class AutoDestroySystem final : public IInitializeSystem, public IExecuteSystem, public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void Receive(const std::string& eventId, const std::string& value) override;

private:
    Inject<CommandSystem> commandSystem;
};

} // namespace saltmarrow
