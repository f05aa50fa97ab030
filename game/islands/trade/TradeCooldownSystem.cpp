/*
 * Counts down the trade buildings that are resting, in unscaled time, and refills the cooldown
 * from the trade data as a rest ends, so that the next one starts at full length.
 */
#include "game/islands/trade/TradeCooldownSystem.h"

#include "game/core/components/GridComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/EconomyData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"

namespace saltmarrow {

void TradeCooldownSystem::Execute()
{
    for (GameEntity building : Entities(GameMatcher::Trade)) {
        TradeComponent& trade = building.trade();
        if (!trade.isCooldown)
            continue;
        trade.cooldown -= GameTimeSystem::unscaledDeltaTime();
        // Exactly 0 still counts as resting.
        if (trade.cooldown >= 0)
            continue;
        trade.isCooldown = false;
        if (const auto data = dataProvider->GetTradeDataForObject(building.objectId()))
            trade.cooldown = data->cooldown;
    }
}

} // namespace saltmarrow
