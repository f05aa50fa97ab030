/*
 * Shows a marker on an object while the current mission step waits for it. Setup and UpdateHUD
 * both ask IsAwaited afresh, and no answer is kept, so the marker follows the mission, the
 * unlocking and the player's place at each update.
 */
#include "game/screens/widgets/MissionHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/save/PlayerData.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(MissionHUD)

void MissionHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    UpdateHUD();
}

// A step also opens with a level-up, which no mission event reports.
void MissionHUD::UpdateHUD()
{
    activeContainer->SetActive(IsAwaited());
}

bool MissionHUD::IsAwaited()
{
    const Ptr<MissionData> mission = dataProvider->GetMissionProgressionData()->currentMission;
    // The null check comes first because the later tests read the mission.
    if (!mission || mission->triggerObject != entity.objectId() || !dataProvider->HasUnlockedCurrentMissionStep() ||
        dataProvider->HasCompletedMissionStep(mission->missionStepId))
        return false;
    const PlayerData& player = *dataProvider->GetPlayerData();
    // A step without a zone level counts wherever the player is, and its island level is then not
    // compared. With one, both levels must match.
    return mission->zoneLevelLocation.empty() || (mission->islandLevelLocation == player.currentLevelId &&
                                                  mission->zoneLevelLocation == player.currentZoneLevelId);
}

} // namespace saltmarrow
