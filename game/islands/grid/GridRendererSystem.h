#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// Gives objects their place in the drawing order after they have been put on cells.
class GridRendererSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
