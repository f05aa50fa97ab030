#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class DataBindingService;

// Declares the screens' keys with their first values, before any panel looks for them.
class DataBindingInitializerSystem final : public IInitializeSystem {
public:
    void Initialize() override;

private:
    Inject<DataBindingService> databinding;
};

} // namespace saltmarrow
