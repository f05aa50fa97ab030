/*
 * Turns experience into pirate levels directly in the progression record. The highest level equals
 * the number of level configs: with 10 configs, entries exist for levels 0 to 9 and level 10 is
 * the end.
 */
#include "game/sea/logic/PirateLevelLogic.h"

#include "engine/base/Lists.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/save/PlayerData.h"
#include "game/sea/logic/IGameLogic.h"

namespace saltmarrow {

void PirateLevelLogic::AddPirateXp(int xp)
{
    if (PirateLevel() == PirateMaxLevel())
        Fail("The player already reached max level");

    const auto needed = [this] { return gameLogic.GameConfigs().GetPirateLevelConfig(PirateLevel()).levelUpXp; };
    ProgressionData& progression = *gameLogic.ProgressionData();
    int need = needed();
    progression.pirateXp += xp;
    // One gain can cross several levels. With 90 held, 200 added and needs of 100 and then 150,
    // the 290 drop to 190 and then to 40, two levels up.
    while (progression.pirateXp >= need) {
        ++progression.pirateLevel;
        progression.pirateXp -= need;
        AnalyticTracker::SendLevelUpEvent();
        // Leaving before the next lookup matters, because the highest level has no config and
        // asking for it would fail.
        if (progression.pirateLevel == PirateMaxLevel())
            break;
        need = needed();
    }
}

int PirateLevelLogic::PirateMaxLevel() const
{
    return Count(gameLogic.GameConfigs().PirateLevelConfigs());
}

int PirateLevelLogic::PirateLevel() const
{
    return gameLogic.ProgressionData()->pirateLevel;
}

int PirateLevelLogic::PirateXp() const
{
    return gameLogic.ProgressionData()->pirateXp;
}

} // namespace saltmarrow
