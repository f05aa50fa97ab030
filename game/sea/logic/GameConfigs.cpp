/*
 * Serves design data to the logic layer: the game config comes from the data provider, the pirate
 * levels from a list held here. A level without an entry ends in Fail, so callers never receive a
 * substitute.
 */
#include "game/sea/logic/GameConfigs.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "game/core/data/DataProviderSystem.h"

namespace saltmarrow {

Ptr<const GameConfig> GameConfigs::Config() const
{
    return dataProviderSystem->GetGameConfig();
}

const PirateLevelConfig& GameConfigs::GetPirateLevelConfig(int pirateLevel) const
{
    const int levels = Count(PirateLevelConfigList);
    if (pirateLevel < 0 || pirateLevel >= levels)
        Fail("The pirate level configs have {} levels and the requested level {}", levels, pirateLevel);

    const auto describesLevel = [=](const PirateLevelConfig& config) { return config.pirateLevel == pirateLevel; };
    // The range check above makes this index valid. Level 3 is first sought at index 3, and the
    // whole list is searched only if that entry describes another level.
    if (describesLevel(PirateLevelConfigList[pirateLevel]))
        return PirateLevelConfigList[pirateLevel];
    const PirateLevelConfig* misplaced = FindIf(PirateLevelConfigList, describesLevel);
    if (!misplaced)
        Fail("There is no config for the requested level {}", pirateLevel);
    return *misplaced;
}

} // namespace saltmarrow
