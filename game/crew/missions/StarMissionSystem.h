#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

class CameraService;
class CommandSystem;
class DataProviderSystem;
class FactoryGUI;
class StarMissionHUDSystem;
struct ActiveStarMission;

// The player's three short timed tasks: draws them, counts their progress, pays them and lets them run out.
class StarMissionSystem final : public AwakeStateSystem,
                                public IExecuteSystem,
                                public ITearDownSystem,
                                public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { enable = false; }
    void Receive(const std::string& eventId, const std::string& value) override;

    // Reports something the player did at a place in the world; `type` is one of Constants::SM_*. Counts for nothing
    // in the arena and during a level switch.
    void TryUpdateStarMission(const std::string& type, int amount, const std::string& targetId, Vec3 position);

    // Only an active mission can be completed, and only a completed one collected.
    void ForceCompleteStarMission(const std::string& missionId, bool refreshMissionHUD);
    void ForceCollectStarMission(const std::string& missionId);
    // Gives the mission's tag, for the next draw to avoid.
    std::vector<std::string> ExpireStarMission(const std::string& missionId);
    void TryAddNewMissions(std::vector<std::string> ignoreTag = {});
    // Of every entry, expired ones included.
    std::vector<std::string> GetCurrentActiveStarMissionTags();

private:
    void Awake() override;
    void FillSlots();
    // A copy of the list, safe to walk while missions are drawn.
    std::vector<std::shared_ptr<ActiveStarMission>> Entries();
    void FlyStarToButton(const std::string& missionId, Vec3 position);

    Inject<DataProviderSystem> dataProvider;
    Inject<StarMissionHUDSystem> starMissionHUD;
    Inject<CommandSystem> commandSystem;
    Inject<CameraService> cameraService;
    Inject<FactoryGUI> factoryGui;

    bool enable = false;
};

} // namespace saltmarrow
