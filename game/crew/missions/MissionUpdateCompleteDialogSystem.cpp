/*
 * Runs one timer for three banners: OnAppear starts it, Execute adds to it and closes the banners
 * once the configured time has passed. A level load closes them at once.
 */
#include "game/crew/missions/MissionUpdateCompleteDialogSystem.h"

#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

void MissionUpdateCompleteDialogSystem::Initialize()
{
    // The three panels share this controller, and so also elapseTime and update.
    for (const char* panelId : kDialogs)
        guiService->GetPanelView(panelId)->AssignController(this);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void MissionUpdateCompleteDialogSystem::OnAppear()
{
    elapseTime = 0;
    update = true;
}

// Real time, so that a banner closes while the game's time is stopped too.
void MissionUpdateCompleteDialogSystem::Execute()
{
    // The time is added only while update is set, because the left side of the condition is tested
    // first.
    if (update && (elapseTime += Time::RealDelta()) > dataProvider->GetGameConfig()->updateMissionDialogTime)
        CloseMissionPanels();
}

void MissionUpdateCompleteDialogSystem::Receive(const std::string&, const std::string&)
{
    // Both arguments are ignored, since only one event is subscribed to.
    CloseMissionPanels();
}

void MissionUpdateCompleteDialogSystem::CloseMissionPanels()
{
    for (const char* panelId : kDialogs)
        guiService->ClosePanelView(panelId);
}

} // namespace saltmarrow
