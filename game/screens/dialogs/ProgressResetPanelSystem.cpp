/*
 * Opens a notice at start-up if the reset flag is set in the database, and clears the flag when
 * the player confirms.
 */
#include "game/screens/dialogs/ProgressResetPanelSystem.h"

#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"

namespace saltmarrow {

void ProgressResetPanelSystem::Initialize()
{
    guiService->GetPanelView(GUIPanels::kProgressReset)->OnClick("confirm", {this, &ProgressResetPanelSystem::Confirm});
    // The flag is read only here, so setting it later does not open the panel during the run.
    if (database->Get<bool>(Constants::DB_KEY_RESET_PROGRESS))
        guiService->OpenPanelView(GUIPanels::kProgressReset);
}

void ProgressResetPanelSystem::Confirm()
{
    guiService->ClosePanelView(GUIPanels::kProgressReset);
    // Until this runs, the flag stays set.
    database->Set(Constants::DB_KEY_RESET_PROGRESS, false, true, false);
}

} // namespace saltmarrow
