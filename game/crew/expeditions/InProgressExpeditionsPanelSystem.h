/*
 * Declares the controller of the panel, which owns the list of tabs between OnAppear and
 * OnDisappear and can scroll to one of them by expedition id.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/routines/Routine.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/widgets/ScrolledContent.h"

#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class ExpeditionStateUpdateSystem;
class GUIService;
class InProgressExpeditionTab;

// The panel that lists every expedition ever started, one tab each.
class InProgressExpeditionsPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;
    void OnAppear() override;
    void OnRefresh() override {}
    void OnDisappear() override;

    // Shows the panel, scrolled to that expedition.
    void Open(std::string expeditionId);
    void Close();
    void FocusOnExpedition(const std::string& expeditionId);

private:
    void ClearTabs();
    // The handle is taken by value, since the routine goes on after the call that started it has
    // returned.
    Routine ScrollTo(Handle<InProgressExpeditionTab> tab);

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<ExpeditionStateUpdateSystem> expeditionStateUpdate;

    // Bound to the panel's content in Initialize.
    ScrolledContent scrollParent;
    // One handle per row of scrollParent, in the order of the progression data; ClearTabs empties
    // both.
    std::vector<Handle<InProgressExpeditionTab>> inProgressTab;
};

} // namespace saltmarrow
