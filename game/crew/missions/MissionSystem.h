/*
 * Declares the system that turns a request to start the current mission into a camera move, a
 * marked path, a level change or another screen. It keeps no mission state of its own: progress is
 * read from the data provider at each call.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CameraService;
class DatabaseService;
class DataProviderSystem;
class GUIService;
class LevelLoaderSystem;
class MissionTimelinePanelSystem;
class ObjectSelectorHUDSystem;
class PathMarkerSystem;
class SceneSystem;
struct MissionData;

// Leads the player to where the current mission step is played.
class MissionSystem final : public IInitializeSystem {
public:
    void Initialize() override;

    void OpenMissionTimeline();
    // A locked step opens the timeline instead, and a completed one does nothing.
    void StartCurrentMission();

private:
    // Loads the camp if the player is elsewhere, but only once it has been visited.
    void StartCampMission(const MissionData& mission);
    void FocusInCamp(const MissionData& mission);
    void ShowCampMap();
    // Expects the mission to lie in the player's current zone.
    void StartInCurrentZone(const MissionData& mission);
    void StartOnIsland(const MissionData& mission);
    void MarkWayAtSea(const MissionData& mission);
    void CenterOn(GameEntity entity);

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<PathMarkerSystem> pathMarkerSystem;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<MissionTimelinePanelSystem> timeline;
};

} // namespace saltmarrow
