#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

// Fades the white flash on interface elements.
class UIFlasherSystem final : public IExecuteSystem {
public:
    void Execute() override;
};

} // namespace saltmarrow
