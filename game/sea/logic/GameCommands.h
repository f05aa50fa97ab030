// The typed commands: `locator->CommandService().ExecuteCommand(AddPirateXpCommand(10, screenPoint))`.
#pragma once

#include "engine/base/Math.h"
#include "game/sea/logic/services/CommandService.h"

#include <string>

namespace saltmarrow {

// Does nothing at the highest pirate level.
struct AddPirateXpCommand final : IGameCommand {
    AddPirateXpCommand(int xpToAdd, Vec3 startPosition) : XpToAdd(xpToAdd), StartPosition(startPosition) {}
    void Execute(IGameLogic& gameLogic) const override;

    int XpToAdd;
    Vec3 StartPosition; // where on the screen the flying text starts
};

// Pays for the journey; making it is up to the caller.
struct QuickTravelCommand final : IGameCommand {
    explicit QuickTravelCommand(std::string levelId) : LevelId(std::move(levelId)) {}
    void Execute(IGameLogic& gameLogic) const override;

    std::string LevelId;
};

struct RechargeQuickTravelChargesCommand final : IGameCommand {
    void Execute(IGameLogic& gameLogic) const override;
};

struct UnlockZoneAreaCommand final : IGameCommand {
    UnlockZoneAreaCommand(std::string zoneId, std::string areaId) : ZoneId(std::move(zoneId)), AreaId(std::move(areaId))
    {
    }
    void Execute(IGameLogic& gameLogic) const override;

    std::string ZoneId;
    std::string AreaId;
};

} // namespace saltmarrow
