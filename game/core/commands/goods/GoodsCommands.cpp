/*
 * Implements three commands on the steps of BaseCommand. Two of them put off the destruction of
 * the trigger because their body still needs it: AssignLootCommand moves the base head to the
 * start of its tail, CollectHCCommand to the end of its body. DontPersistObjectCommand keeps the
 * default head and tail.
 */
#include "game/core/commands/goods/GoodsCommands.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void AssignLootCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const GameEntity chest = run.trigger;
    const Ptr<const LootData> loot = database->Get<LootData>(run.commandData.output);
    // Returning here skips only the loot; the tail still runs, and with it the head.
    if (!chest.hasView() || !chest.hasGrid() || chest.hasLootHolder() || !loot)
        return;

    chest.AddLootHolder(
        {loot->lootId, GameUtils::BuildLootFromData(*database, *loot, *dataProvider->GetProgressionData())});
    LogWrapper::DebugLog("[{0}] Add loot to entity: {1}", "AssignLootCommand", chest.objectId());
}

void AssignLootCommand::ExecuteTailCommand(const CommandRun& run)
{
    // Runs once the loot is attached, so that the trigger's destroy command finds it there.
    BaseCommand::ExecuteHeadCommand(run);
    BaseCommand::ExecuteTailCommand(run);
}

void CollectHCCommand::ExecuteHeadCommand(const CommandRun& run)
{
    // Only frees the grid here; the body destroys the trigger when it has read the object id.
    if (run.trigger && run.commandData.destroyTrigger)
        gridService->DeAttach(run.trigger);
}

void CollectHCCommand::ExecuteBodyCommand(const CommandRun& run)
{
    if (!run.trigger.hasObjectIdentity())
        return;

    const std::string objectId = run.trigger.objectId();
    int amount = run.commandData.count;
    // A count of 5 pays 5 whatever the price, while a count of 0 with a price of 12 pays 12. If
    // neither is above zero, nothing is paid or tracked, but the trigger still goes.
    if (const auto design = database->Get<GridObjectDataExtension>(objectId); design && amount <= 0)
        amount = design->hardCurrencyPrice;
    if (amount > 0) {
        dataProvider->GainHC(amount);
        AnalyticTracker::TrackGainHC("sell_item", amount, objectId);
        factoryGui->DisplayFloatingTextWorldPos(fmt::format("+{}", amount), run.executePos,
                                                Constants::DB_KEY_HC_FLOATING_TEXT_VFX);
    }
    BaseCommand::ExecuteHeadCommand(run);
}

void DontPersistObjectCommand::ExecuteBodyCommand(const CommandRun& run)
{
    for (GameEntity entity : sceneSystem->GetAllEntitiesWithObjectId(run.commandData.output)) {
        entity.SetPersistZoneObject(false);
        entity.SetPersistLevelObject(false);
        // Reports once for each entity found, so the callback isn't called if there is none.
        run.Report({true, entity});
    }
}

} // namespace saltmarrow
