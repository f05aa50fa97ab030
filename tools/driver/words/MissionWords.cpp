// Words that stage the mission chain and the star missions.
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

namespace saltmarrow::driver {
namespace {

void SkipToStep(Session&, Arguments& arguments)
{
    const std::string stepId = arguments.Text("a mission step's id");
    DataProviderSystem& data = GameSystem<DataProviderSystem>();
    MissionProgressionData& chain = *data.GetMissionProgressionData();
    while (chain.currentMissionStepId != stepId) {
        chain.completedMissionSteps.push_back(chain.currentMissionStepId);
        chain.currentMission = MakePtr(*data.GetNextMissionDataFromStep(chain.currentMissionStepId));
        chain.currentMissionStepId = chain.currentMission->missionStepId;
    }
    data.GetPlayerData()->hasUnlockedBoss = data.HasUnlockedBoss();
}

void DealStarMission(Session&, Arguments& arguments)
{
    DataProviderSystem& data = GameSystem<DataProviderSystem>();
    const auto row = data.GetStarMission(arguments.Text("a star mission's id"));
    StarMissionProgressionData& held = *data.GetStarMissionProgressionData();
    held.activeStarMissions.clear();
    held.AddStarMission(row->id, row->expireTime, row->tag, row->type);
    GameSystem<StarMissionSystem>().TryAddNewMissions();
}

const bool added = Add<Word>({
    {"skip-to-step", "ID", "counts the mission steps before it as done, without their rewards", SkipToStep},
    {"deal-star-mission", "ID", "replaces the star missions by that one and a new draw", DealStarMission},
});

} // namespace
} // namespace saltmarrow::driver
