/*
 * Fills a scrolled list with one tab per entry of the progression data when the panel appears, and
 * empties it when the panel goes. Initialize has to run first, because it binds the scroll content
 * that the other methods work on. Open changes the GUI state and then looks for a tab by
 * expedition id, so it can scroll only to rows that OnAppear has already added.
 */
#include "game/crew/expeditions/InProgressExpeditionsPanelSystem.h"

#include "engine/base/Lists.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/expeditions/ExpeditionStateUpdateSystem.h"
#include "game/crew/expeditions/InProgressExpeditionTab.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"

namespace saltmarrow {

namespace {

constexpr float kScrollSeconds = 0.5f;

} // namespace

void InProgressExpeditionsPanelSystem::Initialize()
{
    const Handle<GUIPanelView> panel = guiService->GetPanelView(GUIPanels::kRunningExpeditions)->AssignController(this);
    panel->OnClick("close", {this, &InProgressExpeditionsPanelSystem::Close});
    scrollParent = ScrolledContent(panel->ViewObject("inProgressScrollContent"));
}

void InProgressExpeditionsPanelSystem::OnAppear()
{
    // Rows of an earlier showing go first, so a repeated OnAppear lists no expedition twice.
    ClearTabs();
    for (const auto& expedition : dataProvider->GetExpeditionProgressionData()->expeditionInProgress) {
        const ObjectRef row = scrollParent.AddRow("prefab_in_progress_expedition_tab");
        inProgressTab.push_back(row->GetComponent<InProgressExpeditionTab>());
        inProgressTab.back()->Init(expedition->expeditionId);
    }
    // Paired with UnfreezeAll in OnDisappear.
    CrewFreezer::FreezeAll();
}

void InProgressExpeditionsPanelSystem::OnDisappear()
{
    ClearTabs();
    expeditionStateUpdate->UpdateExpeditionNotification();
    CrewFreezer::UnfreezeAll();
}

void InProgressExpeditionsPanelSystem::ClearTabs()
{
    // Rows and handles go together, so no handle is left for a row that has been cleared away.
    scrollParent.Clear();
    inProgressTab.clear();
}

void InProgressExpeditionsPanelSystem::Open(std::string expeditionId)
{
    guiService->ChangeState(GUIStates::kRunningExpeditions);
    FocusOnExpedition(expeditionId);
}

void InProgressExpeditionsPanelSystem::Close()
{
    guiService->ChangeState(GUIStates::kLevelHud);
}

void InProgressExpeditionsPanelSystem::FocusOnExpedition(const std::string& expeditionId)
{
    const auto showsIt = [&](const auto& tab) { return tab->expeditionInProgress->expeditionId == expeditionId; };
    // An id without a tab leaves the list where it is.
    if (const auto* tab = FindIf(inProgressTab, showsIt))
        SceneAttachment::AttachRoutine(ScrollTo(*tab));
}

Routine InProgressExpeditionsPanelSystem::ScrollTo(Handle<InProgressExpeditionTab> tab)
{
    // Measuring waits for the end of the frame, when rows added in this frame have had a chance to
    // be laid out.
    co_await EndOfFrame();
    const ObjectRef content = scrollParent.Object();
    const float rowHeight = content->GetComponent<VerticalLayout>()->spacing + tab->Object()->Rect().Size().y;
    const float offset = rowHeight * static_cast<float>(tab->expeditionInProgress->expeditionIndex);
    // With a spacing of 10 and a tab 90 high, index 7 gives an offset of 700; against a content
    // height of 500 the list glides by 200. Index 4 gives 400, which is not beyond, and nothing
    // moves.
    if (const float beyond = offset - content->Rect().Size().y; beyond > 0)
        scrollParent.GlideTo({0, beyond}, kScrollSeconds);
}

} // namespace saltmarrow
