#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneFwd.h"
#include "game/framework/gui/IGUIController.h"

#include <vector>

namespace saltmarrow {

class Animator;
class DataBindingService;
class DatabaseService;
class DataProviderSystem;
class GUIPanelView;
class GUIService;
class MissionTab;
class Routine;

// The panel that lists the steps of the current mission, and the mark on the button that opens it.
class MissionTimelinePanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    void OnAppear() override;
    void OnRefresh() override;
    void OnDisappear() override;

    void Close();
    // Picks up steps that were added to the table after the player had finished the last one.
    void CheckForNewMissions();
    void TriggerPulseAnimation();

private:
    void BuildTimeline();
    Routine FocusOn(Handle<MissionTab> tab);

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<DataBindingService> databinding;

    Handle<GUIPanelView> panelView;
    ObjectRef missionTimelineContainer;
    Vec2 initScrollPosition{0};
    Handle<Animator> missionHudAnimator;
    std::vector<Handle<MissionTab>> missionTabList;
    Handle<MissionTab> currentMissionTab;
    bool hasNewMissions = false; // as last written to the binding
};

} // namespace saltmarrow
