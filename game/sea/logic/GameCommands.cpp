/*
 * Carries out typed commands by passing their stored arguments to the pirate level or zone logic.
 * Where a command also notifies others, it does so after the logic call, so a call that throws
 * announces nothing.
 */
#include "game/sea/logic/GameCommands.h"

#include "game/framework/tutorial/TutorialService.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

void AddPirateXpCommand::Execute(IGameLogic& gameLogic) const
{
    IPirateLevelLogic& pirate = gameLogic.PirateLevelLogic();
    // AddPirateXp fails at the highest level, so leaving early turns that case into a silent no-op
    // without a message.
    if (pirate.PirateLevel() == pirate.PirateMaxLevel())
        return;
    pirate.AddPirateXp(XpToAdd);
    gameLogic.MessageBrokerService().Publish(
        PirateXpUpdatedEvent{.XpAdded = XpToAdd, .XpPositionSource = StartPosition});
}

void QuickTravelCommand::Execute(IGameLogic& gameLogic) const
{
    gameLogic.ZoneLogic().QuickTravel(LevelId);
}

void RechargeQuickTravelChargesCommand::Execute(IGameLogic& gameLogic) const
{
    gameLogic.ZoneLogic().RechargeQuickTravelCharges();
}

void UnlockZoneAreaCommand::Execute(IGameLogic& gameLogic) const
{
    gameLogic.ZoneLogic().UnlockArea(ZoneId, AreaId);
    TutorialService::Notify(AreaId);
}

} // namespace saltmarrow
