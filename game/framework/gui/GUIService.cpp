/*
 * Reads the configuration, builds the canvas and its panels once, and from then on only tells
 * panels to appear, refresh or disappear. Panels opened for the current state and global ones are
 * listed apart: a state change replaces the first list and leaves the second. The current state is
 * a pointer into the configuration, so the configured states must stay in place. Controllers may
 * call back into the service whenever a panel is told something, which is why the lists are
 * checked again during a walk.
 */
#include "game/framework/gui/GUIService.h"

#include "engine/base/Lists.h"
#include "engine/scene/Template.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/UtilsFiles.h"

#include <ranges>

namespace saltmarrow {

namespace {

constexpr char kName[] = "Services.Core.GUI.GUIService";

template <class Record>
std::vector<std::string> IdsOf(const std::vector<Record>& records, std::string Record::*id)
{
    std::vector<std::string> ids;
    for (const Record& record : records)
        ids.push_back(record.*id);
    return ids;
}

} // namespace

void GUIService::Initialize()
{
    guiConfig = Utils::ReadJsonFromResources<GUIConfig>(database->GetAssetPath(Constants::DB_KEY_GUI));
    canvas = Template(guiConfig.canvasObjectPath).Instantiate();
    for (GUIPanel& panel : guiConfig.availablePanels)
        panel.Instantiate(canvas, false);
    // A sibling index is a place among the canvas's children, so it is set once they are all
    // there.
    for (const GUIPanel& panel : guiConfig.availablePanels)
        panel.UpdateSiblingIndex();
    ChangeState(guiConfig.startState);
}

void GUIService::TearDown()
{
    for (const GUIPanel& panel : guiConfig.availablePanels)
        panel.Destroy();
}

void GUIService::ChangeState(const std::string& stateId, bool force)
{
    LogWrapper::DebugLog("[{0}] receive command to change state to: {1}", kName, stateId);
    // Silent, because the error below reports the unknown id.
    const GUIState* next = GetState(stateId, true);
    if (!next)
        return LogWrapper::Error("[{0}] State is note valid \"{1}\", nothing will happen", kName, stateId);
    // With force the same state is left and entered again, so its panels are told anew.
    if (next == state && !force)
        return;
    if (state)
        LeaveStateFor(*next);
    Enter(*next);
}

// Controllers open and close panels from inside these calls, so every walk is over a copy.
void GUIService::LeaveStateFor(const GUIState& next)
{
    const std::vector<std::string> kept = next.GetFilteredPanels(*this, statePanels);
    for (const std::string& id : kept)
        Tell(id, &GUIPanelView::OnRefresh);
    // With A and B open and B kept for the next state, A gets OnDisappear, while B gets OnRefresh
    // here and OnAppear in Enter. A panel that is also open as a global one stays.
    for (const std::string& id : std::vector(statePanels)) {
        // The last test passes over a panel that a controller has closed since the copy was made,
        // which would otherwise disappear twice.
        if (!Contains(kept, id) && !Contains(globalPanels, id) && Contains(statePanels, id))
            Tell(id, &GUIPanelView::OnDisappear);
    }
    LogWrapper::DebugLog("[{0}] Switching state from: {1} to {2}", kName, state->state, next.state);
}

void GUIService::Enter(const GUIState& next)
{
    // Set before any panel is told, so a controller that changes the state from here does so from
    // the new one.
    state = &next;
    statePanels = next.GetAllPanels(*this);
    for (const std::string& id : std::vector(statePanels)) {
        // If a controller has moved on to another state, the rest of this walk is dropped. A panel
        // already showing as global is only refreshed.
        if (state == &next && Contains(statePanels, id))
            Tell(id, Contains(globalPanels, id) ? &GUIPanelView::OnRefresh : &GUIPanelView::OnAppear);
    }
}

Handle<GUIPanelView> GUIService::OpenPanelView(const std::string& panelId, bool isGlobal)
{
    const Handle<GUIPanelView> view = GetPanelView(panelId);
    if (!view)
        return nullptr;
    std::vector<std::string>& open = isGlobal ? globalPanels : statePanels;
    // Only the chosen list is asked: a panel open for the state and then opened as global joins
    // both lists and gets OnAppear again.
    if (Contains(open, panelId)) {
        view->OnRefresh();
    } else {
        // Listed first, since a controller may close its panel as it appears.
        open.push_back(panelId);
        view->OnAppear();
    }
    return view;
}

void GUIService::ClosePanelView(const std::string& panelId)
{
    const std::string id = panelId; // it may be an entry of the lists
    // Sent even if the panel is in neither list, and before the removal, so the panel still counts
    // as open while its controllers run.
    Tell(id, &GUIPanelView::OnDisappear);
    RemoveFirst(statePanels, id);
    RemoveFirst(globalPanels, id);
}

void GUIService::CloseAllPanels(bool closeAllGlobal)
{
    CloseLastFirst(statePanels);
    if (closeAllGlobal)
        CloseLastFirst(globalPanels);
}

void GUIService::CloseLastFirst(std::vector<std::string> panelIds)
{
    // The list came by value, since ClosePanelView removes entries from the member it was copied
    // from.
    for (const std::string& id : panelIds | std::views::reverse)
        ClosePanelView(id);
}

void GUIService::RefreshPanelView(const std::string& panelId)
{
    Tell(panelId, &GUIPanelView::OnRefresh);
}

void GUIService::Tell(std::string_view panelId, void (GUIPanelView::*moment)()) const
{
    if (const Handle<GUIPanelView> view = GetPanelView(panelId))
        (*view.*moment)();
}

const GUIPanel* GUIService::GetPanel(std::string_view panelId, bool silent) const
{
    // The first match wins if an id occurs twice. The pointer leads into the configuration and is
    // not the caller's to delete.
    const GUIPanel* panel =
        FindIf(guiConfig.availablePanels, [&](const GUIPanel& each) { return each.panelId == panelId; });
    if (!panel && !silent)
        LogWrapper::Error("[{0}] Requested Panel is null {1}", kName, panelId);
    return panel;
}

const GUIState* GUIService::GetState(std::string_view stateId, bool silent) const
{
    const GUIState* found = FindIf(guiConfig.states, [&](const GUIState& each) { return each.state == stateId; });
    if (!found && !silent)
        LogWrapper::Error("[{0}] Requested GUIState is null {1}", kName, stateId);
    return found;
}

std::vector<std::string> GUIService::GetPanelsInState(std::string_view stateId) const
{
    const GUIState* found = GetState(stateId);
    // Gives the state's own panels without those of its additive states, unlike GetAllPanels. An
    // unknown state gives an empty list.
    return found ? found->activePanels : std::vector<std::string>();
}

std::vector<std::string> GUIService::availablePanels() const
{
    return IdsOf(guiConfig.availablePanels, &GUIPanel::panelId);
}

std::vector<std::string> GUIService::availableStates() const
{
    return IdsOf(guiConfig.states, &GUIState::state);
}

} // namespace saltmarrow
