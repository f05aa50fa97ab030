#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class DataBindingService;
class DatabaseService;
class DataProviderSystem;
class GUIService;
class LevelLoaderSystem;

// Shows the reward of a won arena fight, and leads back to the island and the ladder, where it is collected.
class ArenaVictoryPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    void OnAppear() override;
    void OnRefresh() override { OnAppear(); }
    void OnDisappear() override {}

private:
    void Close();

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<DataBindingService> databinding;
    Inject<LevelLoaderSystem> levelLoader;
};

} // namespace saltmarrow
