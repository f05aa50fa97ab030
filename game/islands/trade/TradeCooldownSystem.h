#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class DataProviderSystem;

// Ends the rest that a trade building takes after each trade.
class TradeCooldownSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
