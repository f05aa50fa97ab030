/*
 * Declares the controller of the star mission card, which holds the chosen mission as a pair of
 * table row and saved progress, both set by DisplayDetails.
 */
#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/framework/gui/IGUIController.h"

#include <string>

namespace saltmarrow {

class DatabaseService;
class DataProviderSystem;
class FactoryGUI;
class GenericConfirmationPanelSystem;
class GridService;
class GUIPanelView;
class GUIService;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;
class StarMissionHUDSystem;
class StarMissionSystem;
struct ActiveStarMission;
struct StarMission;

// The card of one star mission: what it asks and pays, and the buttons that buy and collect it. It stops game time.
class StarMissionDetailsPanelSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override;

    // Appearing alone fills nothing, because the panel does not know its mission until
    // DisplayDetails is called.
    void OnAppear() override {}
    void OnRefresh() override {}
    void OnDisappear() override;

    // `index` is that of the mission's button.
    void DisplayDetails(const std::string& missionId, int index);

    void OnCollect();
    void OnQuickComplete();
    void OnGotoZone();
    void OnClose();

private:
    void ShowTexts();
    void ShowPictures();
    // Needs a selected mission, as do ShowTexts and ShowPictures.
    void ShowTimeLeft();

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<FactoryGUI> factoryGui;
    Inject<GridService> gridService;
    Inject<SceneSystem> sceneSystem;
    Inject<SpriteAtlasService> spriteAtlas;
    Inject<StarMissionSystem> starMissionSystem;
    Inject<StarMissionHUDSystem> starMissionHUD;
    Inject<GenericConfirmationPanelSystem> confirmationPanel;
    Inject<ShopItemPanelSystem> shopPanel;

    Handle<GUIPanelView> panelView;
    // The saved progress of the mission on the card, null while there is none. Test this one
    // before using either pointer.
    Ptr<ActiveStarMission> selected;
    // The fixed data of the same mission: price, reward and target. It may outlast selected, so it
    // does not tell whether a card is shown.
    Ptr<const StarMission> selectedRow;
};

} // namespace saltmarrow
