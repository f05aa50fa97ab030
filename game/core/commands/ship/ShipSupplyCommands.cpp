/*
 * Raises the saved hit points and the number of quick travels, and shows the gain as floating
 * text. The kind of level decides how a repair works: in port it goes by the saved ship and runs
 * the base head, at sea it goes by the live ship and keeps both values equal.
 */
#include "game/core/commands/ship/ShipSupplyCommands.h"

#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/factory/FactoryGUI.h"

namespace saltmarrow {

void RestoreShipHPCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const Ptr<const LevelDetailsData> level =
        dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    if (run.commandData.count <= 0 || !level)
        return;

    const bool isInPort = level->isIsland || level->isShip || level->isTavern;
    const bool isAtSea = level->isZone || level->isArena;
    // A level of neither kind repairs nothing. The run is reported only after a repair, so a ship
    // at full strength sends no report.
    if (isInPort ? RepairInPort(run) : isAtSea && RepairAtSea(run.commandData.count))
        run.Report({});
}

bool RestoreShipHPCommand::RepairInPort(const CommandRun& run)
{
    const PlayerData& player = *dataProvider->GetPlayerData();
    if (player.currentShipHp >= player.maxShipExtendedHp()) {
        factoryGUI->DisplayFloatingTextWorldPos("Already full HP", run.executePos);
        return false;
    }
    Repair(run.commandData.count, player.maxShipExtendedHp(), run.executePos);
    // Runs only after a real repair, so a refusal at full HP does not use the trigger up.
    BaseCommand::ExecuteHeadCommand(run);
    return true;
}

bool RestoreShipHPCommand::RepairAtSea(int count)
{
    const GameEntity ship = sceneSystem->GetPlayerShip();
    if (!ship.hasView() || ship.zoneObjectStats().hp >= ship.zoneObjectStats().maxHp)
        return false;
    Repair(count, ship.zoneObjectStats().maxHp, ship.position());
    // Repair changes the saved value; the live ship has to be given the same number.
    ship.zoneObjectStats().hp = dataProvider->GetPlayerData()->currentShipHp;
    return true;
}

void RestoreShipHPCommand::Repair(int count, float maxHp, Vec3 textPosition)
{
    float& hp = dataProvider->GetPlayerData()->currentShipHp;
    // The full-repair value is tested first, so it is not added as points. Otherwise 90 points
    // plus 25 with a maximum of 100 gives 100.
    hp = count == kFullRepair ? maxHp : Clamp(hp + count, 0, maxHp);
    factoryGUI->DisplayFloatingTextWorldPos(count == kFullRepair ? "Restore max HP" : fmt::format("+{} HP", count),
                                            textPosition);
}

void QuickTravelChargeCommand::ExecuteBodyCommand(const CommandRun& run)
{
    if (const int count = run.commandData.count; count > 0) {
        const GameConfig& config = *dataProvider->GetGameConfig();
        PlayerData& player = *dataProvider->GetPlayerData();
        player.quickTravelCharges += count;
        // Above the recharging number the cooldown goes back to its full length. With a limit of
        // 3, going from 3 to 4 resets it; going from 1 to 2 leaves it running.
        if (player.quickTravelCharges > config.quickTravelCharges)
            player.quickTravelChargeCooldown = config.quickTravelChargeCooldown;
        factoryGUI->DisplayFloatingTextWorldPos(fmt::format("+{} quick travel", count), run.executePos);
    }
    // Reported even for a count of zero or less, which changes nothing.
    run.Report({});
}

} // namespace saltmarrow
