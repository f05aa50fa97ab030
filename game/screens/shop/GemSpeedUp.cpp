/*
 * Sells the halving of a timer for gems at one price from the game config, whatever time is left.
 * SpeedUpTimerOf applies it to an entity's own timed command.
 */
#include "game/screens/shop/GemSpeedUp.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/GridComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/startup/Installers.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/shop/ShopItemPanelSystem.h"

namespace saltmarrow {

bool SpeedUpForGems(float& remainingTime, ObjectRef widget, const std::string& targetId, const std::string& eventType)
{
    const int cost = Installer::Resolve<DataProviderSystem>().GetGameConfig()->timerSpeedUpGobalHC;
    if (!Installer::Resolve<ShopItemPanelSystem>().TrySpendGems(cost))
        return false;
    // Works on the caller's own timer through the reference. A half that falls below the minimum
    // becomes -1, so the timer counts as run out instead of leaving a short rest.
    remainingTime /= 2;
    if (remainingTime < Constants::MIN_SPEED_UP_SECONDS_FOR_QUICKFILL)
        remainingTime = -1;
    GameUtils::FlashUI(widget, 0.5f);
    AnalyticTracker::TrackSpendHC(eventType, cost, "time", targetId);
    return true;
}

bool HasRunningTimer(GameEntity entity)
{
    return entity.hasTimedCommand() && entity.timedCommand().enabled;
}

void SpeedUpTimerOf(GameEntity entity, ObjectRef widget)
{
    // The time must come from a running command, otherwise gems would be spent on a timer that
    // does not move.
    if (HasRunningTimer(entity))
        SpeedUpForGems(entity.timedCommand().remainingTime, widget, entity.objectId());
}

} // namespace saltmarrow
