/*
 * Ties the widgets of one ladder row to an opponent's record. Setup fills the row, and
 * UpdateTabState works out again what can change while the ladder is open. The panel reads
 * isCurrentOpponent after that to know where to scroll.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Ptr.h"

#include <string>
#include <vector>

namespace saltmarrow {

class Button;
class CameraService;
class CommandSystem;
class DataBindingService;
class DatabaseService;
class DataProviderSystem;
class FactoryGUI;
class GridService;
class Image;
class Label;
class LevelLoaderSystem;
class ObjectSelectorHUDSystem;
class PirateBlackListPanelSystem;
class SceneSystem;
struct PirateBlackListData;

// One opponent on the ladder: still out of reach, to be challenged, beaten with a reward waiting, or done with.
class BlackListTab final : public Behaviour {
public:
    // Pairs a state's name with the object to show in it. UpdateTabState switches on each entry
    // whose name matches and switches off the rest, so one name may stand in several entries.
    struct RankState {
        // Has to equal a name that CurrentState returns, such as "defeated" or "challenge", or the
        // object stays off.
        std::string state;
        ObjectRef enable;

        FIELDS(state, enable)
    };

    Handle<Label> rankNumberText;
    Handle<Label> displayName;
    Handle<Label> missionName;
    Handle<Image> icon;
    Handle<Image> rewardIcon;
    Handle<Button> Challenge;
    Handle<Button> CollectReward;
    std::vector<Handle<Button>> showShipUpgradeButtons;
    std::vector<RankState> states;

    FIELDS(rankNumberText, displayName, missionName, icon, rewardIcon, Challenge, CollectReward, showShipUpgradeButtons,
           states)

    void Setup(int rank, Ptr<const PirateBlackListData> opponent);
    void UpdateTabState();
    void SetupButtons();

    int rankNumber = 0;
    // Holds as of the last UpdateTabState; a change of the player's rank does not reach it by
    // itself.
    bool isCurrentOpponent = false;

private:
    void Awake() override;
    std::string_view CurrentState();
    void Collect();
    void EnterArena();
    void FocusOnShip();

    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<DataBindingService> databinding;
    Inject<GridService> gridService;
    Inject<FactoryGUI> factoryGui;
    Inject<CommandSystem> commandSystem;
    Inject<CameraService> cameraService;
    Inject<SceneSystem> sceneSystem;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<PirateBlackListPanelSystem> panel;

    Ptr<const PirateBlackListData> record;
};

} // namespace saltmarrow
