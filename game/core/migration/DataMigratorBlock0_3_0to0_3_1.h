#pragma once

#include "game/core/migration/DataMigratorBlock.h"

namespace saltmarrow {

// Seven tutorials got the suffix "_tutorial" in 0.3.1; those that were finished stay finished.
class DataMigratorBlock0_3_0to0_3_1 final : public DataMigratorBlock {
public:
    void Execute() override;
};

} // namespace saltmarrow
