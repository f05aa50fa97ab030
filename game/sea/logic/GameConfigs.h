// The logic layer's design data.
#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/design/LevelData.h"

#include <vector>

namespace saltmarrow {

class DataProviderSystem;
struct GameConfig;

class IGameConfigs {
public:
    virtual ~IGameConfigs() = default;
    virtual Ptr<const GameConfig> Config() const = 0;
    virtual const std::vector<PirateLevelConfig>& PirateLevelConfigs() const = 0;
    // The highest level has no entry, since nobody leaves it; asking for it throws.
    virtual const PirateLevelConfig& GetPirateLevelConfig(int pirateLevel) const = 0;
};

class GameConfigs final : public IGameConfigs {
public:
    Ptr<const GameConfig> Config() const override;
    const std::vector<PirateLevelConfig>& PirateLevelConfigs() const override { return PirateLevelConfigList; }
    const PirateLevelConfig& GetPirateLevelConfig(int pirateLevel) const override;

    // Filled by the data loader.
    std::vector<PirateLevelConfig> PirateLevelConfigList;

private:
    Inject<DataProviderSystem> dataProviderSystem;
};

} // namespace saltmarrow
