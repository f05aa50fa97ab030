/*
 * Shows a message with a close button and ties the game clock to the panel's visibility rather
 * than to Setup and Close. Callers such as the respawn panel therefore need only call Setup.
 * Initialize has to run first, as it fetches the view that the text is written to.
 */
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"

#include "game/core/time/GameTimeSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

void GenericConfirmationPanelSystem::Initialize()
{
    view = guiService->GetPanelView(GUIPanels::kConfirmation)->AssignController(this);
    view->OnClick("close", {this, &GenericConfirmationPanelSystem::Close});
}

void GenericConfirmationPanelSystem::Setup(const std::string& description)
{
    // The text is set before the panel opens, so the previous message does not appear with it.
    SetDescription(description);
    guiService->OpenPanelView(GUIPanels::kConfirmation, true);
}

void GenericConfirmationPanelSystem::SetDescription(const std::string& description)
{
    WidgetParts::SetViewText(view, "description", description);
}

void GenericConfirmationPanelSystem::Close()
{
    guiService->ClosePanelView(GUIPanels::kConfirmation);
}

void GenericConfirmationPanelSystem::OnAppear()
{
    GameTimeSystem::Stop();
}

void GenericConfirmationPanelSystem::OnDisappear()
{
    GameTimeSystem::Reset();
}

void GenericConfirmationPanelSystem::OnRefresh()
{
    // Resets the clock before stopping it again, so each Stop keeps its own Reset and the clock
    // ends up stopped.
    OnDisappear();
    OnAppear();
}

} // namespace saltmarrow
