#include "game/screens/dialogs/ProgressResetPanelSystem.h"

#include "game/core/data/DatabaseService.h"
#include "game/core/Constants.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

namespace {
constexpr char kPanelId[] = "progress_reset_panel";
}

void ProgressResetPanelSystem::Initialize()
{
    guiService->GetPanelView(kPanelId)->OnClick("confirm", {this, &ProgressResetPanelSystem::Confirm});
    if (database->Get<bool>(Constants::DB_KEY_RESET_PROGRESS))
        guiService->OpenPanelView(kPanelId);
}

void ProgressResetPanelSystem::Confirm()
{
    guiService->ClosePanelView(kPanelId);
    database->Set(Constants::DB_KEY_RESET_PROGRESS, false, true, false);
}

} // namespace saltmarrow
