/*
 * Builds panels from their templates under a parent, and flattens a state with its additive states
 * into one list of panel ids. A panel must be instantiated before its sibling index is set, while
 * Destroy also accepts one that was never built.
 */
#include "game/framework/gui/GUIConfig.h"

#include "engine/base/Lists.h"
#include "engine/scene/Template.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

namespace {

// Passing over a state that was seen before also ends a cycle.
void CollectPanels(const GUIState& state, const GUIService& service, std::vector<const GUIState*>& seen,
                   std::vector<std::string>& panels)
{
    seen.push_back(&state);
    // Goes depth first, so if a state lists y and z and adds one that lists x and y, the result is
    // x, y, z. An additive id that names no state is passed over.
    for (const std::string& id : state.additiveStates) {
        if (const GUIState* additive = service.GetState(id); additive && !Contains(seen, additive))
            CollectPanels(*additive, service, seen, panels);
    }
    for (const std::string& id : state.activePanels) {
        if (!Contains(panels, id))
            panels.push_back(id);
    }
}

} // namespace

void GUIPanel::Instantiate(ObjectRef parent, bool worldPositionStays)
{
    if (!Template::Exists(templatePath))
        Fail("[GUIPanel] No template was found at {}", templatePath);
    // To keep its world position, the panel is made without a parent and attached afterwards;
    // otherwise it is placed relative to the parent from the start.
    panelView = Template(templatePath).Instantiate(worldPositionStays ? ObjectRef() : parent);
    if (worldPositionStays)
        panelView->SetParent(parent, true);
    panelView->SetActive(false);
}

void GUIPanel::UpdateSiblingIndex() const
{
    panelView->SetSiblingIndex(siblingIndex);
}

void GUIPanel::Destroy() const
{
    if (panelView)
        panelView->Destroy();
}

std::vector<std::string> GUIState::GetAllPanels(const GUIService& service) const
{
    std::vector<const GUIState*> seen;
    std::vector<std::string> panels;
    CollectPanels(*this, service, seen, panels);
    return panels;
}

std::vector<std::string> GUIState::GetFilteredPanels(const GUIService& service,
                                                     const std::vector<std::string>& filter) const
{
    return ExtensionMethods::Collect(GetAllPanels(service), filter);
}

} // namespace saltmarrow
