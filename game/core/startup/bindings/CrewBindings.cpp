/*
 * Registers the classes for crew, thieves, dialogs and missions. Systems and the two state machine
 * providers are single objects, while the states are made anew for each resolution. The catalogue
 * stores a resolver for each under its type name, and the lists of system names are turned into
 * objects through it.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/crew/control/CrewControlSystem.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/crew/control/CrewRendererSystem.h"
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"
#include "game/crew/expeditions/ExpeditionBuildingSystem.h"
#include "game/crew/expeditions/ExpeditionStateUpdateSystem.h"
#include "game/crew/expeditions/InProgressExpeditionsPanelSystem.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/hiring/CrewSelectionPanelSystem.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/crew/missions/MissionSystem.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/crew/missions/MissionUpdateCompleteDialogSystem.h"
#include "game/crew/missions/SideMissionInstatiationSystem.h"
#include "game/crew/missions/StarMissionDetailsPanelSystem.h"
#include "game/crew/missions/StarMissionHUDSystem.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/crew/states/CrewHarvestStates.h"
#include "game/crew/states/CrewIdleStates.h"
#include "game/crew/states/CrewMergeStates.h"
#include "game/islands/thieves/ThiefChestLootSetupSystem.h"
#include "game/islands/thieves/ThiefFSMProvider.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"
#include "game/islands/thieves/ThiefMoveAndRenderSystem.h"
#include "game/islands/thieves/ThiefStates.h"

namespace saltmarrow {

void BindCrewSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<FSMSystem>();

    catalogue.Single<CrewFSMProvider>();
    // The states are bound per resolution so that they can hold data for one user. Resolving
    // CrewHarvest twice gives two objects, and what one keeps in its fields does not reach the
    // other. Bound with Single, both would be the same object.
    catalogue.PerResolution<CrewNotHired>();
    catalogue.PerResolution<CrewSelectedNotHired>();
    catalogue.PerResolution<CrewHired>();
    catalogue.PerResolution<CrewSelectedHired>();
    catalogue.PerResolution<CrewGotoHarvest>();
    catalogue.PerResolution<CrewHarvest>();
    catalogue.PerResolution<CrewGotoMerge>();
    catalogue.PerResolution<CrewCarryMerge>();
    catalogue.PerResolution<CrewFreeze>();
    catalogue.Single<CrewControlSystem>();
    catalogue.Single<CrewRendererSystem>();
    catalogue.Single<CrewObjectLoaderSystem>();
    catalogue.Single<CrewSelectionPanelSystem>();
    catalogue.Single<CrewExpeditionPanelSystem>();
    catalogue.Single<InProgressExpeditionsPanelSystem>();
    catalogue.Single<ExpeditionBuildingSystem>();
    catalogue.Single<ExpeditionStateUpdateSystem>();

    catalogue.Single<ThiefFSMProvider>();
    // The thief states follow the same rule as the crew states: a new object for each resolution,
    // beside a provider that exists once.
    catalogue.PerResolution<ThiefIdle>();
    catalogue.PerResolution<ThiefStealing>();
    catalogue.PerResolution<ThiefReturning>();
    catalogue.Single<ThiefMoveAndRenderSystem>();
    // The type name is the lookup key, so a list has to spell it exactly as the class does, here
    // "Instatiation". Any other spelling compiles, since the lists are plain text, and fails only
    // when Resolve throws.
    catalogue.Single<ThiefInstatiationSystem>();
    catalogue.Single<ThiefChestLootSetupSystem>();

    // A single system named in several groups is one object in all of them, so its fields carry
    // over from group to group.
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
