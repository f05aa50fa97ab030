/*
 * Fills one row of the ladder and carries out its buttons. Setup stores the opponent's record, on
 * which the row's state and the reward and arena buttons rely, so it has to run before them. The
 * state is not kept but worked out from the data store and mission progress when needed, both to
 * show the matching objects and to check a tap on the reward. Collecting moves the player's rank
 * on and leaves it to the panel to update the rows.
 */
#include "game/screens/ladder/BlackListTab.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/ladder/ArenaKeys.h"
#include "game/screens/ladder/PirateBlackListPanelSystem.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(BlackListTab)

namespace {

constexpr std::string_view kCollectReward = "collect_reward";

} // namespace

void BlackListTab::Awake()
{
    // Added once in Awake, while the reward and challenge buttons are bound again with each Setup.
    for (const Handle<Button>& button : showShipUpgradeButtons)
        button->onClick.Add({this, &BlackListTab::FocusOnShip});
}

void BlackListTab::Setup(int rank, Ptr<const PirateBlackListData> opponent)
{
    rankNumber = rank;
    record = opponent;
    const auto ship = database->Get<ZoneObjectData>(record->opponentObjectId);
    displayName->SetText(Localization::Translate("Ships/" + ship->typeId));
    rankNumberText->SetText(std::to_string(rank));
    missionName->SetText(dataProvider->GetMissionDataFromStep(record->requiredMissionStepId)->missionName);
    rewardIcon->SetSprite(ObjectIcons::OfGridObject(record->rewardId));
    icon->SetSprite(ObjectIcons::OfZoneObject(record->opponentObjectId));
    UpdateTabState();
    SetupButtons();
}

std::string_view BlackListTab::CurrentState()
{
    // A won arena outweighs the mission step, which is looked at only while the arena is not
    // completed. Completed but not collected gives "collect_reward"; once both flags are set, it
    // is "defeated".
    if (database->Get<bool>(ArenaKeys::Completed(record->arenaLevelId)))
        return database->Get<bool>(ArenaKeys::Collected(record->arenaLevelId)) ? "defeated" : kCollectReward;
    return dataProvider->HasCompletedMissionStep(record->requiredMissionStepId) ? "challenge" : "unlocked_mission";
}

void BlackListTab::UpdateTabState()
{
    isCurrentOpponent = dataProvider->GetPlayerData()->currentOpponentRank == rankNumber;
    const std::string_view current = CurrentState();
    for (const RankState& each : states)
        each.enable->SetActive(each.state == current);
}

void BlackListTab::SetupButtons()
{
    WidgetParts::Rebind(CollectReward, {this, &BlackListTab::Collect});
    WidgetParts::Rebind(Challenge, {this, &BlackListTab::EnterArena});
}

void BlackListTab::Collect()
{
    if (CurrentState() != kCollectReward)
        return;
    // At sea there is no grid, and so no space.
    const auto reward = database->Get<GridObjectDataExtension>(record->rewardId);
    // Tested before anything is written, so on a full grid the reward stays uncollected and can be
    // tapped again later.
    if (!gridService->HasFreeSpace(reward->positionOnTypeCells, reward->footprintData))
        return factoryGui->DisplayFloatingTextAtPointer(kNoSpaceText);

    PlayerData& player = *dataProvider->GetPlayerData();
    // Marked before the spawn and the refresh, so CurrentState now gives "defeated" and a further
    // tap ends at the first check. A player at rank 5 moves to 4, and FocusToCurrentOpponentTab
    // then finds row 4 to be the current one.
    database->Set(ArenaKeys::Collected(record->arenaLevelId), true, true, false);
    --player.currentOpponentRank;
    commandSystem->Execute({}, SpawnOnGridRecord(reward->objectId), cameraService->position(), GameEntity());
    panel->FocusToCurrentOpponentTab();
    factoryGui->DisplayFloatingTextAtPointer("COLLECTED");
    // The panel's Execute compares this flag with its own copy and updates the binding when they
    // differ.
    player.hasUnlockedBoss = dataProvider->HasUnlockedBoss();
}

void BlackListTab::EnterArena()
{
    AnalyticTracker::SendArenaEvent("enter", record->arenaLevelId);
    databinding->AddData(BindingKeys::kCampBackEnable, false);
    levelLoader->LoadLevelWithLoadingScreen(record->arenaLevelId);
}

void BlackListTab::FocusOnShip()
{
    // With no ship on the grid, the panel still closes and nothing is selected.
    if (const GameEntity ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP))
        objectSelectorHUD->ShowSelectedHUDForEntity(ship, true, true);
    panel->Close();
}

} // namespace saltmarrow
