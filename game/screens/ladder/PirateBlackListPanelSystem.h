#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/widgets/ScrolledContent.h"

namespace saltmarrow {

class BlackListTab;
class DataBindingService;
class DatabaseService;
class DataProviderSystem;
class GUIService;
class Routine;

// The ladder of arena opponents, which the player climbs from its last row up to rank 1.
class PirateBlackListPanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    void OnAppear() override;
    void OnRefresh() override;
    void OnDisappear() override;

    void Close();
    // Brings every row up to date, then scrolls to the current opponent and flashes the row.
    void FocusToCurrentOpponentTab();

private:
    Routine ScrollTo(Handle<BlackListTab> tab);

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<DataBindingService> databinding;

    ScrolledContent content;
    ObjectRef scrollView;
    bool hasUnlockedBoss = false; // as last written to the binding
};

} // namespace saltmarrow
