#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/crew/hiring/CrewCardShelf.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class CrewObjectLoaderSystem;
class DataBindingService;
class DataProviderSystem;
class FactoryGUI;
class GUIPanelView;
class GUIService;
class GenericYesNoPanelSystem;
class ShopItemPanelSystem;

// The crew panel: who sails, who stays ashore and who can still be hired. The level's crew stands still while it is
// open, and is rebuilt from the roster when it closes.
class CrewSelectionPanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    void OnAppear() override;
    void OnRefresh() override;
    void OnDisappear() override;
    void Close();

    void ActivateCrewMember(Handle<CrewCard> card);
    void DectivateCrewMember(Handle<CrewCard> card);
    void ShowCrewCardExpanded(Handle<CrewCard> card);
    void RebuildAvailableCrewMembers();
    void OnIncreaseCrewSize();

private:
    void BuildCards();
    void ClearCards();
    void MoveCrewCardToContainer(Handle<CrewCard> card);
    void SpawnAllActiveCrewMembers();
    void IncreaseCrewSize();
    void SetLoadContainer(bool isLoading);
    void SetStateIncreaseCrewSizeButton();
    void UpdateCrewSizeBindingComponent();
    void UpdateCrewNotification();
    void UpdateCrewSizeText();

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<DataBindingService> dataBinding;
    Inject<CrewObjectLoaderSystem> crewObjectLoader;
    Inject<GenericYesNoPanelSystem> genericYesNoPanelSystem;
    Inject<ShopItemPanelSystem> shopItemPanelSystem;

    Handle<GUIPanelView> panelView;
    CrewCardShelf aboard;
    CrewCardShelf ashore; // also those not hired
    TweenHandle pendingBuild;
    Ptr<CrewData> crewData;
    Ptr<const GameConfig> gameConfig;
    bool hasNewCrew = false;
    bool hasUnassignedCrew = false;
    int shipCrewSize = 0; // as last shown
};

} // namespace saltmarrow
