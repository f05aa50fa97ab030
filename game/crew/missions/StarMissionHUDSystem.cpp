/*
 * Keeps a row of pooled buttons in line with the star missions in the progression data and
 * remembers whose details are open. RefreshMissions rebuilds the row from nothing, after which the
 * positions and indices of the buttons may differ. A click on a button leads to
 * OpenMissionDetails, which opens the panel and has it filled. Other systems ask here for a
 * button's place by mission id, so they need not hold on to a button.
 */
#include "game/crew/missions/StarMissionHUDSystem.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/crew/missions/StarMissionDetailsPanelSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(StarMissionSideTab)

void StarMissionHUDSystem::Initialize()
{
    starMissionContainer =
        guiService->GetPanelView(GUIPanels::kStarMissionHud)->AssignController(this)->ViewObject("mission_container");
}

void StarMissionHUDSystem::RefreshMissions(bool refreshDetails)
{
    RemoveButtons();
    for (const auto& mission : dataProvider->GetStarMissionProgressionData()->activeStarMissions) {
        // Expired missions get no button and take up no index: expired, active, active gives the
        // two buttons 0 and 1.
        if (mission->state != StarMissionState::EXPIRED)
            AddButton(*mission);
    }
    // Stars and rewards ask for the buttons' places within this frame.
    Layout::Rebuild(starMissionContainer);
    // The index is looked up again because the rebuild may have moved the button.
    if (refreshDetails && !selectedMissionId.empty())
        OpenMissionDetails(selectedMissionId, GetStartMissionHUDIndex(selectedMissionId));
}

void StarMissionHUDSystem::AddButton(const ActiveStarMission& mission)
{
    const Handle<StarMissionSideTab> tab =
        WidgetParts::AddPooled("prefab_star_mission_button_tab", starMissionContainer)
            ->GetComponent<StarMissionSideTab>();
    const bool isCompleted = mission.state == StarMissionState::COMPLETED;
    // The count before the push is the index of the new button.
    tab->Init(mission.id, Count(activeStarMissions), *this);
    // Both marks are set even when they are off, since a pooled button may still show those of its
    // last mission.
    tab->SetNewState(!mission.seen && !isCompleted);
    tab->SetCompletionState(isCompleted);
    activeStarMissions.push_back(tab);
}

void StarMissionHUDSystem::RemoveButtons()
{
    WidgetParts::ReleaseChildren(starMissionContainer);
    // Released buttons can be handed out for other missions, so no handle to them may stay in the
    // list.
    activeStarMissions.clear();
}

// The id is taken by value because RefreshMissions passes selectedMissionId itself, which
// OnDetailsGone clears. A reference could turn empty halfway through.
void StarMissionHUDSystem::OpenMissionDetails(std::string missionId, int index)
{
    selectedMissionId = missionId;
    // The panel is opened before it is filled, as DisplayDetails sets up what the open panel
    // shows.
    guiService->OpenPanelView(GUIPanels::kStarMissionDetails);
    detailsPanel->DisplayDetails(missionId, index);
    // Saved with the mission, so that the next rebuild leaves out the "new" mark.
    if (const auto mission = dataProvider->GetStarMissionProgressionData()->GetStarMission(missionId))
        mission->seen = true;
}

void StarMissionHUDSystem::CloseMissionDetails()
{
    guiService->ClosePanelView(GUIPanels::kStarMissionDetails);
}

void StarMissionHUDSystem::CloseMissionDetailsIfOpened(const std::string& missionId)
{
    // Leaves the panel alone if it shows a different mission.
    if (missionId == selectedMissionId)
        CloseMissionDetails();
}

void StarMissionHUDSystem::OnDetailsGone()
{
    selectedMissionId.clear();
}

Handle<StarMissionSideTab> StarMissionHUDSystem::TabOf(const std::string& missionId) const
{
    // FindIf gives a pointer to the list's element, or null if no button has this id.
    const auto* tab = FindIf(activeStarMissions, [&](auto each) { return each->missionId == missionId; });
    return tab ? *tab : nullptr;
}

Vec3 StarMissionHUDSystem::GetStartMissionHUDPosition(const std::string& missionId) const
{
    const ObjectRef button = GetStartMissionHUDRectTr(missionId);
    return button ? button->Position() : Vec3(0);
}

ObjectRef StarMissionHUDSystem::GetStartMissionHUDRectTr(const std::string& missionId) const
{
    const Handle<StarMissionSideTab> tab = TabOf(missionId);
    return tab ? tab->Object() : nullptr;
}

int StarMissionHUDSystem::GetStartMissionHUDIndex(const std::string& missionId) const
{
    const Handle<StarMissionSideTab> tab = TabOf(missionId);
    return tab ? tab->index : -1;
}

void StarMissionSideTab::Awake()
{
    // The handler reads missionId and index at the time of the click, so Init can give a pooled
    // button a new mission without registering again.
    button->onClick.Add({this, &StarMissionSideTab::OnMissionSelect});
}

void StarMissionSideTab::Init(const std::string& id, int position, StarMissionHUDSystem& hud)
{
    missionId = id;
    index = position;
    // A plain pointer without ownership; the HUD system must outlive its buttons. Init has to come
    // before the first click.
    starMissionHudSystem = &hud;
}

void StarMissionSideTab::SetNewState(bool isNew)
{
    newNotification->SetActive(isNew);
}

void StarMissionSideTab::SetCompletionState(bool isCompleted)
{
    completeNotification->SetActive(isCompleted);
}

void StarMissionSideTab::OnMissionSelect()
{
    starMissionHudSystem->OpenMissionDetails(missionId, index);
    // Opening the details does not rebuild the row, so this button has to drop its mark itself.
    SetNewState(false);
}

} // namespace saltmarrow
