#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;

// Switches back on the parts of the interface that the player unlocked in earlier runs.
class UIEnablerSystem final : public IInitializeSystem {
public:
    void Initialize() override;

private:
    Inject<DataProviderSystem> dataProvider;
    Inject<CommandSystem> commandSystem;
};

} // namespace saltmarrow
