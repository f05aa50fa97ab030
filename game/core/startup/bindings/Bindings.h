#pragma once

#include "game/core/startup/SystemCatalogue.h"

namespace saltmarrow {

// The game-system installer's bindings, a source file for each part of the game. A new class takes one line there:
//
//     catalogue.Single<DragSystem>();
//     catalogue.PerResolution<CrewHarvest>();
//     catalogue.Command<SpawnOnGridCommand>(Constants::COMMAND_SPAWN_ON_GRID);
//
// A system or gesture handler also takes its place, by name, in GameSystemGroups.cpp. The order of bindings is free.
void BindCoreSystems(SystemCatalogue& catalogue);
void BindFrameworkSystems(SystemCatalogue& catalogue);
void BindIslandSystems(SystemCatalogue& catalogue);
void BindSeaSystems(SystemCatalogue& catalogue);
void BindCrewSystems(SystemCatalogue& catalogue);
void BindScreenSystems(SystemCatalogue& catalogue);
void BindCommands(SystemCatalogue& catalogue);

} // namespace saltmarrow
