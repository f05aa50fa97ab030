#include "game/crew/missions/MissionUpdateCompleteDialogSystem.h"

#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/hud/Announcements.h"

namespace saltmarrow {

void MissionUpdateCompleteDialogSystem::Initialize()
{
    for (const char* panelId : kDialogs)
        guiService->GetPanelView(panelId)->AssignController(this);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void MissionUpdateCompleteDialogSystem::OnAppear()
{
    elapseTime = 0;
    update = true;
}

// While someone speaks the banner waits out of sight, and then has its whole time.
void MissionUpdateCompleteDialogSystem::Execute()
{
    if (update && Announcements::IsSomeoneSpeaking(*guiService))
        elapseTime = 0;
    else if (update && (elapseTime += Time::RealDelta()) > dataProvider->GetGameConfig()->updateMissionDialogTime)
        CloseMissionPanels();
}

void MissionUpdateCompleteDialogSystem::Receive(const std::string&, const std::string&)
{
    CloseMissionPanels();
}

void MissionUpdateCompleteDialogSystem::CloseMissionPanels()
{
    for (const char* panelId : kDialogs)
        guiService->ClosePanelView(panelId);
}

} // namespace saltmarrow
