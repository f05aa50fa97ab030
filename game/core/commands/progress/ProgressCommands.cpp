/*
 * Writes the player's progress into the save data and the database, and starts dialogs or reveals
 * views on request. Each command takes its target from the command's output or count and does
 * nothing for an empty id. Repeats are harmless for completed zones and enabled views, as both
 * lists are checked before anything is added.
 */
#include "game/core/commands/progress/ProgressCommands.h"
#include "game/core/Constants.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/GameMatcher.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIStates.h"
#include "game/screens/ladder/ArenaKeys.h"

namespace saltmarrow {

namespace {

// Removes the bullets and then each armed ship except the player's. Entities already being
// destroyed are skipped, so that they are not destroyed a second time.
void EndTheFighting()
{
    for (GameEntity bullet : Entities(GameMatcher::Bullet)) {
        if (bullet && !bullet.isBeingDestroyed())
            bullet.Destroy();
    }
    for (GameEntity ship : Entities(GameMatcher::AllOf(GameMatcher::ZoneObjectStats, GameMatcher::Weapons))) {
        if (ship && !ship.isBeingDestroyed() && !ship.zoneObjectStats().isPlayer)
            ship.Destroy();
    }
}

} // namespace

void CompleteArenaCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const std::string& arenaId = run.commandData.output;
    if (arenaId.empty())
        return;

    database->Set(Constants::DB_KEY_CURRENT_ARENA_ID, arenaId, false, false);
    // It holds thieves, traders and side missions back until the ladder is left.
    database->Set(Constants::DB_KEY_DID_COMPLETE_ARENA, true, false, false);
    database->Set(ArenaKeys::Completed(arenaId), true, true, false);
    LogWrapper::DebugLog("[{0}] Marked arena as completed {1}", "CompleteArenaCommand", arenaId);
    // The state changes after the records are written, so the victory screen can already read the
    // arena's id and completion.
    guiService->ChangeState(GUIStates::kArenaVictory);
    AnalyticTracker::SendArenaEvent("win", arenaId);
    EndTheFighting();
}

void CompleteZoneCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const std::string& zoneId = run.commandData.output;
    std::vector<std::string>& completed = dataProvider->GetProgressionData()->completedZoneLevels;
    // The list holds each zone once, however often the zone is won.
    if (zoneId.empty() || Contains(completed, zoneId))
        return;
    completed.push_back(zoneId);
    LogWrapper::DebugLog("[{0}] Complete zone level with id: {1}", "CompleteZoneCommand", zoneId);
}

void CollectZoneMapPieceCommand::ExecuteBodyCommand(const CommandRun& run)
{
    dataProvider->GetPlayerData()->mapPieces += run.commandData.count;
    CheckIfUnlocksZones();
}

// Looks for an unvisited zone that the player's pieces can pay for. It only ever raises
// showNewZones, so having nothing within reach leaves an earlier notice standing.
void CollectZoneMapPieceCommand::CheckIfUnlocksZones()
{
    PlayerData& player = *dataProvider->GetPlayerData();
    const auto isWithinReach = [&](const std::string& zoneId) {
        if (Contains(dataProvider->GetProgressionData()->visitedZoneLevels, zoneId))
            return false;
        // Pieces needed for the earlier zones are set aside first. With 12 pieces and 7 needed
        // before this zone, 5 are spare: a price of 5 is within reach, a price of 6 is not. A
        // price of 0 means that pieces do not unlock the zone.
        const int spare = player.mapPieces - GameUtils::GetMapPiecesNeededUntilPreviousZone(*dataProvider, zoneId);
        const int price = dataProvider->GetLevelDetails(zoneId)->mapPiecesUnlock;
        return price > 0 && spare >= price;
    };
    if (std::ranges::any_of(dataProvider->GetGameConfig()->visibleZonesOnWorldMap, isWithinReach))
        player.showNewZones = true;
}

void DialogCommand::ExecuteBodyCommand(const CommandRun& run)
{
    if (!run.commandData.output.empty())
        dialogSystem->StartDialog(run.commandData.output);
}

void EnableUICommand::ExecuteBodyCommand(const CommandRun& run)
{
    const std::string& target = run.commandData.output;
    const std::vector<std::string> ids = Split(target, '.');
    // Exactly two parts are accepted, so "panel" and "panel.view.part" are both ignored.
    if (ids.size() != 2)
        return;

    // An unknown id is logged by the lookup. It must not throw: a stale entry of the save would stop every start.
    const Handle<GUIPanelView> panel = guiService->GetPanelView(ids[0]);
    const Handle<IGUIView> view = panel ? panel->GetView(ids[1]) : nullptr;
    if (!view)
        return;
    view->Object()->SetActive(true);
    // The view is activated on every run, but its id is saved once, so running a saved entry again
    // does not lengthen the list.
    if (std::vector<std::string>& enabled = dataProvider->GetPlayerData()->enabledUI; !Contains(enabled, target))
        enabled.push_back(target);
    LogWrapper::DebugLog("[{0}] Enable UI in panel {1} with id {2}", "EnableUICommand", ids[0], ids[1]);
}

} // namespace saltmarrow
