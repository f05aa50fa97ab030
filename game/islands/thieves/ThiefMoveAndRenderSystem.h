#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// Walks each thief to where the state wants them, with what they have taken stacked on top.
class ThiefMoveAndRenderSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
