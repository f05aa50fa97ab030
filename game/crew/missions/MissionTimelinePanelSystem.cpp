/*
 * Builds one row for each step of the current mission when the panel appears, scrolls to the step
 * in progress, and keeps the "new" mark of the HUD button in step with the saved progress. The
 * flag hasNewMission in the progress data is the shared state: CheckForNewMissions and OnAppear
 * write it, and Execute compares it with the last bound value. Initialize has to run first, as the
 * other methods use the panel, the container and the animator it looks up.
 */
#include "game/crew/missions/MissionTimelinePanelSystem.h"

#include "engine/animation/Animator.h"
#include "engine/base/Lists.h"
#include "engine/routines/Routine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/missions/MissionTab.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

namespace {

constexpr float kScrollSeconds = 0.3f;

} // namespace

void MissionTimelinePanelSystem::Initialize()
{
    panelView = guiService->GetPanelView(GUIPanels::kMissionTimeline)->AssignController(this);
    panelView->OnClick("close", {this, &MissionTimelinePanelSystem::Close});
    missionTimelineContainer = ScrolledContent(panelView->ViewObject("mission_timeline_container"));
    missionHudAnimator =
        guiService->GetPanelView(GUIPanels::kMissionHud)->GetView("mission_timeline")->GetComponent<Animator>();

    // The check returns early when there is nothing to pick up, so the mark is written once more
    // below to give the binding a first value in that case too.
    CheckForNewMissions();
    ShowNewMark();
}

void MissionTimelinePanelSystem::CheckForNewMissions()
{
    MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    const auto next = dataProvider->GetNextMissionDataFromStep(progress.currentMissionStepId);
    // Progress moves on only if the current step is completed and a next one exists. Otherwise
    // nothing is changed, so repeated calls do no harm.
    if (!next || !dataProvider->HasCompletedMissionStep(progress.currentMissionStepId))
        return;
    progress.currentMission = MakePtr(*next);
    progress.currentMissionStepId = next->missionStepId;
    progress.hasNewMission = true;
    ShowNewMark();
    LogWrapper::DebugLog("[{0}] Enable next mission with id : {1} step id : {2}", "MissionTimelinePanelSystem",
                         next->missionId, next->missionStepId);
}

void MissionTimelinePanelSystem::Execute()
{
    // Polling the flag catches changes made elsewhere, and the comparison keeps the binding from
    // being written each frame.
    if (dataProvider->GetMissionProgressionData()->hasNewMission != hasNewMissions)
        ShowNewMark();
}

void MissionTimelinePanelSystem::ShowNewMark()
{
    hasNewMissions = dataProvider->GetMissionProgressionData()->hasNewMission;
    databinding->AddData(BindingKeys::kMissionNew, hasNewMissions);
}

void MissionTimelinePanelSystem::OnAppear()
{
    GameTimeSystem::Stop();
    MissionProgressionData& progress = *dataProvider->GetMissionProgressionData();
    // A current step that is already completed means that no later step has been picked up, so the
    // text is shown in place of the rows.
    const bool isFinished = dataProvider->HasCompletedMissionStep(progress.currentMissionStepId);
    panelView->ViewObject("mission_coming_soon_text")->SetActive(isFinished);
    missionTimelineContainer.Clear();
    if (!isFinished && progress.currentMission)
        BuildTimeline(progress);
    // Only the data is changed here. The next Execute sees the difference and updates the mark.
    progress.hasNewMission = dataProvider->HasUnlockedCurrentMissionStep() && !isFinished;
}

void MissionTimelinePanelSystem::BuildTimeline(const MissionProgressionData& progress)
{
    const auto steps = dataProvider->GetMissionDatasOfSameId(progress.currentMission->missionId);
    for (const auto& step : steps) {
        const Handle<MissionTab> tab =
            missionTimelineContainer.AddRow("prefab_mission_tab")->GetComponent<MissionTab>();
        // missionIndex counts from zero: with 4 steps, the one with index 3 gives 3 + 1 == 4 and
        // is set up as the last.
        tab->Setup(step, Count(steps) == step->missionIndex + 1);
        if (step->missionStepId == progress.currentMissionStepId)
            SceneAttachment::AttachRoutine(FocusOn(tab));
    }
}

// Scrolls the row to the middle, as far as the ends allow.
Routine MissionTimelinePanelSystem::FocusOn(Handle<MissionTab> tab)
{
    // The wait lets the new rows settle. The tab may be cleared in the meantime, for instance by a
    // refresh, hence the check after it.
    co_await EndOfFrame{};
    if (!tab || !tab->IsActiveAndEnabled())
        co_return;

    const ObjectRef container = missionTimelineContainer.Object();
    // The sizes read below depend on a finished layout.
    Layout::Rebuild(container);
    const HorizontalLayout& layout = *container->GetComponent<HorizontalLayout>();
    const float row = tab->Object()->Rect().Size().x;
    const float viewport = panelView->ViewObject("mission_timeline_viewport")->Rect().Size().x;
    const float rowCenter =
        layout.padding.right + row / 2 + (row + layout.spacing) * float(tab->missionData->missionIndex);
    // With rows of 200, spacing 10, padding 20 and a viewport of 600, the row at index 3 has its
    // center at 20 + 100 + 630 = 750 and asks for a scroll of 450. If the container is 1080 wide,
    // the limit is 480, so 450 stands. Index 0 gives 120 - 300 = -180, and the list stays where it
    // is.
    const float distance = std::min(rowCenter - viewport / 2, container->Rect().Size().x - viewport);
    if (distance > 0)
        missionTimelineContainer.GlideTo({-distance, 0}, kScrollSeconds);
}

void MissionTimelinePanelSystem::OnRefresh()
{
    // Clearing first avoids a second set of rows, and the reset of game time is followed at once
    // by a new stop.
    OnDisappear();
    OnAppear();
}

void MissionTimelinePanelSystem::OnDisappear()
{
    GameTimeSystem::Reset();
    missionTimelineContainer.Clear();
}

void MissionTimelinePanelSystem::Close()
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    guiService->ChangeState(GUIStates::HudOf(*level));
}

void MissionTimelinePanelSystem::TriggerPulseAnimation()
{
    // The animator belongs to the HUD panel, not to this one.
    missionHudAnimator->SetTrigger("pulse");
}

} // namespace saltmarrow
