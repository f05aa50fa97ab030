#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"

#include "game/core/time/GameTimeSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

namespace {
constexpr char kPanelId[] = "generic_confirmation_panel";
}

void GenericConfirmationPanelSystem::Initialize()
{
    view = guiService->GetPanelView(kPanelId)->AssignController(this);
    view->OnClick("close", {this, &GenericConfirmationPanelSystem::Close});
}

void GenericConfirmationPanelSystem::Setup(const std::string& description)
{
    SetDescription(description);
    guiService->OpenPanelView(kPanelId, true);
}

void GenericConfirmationPanelSystem::SetDescription(const std::string& description)
{
    WidgetParts::SetViewText(view, "description", description);
}

void GenericConfirmationPanelSystem::Close()
{
    guiService->ClosePanelView(kPanelId);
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
    OnDisappear();
    OnAppear();
}

} // namespace saltmarrow
