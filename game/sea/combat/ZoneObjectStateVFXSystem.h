#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// Makes badly damaged ships smoke.
class ZoneObjectStateVFXSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
