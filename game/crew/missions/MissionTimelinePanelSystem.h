#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/widgets/ScrolledContent.h"

namespace saltmarrow {

class Animator;
class DataBindingService;
class DataProviderSystem;
class GUIPanelView;
class GUIService;
class MissionTab;
class Routine;
struct MissionProgressionData;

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
    void ShowNewMark();
    void BuildTimeline(const MissionProgressionData& progress);
    Routine FocusOn(Handle<MissionTab> tab);

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<DataBindingService> databinding;

    Handle<GUIPanelView> panelView;
    ScrolledContent missionTimelineContainer;
    Handle<Animator> missionHudAnimator;
    bool hasNewMissions = false; // as last written to the binding
};

} // namespace saltmarrow
