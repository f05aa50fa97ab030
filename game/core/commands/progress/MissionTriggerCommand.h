#pragma once

#include "game/core/Ptr.h"
#include "game/core/commands/BaseCommand.h"

#include <string>
#include <vector>

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class FactoryGUI;
class GUIService;
class MissionTimelinePanelSystem;
class ObjectSelectorHUDSystem;
class Routine;
class SpawnInZoneCommand;
struct MissionData;

// MISSION_TRIGGER: reports the deed named by `output` to the mission chain. When that finishes the current step it
// pays the reward, moves the chain on and shows the step's banner.
class MissionTriggerCommand final : public BaseCommand {
public:
    // Whether pushing objects aside is likely to make room; nothing is moved.
    bool CanFreeSpaceForReward(const std::vector<std::string>& positionOnTypeCells,
                               const std::vector<std::vector<int>>& footprintData);
    void TrySpawnTriggerObject(const MissionData& mission);

private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Ptr<MissionData> CurrentMission();
    bool Advances(const MissionData& mission, const CommandRun& run);
    void CompleteStep(const MissionData& mission, const CommandRun& run);
    bool IsRewardDue(const MissionData& mission);
    // False when there is no room for it.
    bool TrySpawnRewardObject(const MissionData& mission, const CommandRun& run);
    void LookAtRewardedObject(const CommandCallback& result, const OnCommand& callback);
    void StartNextStep();
    Routine TryOpenMissionStateDialogs(MissionData mission, bool giveRewards);
    std::string PrepareDialog(const MissionData& mission);

    Inject<DataProviderSystem> dataProvider;
    Inject<DataBindingService> dataBinding;
    Inject<GUIService> guiService;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<FactoryGUI> factoryGui;
    Inject<MissionTimelinePanelSystem> missionTimelinePanelSystem;
    Inject<SpawnInZoneCommand> spawnInZone;

    GameEntity spawnedMissionEntity; // the last reward
    bool isPayingReward = false;
};

} // namespace saltmarrow
