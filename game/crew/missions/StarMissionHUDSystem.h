#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/gui/IGUIController.h"

#include <string>
#include <vector>

namespace saltmarrow {

class Button;
class DataProviderSystem;
class GUIService;
class StarMissionDetailsPanelSystem;
class StarMissionSideTab;
struct ActiveStarMission;

// The buttons at the side of the screen, one for each star mission, and the choice of whose details are open.
class StarMissionHUDSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    void OnAppear() override { RefreshMissions(false); }
    void OnRefresh() override {}
    void OnDisappear() override { RemoveButtons(); }

    void RefreshMissions(bool refreshDetails);
    void OpenMissionDetails(std::string missionId, int index);
    void CloseMissionDetails();
    void CloseMissionDetailsIfOpened(const std::string& missionId);
    // However the details panel went.
    void OnDetailsGone();

    // Of the mission's button: the zero vector, none and -1 when it has none.
    Vec3 GetStartMissionHUDPosition(const std::string& missionId) const;
    ObjectRef GetStartMissionHUDRectTr(const std::string& missionId) const;
    int GetStartMissionHUDIndex(const std::string& missionId) const;

private:
    Handle<StarMissionSideTab> TabOf(const std::string& missionId) const;
    void AddButton(const ActiveStarMission& mission);
    void RemoveButtons();

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<StarMissionDetailsPanelSystem> detailsPanel;

    ObjectRef starMissionContainer;
    std::vector<Handle<StarMissionSideTab>> activeStarMissions;
    std::string selectedMissionId; // empty while the details are closed
};

// The button of one star mission.
class StarMissionSideTab final : public Behaviour {
public:
    ObjectRef newNotification;
    ObjectRef completeNotification;
    Handle<Button> button;

    FIELDS(newNotification, completeNotification, button)

    void Init(const std::string& id, int position, StarMissionHUDSystem& hud);
    void SetNewState(bool isNew);
    void SetCompletionState(bool isCompleted);
    void OnMissionSelect();

    std::string missionId;
    int index = 0;

private:
    void Awake() override;

    StarMissionHUDSystem* starMissionHudSystem = nullptr;
};

} // namespace saltmarrow
