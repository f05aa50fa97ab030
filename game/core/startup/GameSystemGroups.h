#pragma once

#include "engine/ecs/Systems.h"

namespace saltmarrow {

class GestureService;
class SystemCatalogue;

// The four system groups and the two gesture services, filled in their fixed order.
struct GameSystemGroups {
    void SetupGameSystems(const SystemCatalogue& catalogue);
    // Each gesture service becomes the last member of its groups, so touches are read after the frame's logic.
    void SetupGestureSystems(const SystemCatalogue& catalogue);

    SystemGroup globalSystems;
    SystemGroup levelSystems;
    SystemGroup zoneSystems;
    SystemGroup arenaSystems;
    GestureService* levelGestureService = nullptr;
    GestureService* zoneGestureService = nullptr; // shared with the arena
};

} // namespace saltmarrow
