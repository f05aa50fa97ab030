#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class DatabaseService;
class GUIService;

// Tells the player at start-up that the saved progress was reset, until they confirm it.
class ProgressResetPanelSystem final : public IInitializeSystem {
public:
    void Initialize() override;

private:
    void Confirm();

    Inject<GUIService> guiService;
    Inject<DatabaseService> database;
};

} // namespace saltmarrow
