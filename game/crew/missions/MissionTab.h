/*
 * Declares the timeline entry, whose public widget references are filled from outside and whose
 * Setup must run before it shows a step. The private helpers work on the step that Setup stored.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Ptr.h"

namespace saltmarrow {

class Button;
class DatabaseService;
class DataProviderSystem;
class GUIService;
class Image;
class Label;
class MissionSystem;
class MissionTimelinePanelSystem;
class ObjectSelectorHUDSystem;
class SceneSystem;
struct MissionData;

// One step on the mission timeline.
class MissionTab final : public Behaviour {
public:
    // Setup and its helpers use these references without testing them, so each has to be linked
    // before Setup is called.
    Handle<Label> missionName;
    Handle<Label> missionLoops;
    Handle<Label> missionDescription;
    Handle<Label> shipUnlockLevel;
    Handle<Image> rewardImage;
    Handle<Button> startMissionButton;
    ObjectRef completedTick;
    // Joins this step to the next, so it is hidden on the last one, where lastMissionNotif shows
    // instead.
    ObjectRef connectorLine;
    ObjectRef lastMissionNotif;
    // Exactly one of this and lockedContainer is active after Setup.
    ObjectRef unlockContainer;
    ObjectRef lockedContainer;
    ObjectRef isCurrentContainer;
    ObjectRef completMissionBackground;
    ObjectRef gemRewarContainer;
    ObjectRef rewardBackground;
    ObjectRef noRewardBackground;

    // Lists the linked widgets only. A new widget has to be added here as well as declared above.
    FIELDS(missionName, missionLoops, missionDescription, shipUnlockLevel, rewardImage, startMissionButton,
           completedTick, connectorLine, lastMissionNotif, unlockContainer, lockedContainer, isCurrentContainer,
           completMissionBackground, gemRewarContainer, rewardBackground, noRewardBackground)

    void Setup(Ptr<const MissionData> step, bool isLastMission);

    // Set by Setup and left out of FIELDS.
    Ptr<const MissionData> missionData;

private:
    void ShowLoops(bool isCurrent);
    void ShowRewards(bool isCompleted);
    void OnStart(bool isUnlocked, bool isCurrent);
    void ShowHowToLevelUp();

    Inject<GUIService> guiService;
    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<MissionSystem> missionSystem;
    Inject<SceneSystem> sceneSystem;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<MissionTimelinePanelSystem> timeline;
};

} // namespace saltmarrow
