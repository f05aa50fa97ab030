#include "game/core/startup/bindings/Bindings.h"

#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/crew/missions/MissionSystem.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/crew/missions/MissionUpdateCompleteDialogSystem.h"
#include "game/crew/missions/SideMissionInstatiationSystem.h"
#include "game/crew/missions/StarMissionDetailsPanelSystem.h"
#include "game/crew/missions/StarMissionHUDSystem.h"
#include "game/crew/missions/StarMissionSystem.h"

namespace saltmarrow {

void BindCrewSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<FSMSystem>();
    catalogue.Single<DialogSystem>();
    catalogue.Single<MissionSystem>();
    catalogue.Single<MissionTimelinePanelSystem>();
    catalogue.Single<MissionUpdateCompleteDialogSystem>();
    catalogue.Single<SideMissionInstatiationSystem>();
    catalogue.Single<StarMissionDetailsPanelSystem>();
    catalogue.Single<StarMissionHUDSystem>();
    catalogue.Single<StarMissionSystem>();
}

} // namespace saltmarrow
