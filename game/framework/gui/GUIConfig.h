// The panels and states of the interface, as content/Data/gui_config_data.json lists them.
#pragma once

#include "engine/json/Fields.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace saltmarrow {

class GUIService;

struct GUIPanel {
    std::string panelId;
    std::string templatePath;
    int siblingIndex = 0; // a higher one draws on top
    ObjectRef panelView;

    FIELDS(panelId, templatePath, siblingIndex)

    // The panel wakes, and is then switched off.
    void Instantiate(ObjectRef parent, bool worldPositionStays);
    void UpdateSiblingIndex() const;
    void Destroy() const;

    template <class T>
    Handle<T> GetView() const
    {
        return panelView ? panelView->GetComponent<T>() : Handle<T>();
    }
};

struct GUIState {
    std::string state;
    std::vector<std::string> additiveStates; // their panels come first
    std::vector<std::string> activePanels;

    FIELDS(state, additiveStates, activePanels)

    // Each id once.
    std::vector<std::string> GetAllPanels(const GUIService& service) const;
    std::vector<std::string> GetFilteredPanels(const GUIService& service, const std::vector<std::string>& filter) const;
};

struct GUIConfig {
    std::string canvasObjectPath;
    std::string startState;
    std::vector<GUIPanel> availablePanels;
    std::vector<GUIState> states;

    FIELDS(canvasObjectPath, startState, availablePanels, states)
};

} // namespace saltmarrow
