/*
 * Sorts the current mission step by where it is played and takes the player there.
 * StartCurrentMission first deals with locked and completed steps, then picks one of four ways:
 * the black list screen, the camp, a place in the current zone, or storing the mission as active
 * when it lies elsewhere. The camp and zone paths may load a level first and continue in a
 * callback. They end by moving the camera to the target, focusing the camp map or drawing a path
 * at sea.
 */
#include "game/crew/missions/MissionSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/GUIService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/sea/guidance/PathMarkerSystem.h"

namespace saltmarrow {

namespace {

constexpr float kCameraSeconds = 0.3f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kCampMapFocusSeconds = 0.5f;

} // namespace

void MissionSystem::Initialize()
{
    guiService->GetPanelView(GUIPanels::kMissionHud)
        ->OnClick("mission_timeline", {this, &MissionSystem::OpenMissionTimeline});
}

void MissionSystem::OpenMissionTimeline()
{
    guiService->ChangeState(GUIStates::kMissionTimeline);
}

void MissionSystem::StartCurrentMission()
{
    if (!dataProvider->HasUnlockedCurrentMissionStep())
        return OpenMissionTimeline();
    const MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    // A completed step has nowhere to lead, so the call ends without any change.
    if (dataProvider->HasCompletedMissionStep(progress.currentMissionStepId))
        return;

    const Ptr<MissionData> mission = progress.currentMission;
    const PlayerData& player = *dataProvider->GetPlayerData();
    // The order of these tests matters: an opponent on the black list goes to that screen even if
    // the mission also names the camp or the current zone.
    if (dataProvider->GetBlackListOpponent(mission->triggerObject)) {
        guiService->ChangeState(GUIStates::kBlackList);
    } else if (mission->islandLevelLocation == Constants::CAMP_LEVEL_ID) {
        StartCampMission(*mission);
    } else if (mission->zoneLevelLocation == player.currentZoneLevelId &&
               player.currentLevelId != Constants::CAMP_LEVEL_ID) {
        StartInCurrentZone(*mission);
    } else {
        // Only a mission without an island gets its trigger object as target; with an island the
        // target is emptied. This writes to the mission held by the progress record, not to a
        // copy.
        mission->targetObjectId = mission->islandLevelLocation.empty() ? mission->triggerObject : "";
        database->Set(Constants::DB_KEY_ACTIVE_MISSION_DATA, mission, false, false);
    }
}

void MissionSystem::StartCampMission(const MissionData& mission)
{
    // Until the camp has been visited, the player is shown the map to it instead of being taken
    // there.
    if (!Contains(dataProvider->GetProgressionData()->visitedIslands, Constants::CAMP_LEVEL_ID))
        return ShowCampMap();
    if (dataProvider->GetPlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID)
        return FocusInCamp(mission);
    // The lambda captures the mission by value, so it has its own copy to use once loading is
    // done.
    levelLoader->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true, [this, mission] { FocusInCamp(mission); });
}

void MissionSystem::FocusInCamp(const MissionData& mission)
{
    // Without such an entity in the camp, the level info panel opens instead.
    if (const GameEntity target = sceneSystem->GetEntityWithObjectId(mission.triggerObject))
        CenterOn(target);
    else
        guiService->OpenPanelView(GUIPanels::kPirateLevelInfo);
}

// The map that leads to the camp lies on the ship or the island.
void MissionSystem::ShowCampMap()
{
    // The map is looked up when this runs, not when it is made, so after a load it is searched for
    // in the new level.
    const auto focus = [this] {
        if (const GameEntity map = sceneSystem->GetEntityWithObjectId(Constants::OBJECT_ID_CAMP_UNLOCK_MAP))
            objectSelectorHUD->FocusOnObject(map, true, true, kCampMapFocusSeconds);
    };
    timeline->Close();
    const PlayerData& player = *dataProvider->GetPlayerData();
    // In a zone, the ship's level is loaded first and the focus follows; in other levels the focus
    // happens at once.
    if (dataProvider->GetLevelDetails(player.currentLevelId)->isZone)
        levelLoader->LoadLevelWithLoadingScreen(player.currentShipLevelId, true, focus);
    else
        focus();
}

void MissionSystem::StartInCurrentZone(const MissionData& mission)
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    if (level->isZone || level->isArena) {
        MarkWayAtSea(mission);
        timeline->Close();
    } else {
        StartOnIsland(mission);
    }
    // The mission is being led to directly, so an active mission stored by an earlier start is
    // dropped.
    database->Clear(Constants::DB_KEY_ACTIVE_MISSION_DATA, false);
}

void MissionSystem::StartOnIsland(const MissionData& mission)
{
    const PlayerData& player = *dataProvider->GetPlayerData();
    // On another island, the player goes back out to the zone and gets a path from there. On the
    // right island, the camera goes to the target; if that isn't found, the timeline stays open.
    if (mission.islandLevelLocation != player.currentLevelId)
        levelLoader->LoadLevelWithLoadingScreen(player.currentZoneLevelId, true,
                                                [this, mission] { MarkWayAtSea(mission); });
    else if (const GameEntity target = sceneSystem->GetEntityWithObjectId(mission.triggerObject))
        CenterOn(target);
}

void MissionSystem::MarkWayAtSea(const MissionData& mission)
{
    pathMarkerSystem->DrawPathForStep(mission);
}

void MissionSystem::CenterOn(GameEntity entity)
{
    const Vec3 pivot = entity.HUDPivot();
    // Only x and z follow the target; the camera keeps its height. From a height of 12, a pivot at
    // (4, 2, 9) sends it to (4, 12, 9).
    cameraService->LerpPosition({pivot.x, cameraService->position().y, pivot.z}, kCameraSeconds);
    // Held for the same kCameraSeconds as the glide, then released in arrive.
    cameraService->lockCamera = true;
    timeline->Close();
    const auto arrive = [this, entity] {
        cameraService->lockCamera = false;
        // The entity may lose its view during the glide, so it is tested again before the flash.
        if (entity.hasView())
            GameUtils::Flash2D(entity, kFlashSeconds);
    };
    GameUtils::DelayedCall(kCameraSeconds, arrive, true);
}

} // namespace saltmarrow
