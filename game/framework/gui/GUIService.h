#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/GUIConfig.h"
#include "game/framework/gui/GUIPanelView.h"

namespace saltmarrow {

class DatabaseService;
class FactoryGUI;

// Builds every panel once under one canvas, and shows and hides them by state or one by one. A state change closes
// the panels of the state list; those of the global list stay until they are closed. An unknown id logs an error and
// changes nothing.
class GUIService final : public IInitializeSystem, public ITearDownSystem {
public:
    void Initialize() override;
    void TearDown() override;

    // The current state is entered again only with `force`.
    void ChangeState(const std::string& stateId, bool force = false);
    // A panel that is open in that list is refreshed.
    Handle<GUIPanelView> OpenPanelView(const std::string& panelId, bool isGlobal = false);
    void ClosePanelView(const std::string& panelId);
    void CloseAllPanels(bool closeAllGlobal);
    void RefreshPanelView(const std::string& panelId);

    Handle<GUIPanelView> GetPanelView(std::string_view panelId) const { return GetPanelView<GUIPanelView>(panelId); }

    // Any behaviour on the panel's root.
    template <class T>
    Handle<T> GetPanelView(std::string_view panelId) const
    {
        const GUIPanel* panel = GetPanel(panelId);
        return panel ? panel->GetView<T>() : Handle<T>();
    }

    const GUIPanel* GetPanel(std::string_view panelId, bool silent = false) const;
    const GUIState* GetState(std::string_view stateId, bool silent = false) const;
    // The state's own panels, without those of its additive states.
    std::vector<std::string> GetPanelsInState(std::string_view stateId) const;
    bool IsValidState(std::string_view id) const { return GetState(id, true) != nullptr; }
    bool IsValidPanel(std::string_view id) const { return GetPanel(id, true) != nullptr; }
    std::vector<std::string> availablePanels() const;
    std::vector<std::string> availableStates() const;

    // Null before the first state.
    const GUIState* currentState() const { return state; }
    bool IsInState(std::string_view stateId) const { return state && state->state == stateId; }
    // In the order opened.
    const std::vector<std::string>& globalActivePanels() const { return globalPanels; }
    const std::vector<std::string>& stateActivePanels() const { return statePanels; }
    ObjectRef Canvas() const { return canvas; }

    Inject<FactoryGUI> FactoryGui;

private:
    void LeaveStateFor(const GUIState& next);
    void Enter(const GUIState& next);
    void CloseLastFirst(std::vector<std::string> panelIds);
    void Tell(std::string_view panelId, void (GUIPanelView::*moment)()) const;

    Inject<DatabaseService> database;
    GUIConfig guiConfig;
    const GUIState* state = nullptr;
    std::vector<std::string> globalPanels;
    std::vector<std::string> statePanels;
    ObjectRef canvas;
};

} // namespace saltmarrow
