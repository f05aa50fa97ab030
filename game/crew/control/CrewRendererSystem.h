#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// Keeps crew members drawn in front of the objects around them.
class CrewRendererSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
