/*
 * Drives the mission chain: a deed is matched against the current step, counted down, and on the
 * last repeat the step is completed. Completion goes from reward to record to next step to banner,
 * and the reward comes first because it alone can refuse. The state lives in the shared mission
 * progression data, apart from the last reward and the flag that blocks deeds while one is being
 * paid. The banner runs as a routine of its own, so it may appear well after the command has
 * returned.
 */
#include "game/core/commands/progress/MissionTriggerCommand.h"

#include "engine/base/Error.h"
#include "engine/routines/Routine.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/SpawnInZoneCommand.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/crew/missions/MissionUpdateCompleteDialogSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"

namespace saltmarrow {

namespace {

constexpr char kName[] = "MissionTriggerCommand";
constexpr float kRewardFocusSeconds = 0.5f;

void Track(const MissionData& mission, const char* status)
{
    AnalyticTracker::SendMissionEvent(mission.missionId, status, mission.zoneLevelLocation, mission.missionStepId);
}

void AnnounceProgress(const MissionProgressionData& progress)
{
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_MISSION, progress.currentMissionStepId);
}

} // namespace

void MissionTriggerCommand::ExecuteBodyCommand(const CommandRun& run)
{
    // The local Ptr matters: StartNextStep replaces progress.currentMission while CompleteStep is
    // still reading the finished step through a reference.
    const Ptr<MissionData> mission = run.commandData.output.empty() ? nullptr : CurrentMission();
    if (!mission || !Advances(*mission, run))
        return;
    // With stepLoops at 3, two matching deeds leave 2 and then 1 and only announce progress; the
    // third reaches 0 and completes the step. If the reward finds no room, the counter stays at
    // zero or below, so the next matching deed tries to complete the step again.
    if (--mission->stepLoops <= 0)
        return CompleteStep(*mission, run);

    LogWrapper::DebugLog("[{0}] Completing mission with id : {1} step id : {2} loop : {3}", kName, mission->missionId,
                         mission->missionStepId, mission->stepLoops + 1);
    AnnounceProgress(*dataProvider->GetMissionProgressionData());
    commandSystem->Execute(run.callback, mission->onCompleteCommand, run.executePos, run.cell, run.trigger);
}

// Fills progress.currentMission from the saved step id on first use and then returns the same
// object, which carries the stepLoops countdown. The result is null when no row belongs to that
// step.
Ptr<MissionData> MissionTriggerCommand::CurrentMission()
{
    MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    if (!progress.currentMission) {
        if (const auto row = dataProvider->GetMissionDataFromStep(progress.currentMissionStepId))
            progress.currentMission = MakePtr(*row);
    }
    return progress.currentMission;
}

bool MissionTriggerCommand::Advances(const MissionData& mission, const CommandRun& run)
{
    // The step is still open while its reward appears, and the reward's own commands must not finish it again.
    if (isPayingReward || run.commandData.output != mission.completeTrigger)
        return false;
    // After the last step there is no next one, so progress keeps pointing at the finished step.
    // This test stops that step from being completed twice.
    const bool isChainFinished =
        dataProvider->HasCompletedMissionStep(mission.missionStepId) && !dataProvider->HasNewMissions();
    if (isChainFinished || !dataProvider->HasUnlockedCurrentMissionStep())
        return false;
    // A trigger without an object identity passes on the deed's name alone; one with an identity
    // must be the object that the step asks for.
    return !run.trigger.hasObjectIdentity() || run.trigger.objectId() == mission.triggerObject;
}

// Nothing is recorded until the reward has been placed, so a refusal leaves the step current and
// the player can make room and repeat the deed.
void MissionTriggerCommand::CompleteStep(const MissionData& mission, const CommandRun& run)
{
    const bool giveRewards = IsRewardDue(mission);
    if (giveRewards && !TrySpawnRewardObject(mission, run))
        return factoryGui->DisplayFloatingTextAtPointer(kNoSpaceText);

    Track(mission, "complete");
    LogWrapper::DebugLog("[{0}] Completing mission with id : {1} step id : {2}", kName, mission.missionId,
                         mission.missionStepId);
    MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    // With no saved step id, the mission's own id is used, so that the completed list gets a real
    // entry and the search for the next step has a place to start.
    if (progress.currentMissionStepId.empty())
        progress.currentMissionStepId = mission.missionStepId;
    // Must come before StartNextStep, which overwrites currentMissionStepId.
    progress.completedMissionSteps.push_back(progress.currentMissionStepId);
    StartNextStep();

    if (!mission.tutorialCutsceneTrigger.empty())
        TutorialService::Notify(mission.tutorialCutsceneTrigger);
    // The chain has already moved on here, so a deed reported by this command is judged against
    // the next step.
    commandSystem->Execute(run.callback, mission.onCompleteCommand, run.executePos, run.cell, run.trigger);
    SceneAttachment::AttachRoutine(TryOpenMissionStateDialogs(mission, giveRewards));
}

// A step that is finished at sea or in an arena pays nothing.
bool MissionTriggerCommand::IsRewardDue(const MissionData& mission)
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    return !level->isZone && !level->isArena && !mission.rewardId.empty() &&
           database->Get<GridObjectDataExtension>(mission.rewardId);
}

// Checks for room, or for room that could be made, and then runs the spawn command. The return
// value comes from what that command reports, so passing the space check alone does not count as
// success.
bool MissionTriggerCommand::TrySpawnRewardObject(const MissionData& mission, const CommandRun& run)
{
    const auto reward = database->Get<GridObjectDataExtension>(mission.rewardId);
    if (!gridService->HasFreeSpace(reward->positionOnTypeCells, reward->footprintData) &&
        !CanFreeSpaceForReward(reward->positionOnTypeCells, reward->footprintData))
        return false;

    // The reward starts one row up: row 4 gives row 3, and row 0 stays at 0. Without a cell the
    // spawn gets an empty entity.
    const GameEntity cellAbove =
        run.cell.hasCell() ? gridService->GetCell(std::max(run.cell.row() - 1, 0), run.cell.column()) : GameEntity();
    bool hasSpawned = false;
    const OnCommand onSpawned = [&](const CommandCallback& result) {
        // One completed report is enough; a later incomplete one does not undo it. The value is
        // read as soon as Execute returns, so the report has to arrive during that call.
        hasSpawned = hasSpawned || result.completed;
        LookAtRewardedObject(result, run.callback);
    };
    isPayingReward = true;
    Guard("A mission's reward", [&] {
        commandSystem->Execute(onSpawned, SpawnOnGridRecord(mission.rewardId), run.executePos, cellAbove, run.trigger);
    });
    isPayingReward = false;
    return hasSpawned;
}

void MissionTriggerCommand::LookAtRewardedObject(const CommandCallback& result, const OnCommand& callback)
{
    // A report without an entity keeps the earlier one, which the banner routine later brings into
    // focus.
    if (result.spawned)
        spawnedMissionEntity = result.spawned;
    if (callback)
        callback(result);
}

// Tries each pivot cell of the given types and accepts the first whose covered cells are all
// either free or held by an object with another place to go.
bool MissionTriggerCommand::CanFreeSpaceForReward(const std::vector<std::string>& positionOnTypeCells,
                                                  const std::vector<std::vector<int>>& footprintData)
{
    const Footprint footprint = footprintData.empty() ? Footprint() : Footprint{footprintData};
    GridService::Cells ignore;
    const auto canBeCleared = [&](GameEntity cell) {
        return !gridService->IsOccupied(cell) ||
               gridService->GetClosestFitPivotCell(cell.cell().occupant, cell, ignore, false);
    };
    for (GameEntity pivot : gridService->GetAllCellsWithTypeId(positionOnTypeCells)) {
        const GridService::Cells covered = gridService->GetCells(pivot, footprint);
        // Added before the test, because canBeCleared reads this list by reference: an occupant
        // must not be offered a cell that the reward itself would cover.
        ignore.insert(ignore.end(), covered.begin(), covered.end());
        if (std::ranges::all_of(covered, canBeCleared))
            return true;
    }
    return false;
}

// Without a next step the progress data stays as it is, still naming the finished step. Otherwise
// the announcement comes last, when the step, the new-mission flag and the boss flag are up to
// date for its listeners.
void MissionTriggerCommand::StartNextStep()
{
    MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    const auto next = dataProvider->GetNextMissionDataFromStep(progress.currentMissionStepId);
    if (!next)
        return;

    progress.currentMission = MakePtr(*next);
    progress.currentMissionStepId = next->missionStepId;
    Track(*next, "start");
    if (next->forceSpawnTriggerObject)
        TrySpawnTriggerObject(*next);
    progress.hasNewMission = dataProvider->HasUnlockedCurrentMissionStep() &&
                             !dataProvider->HasCompletedMissionStep(progress.currentMissionStepId);
    dataProvider->GetPlayerData()->hasUnlockedBoss = dataProvider->HasUnlockedBoss();
    LogWrapper::DebugLog("[{0}] Enable next mission with id : {1} step id : {2}", kName, next->missionId,
                         next->missionStepId);
    AnnounceProgress(progress);
}

// An island location takes precedence over a zone. A zone step spawns now only if the player is in
// that zone; otherwise the object is stored for later and no command runs.
void MissionTriggerCommand::TrySpawnTriggerObject(const MissionData& mission)
{
    CommandData spawn{.output = mission.triggerObject, .count = 1};
    if (!mission.islandLevelLocation.empty()) {
        spawn.type = Constants::COMMAND_SPAWN_IN_ISLAND;
        spawn.payload[Constants::COMMAND_ISLAND_LOCATION_PAYLOAD_KEY] = mission.islandLevelLocation;
    } else if (mission.zoneLevelLocation == dataProvider->GetPlayerData()->currentLevelId) {
        spawn.type = Constants::COMMAND_SPAWN_IN_ZONE;
    } else {
        // At sea and in an arena the command would spawn right here, whichever zone it is told.
        if (!mission.zoneLevelLocation.empty())
            spawnInZone->StoreNearIsland(mission.triggerObject, mission.zoneLevelLocation);
        return;
    }
    commandSystem->Execute({}, spawn, GameEntity());
}

// Takes the mission by value because the routine can be suspended for many frames, by which time a
// reference to the caller's data might no longer be valid.
Routine MissionTriggerCommand::TryOpenMissionStateDialogs(MissionData mission, bool giveRewards)
{
    if (mission.missionState == MissionState::NONE)
        co_return;
    // Waits frame by frame, so that the banner does not open over a running tutorial.
    while (TutorialService::IsTutorialActive())
        co_await NextFrame{};

    missionTimelinePanelSystem->TriggerPulseAnimation();
    guiService->OpenPanelView(PrepareDialog(mission), true);
    // The reward may have lost its view during the wait. Without giveRewards, the entity could be
    // one left from an earlier step.
    if (giveRewards && spawnedMissionEntity.hasView())
        objectSelectorHUD->FocusOnObject(spawnedMissionEntity, true, true, kRewardFocusSeconds);
}

// Gives the banner's panel id.
std::string MissionTriggerCommand::PrepareDialog(const MissionData& mission)
{
    // The texts and icon are bound before the id is returned, since the caller opens the panel
    // with it straight away. A step without a reward record shows an empty icon.
    switch (mission.missionState) {
    case MissionState::COMPLETE: {
        const auto reward = database->Get<GridObjectDataExtension>(mission.rewardId);
        dataBinding->AddData(BindingKeys::kMissionCompleteName, mission.missionName)
            .AddData(BindingKeys::kMissionCompleteRewardIcon, reward ? reward->icon : std::string());
        return GUIPanels::kMissionCompleted;
    }
    case MissionState::UPDATE:
        return GUIPanels::kMissionUpdated;
    case MissionState::START:
        dataBinding->AddData(BindingKeys::kMissionStartName, mission.missionName);
        return GUIPanels::kMissionStarted;
    default:
        return "";
    }
}

} // namespace saltmarrow
