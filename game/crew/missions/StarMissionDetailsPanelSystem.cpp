/*
 * Fills the card of one star mission and handles its buttons. The HUD system opens the panel and
 * then calls DisplayDetails, which looks up the table row and the saved progress and stops game
 * time. While a mission is selected, Execute renews the time left. Collecting and quick completion
 * are checked here and then handed to the star mission system, and closing goes through the HUD
 * system. OnDisappear undoes the selection and the time stop.
 */
#include "game/crew/missions/StarMissionDetailsPanelSystem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/StarMissionHUDSystem.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

namespace {

// The panel needs views named pin_0 to pin_2. A button at index 3 or above would have no pin.
constexpr int kPins = 3;

} // namespace

void StarMissionDetailsPanelSystem::Initialize()
{
    panelView = guiService->GetPanelView(GUIPanels::kStarMissionDetails)->AssignController(this);
    panelView->OnClick("collect_button", {this, &StarMissionDetailsPanelSystem::OnCollect});
    panelView->OnClick("quick_complete", {this, &StarMissionDetailsPanelSystem::OnQuickComplete});
    panelView->OnClick("send_to_zone", {this, &StarMissionDetailsPanelSystem::OnGotoZone});
    panelView->OnClick("close", {this, &StarMissionDetailsPanelSystem::OnClose});
}

void StarMissionDetailsPanelSystem::Execute()
{
    // The panel may be gone or may not have been filled yet, and ShowTimeLeft reads selected
    // without a check.
    if (selected)
        ShowTimeLeft();
}

void StarMissionDetailsPanelSystem::OnDisappear()
{
    GameTimeSystem::Reset();
    // selectedRow is kept. OnCollect passes a reference to its id into a call that can close this
    // panel, so clearing the row here could leave that reference dangling.
    selected = nullptr;
    // Tells the HUD system to forget its selection too, or a later refresh would open the details
    // again.
    starMissionHUD->OnDetailsGone();
}

void StarMissionDetailsPanelSystem::DisplayDetails(const std::string& missionId, int index)
{
    selectedRow = dataProvider->GetStarMission(missionId);
    // Both the row and the progress must exist; if either is missing, selected is null and the
    // buttons for collecting and quick completion do nothing.
    selected = selectedRow ? dataProvider->GetStarMissionProgressionData()->GetStarMission(missionId) : nullptr;
    if (!selected)
        return;

    panelView->ViewObject("in_progress")->SetActive(selected->state == StarMissionState::ACTIVE);
    panelView->ViewObject("completed")->SetActive(selected->state == StarMissionState::COMPLETED);
    // Index 1 shows pin_1 and hides the others. An index of -1, for a mission without a button,
    // hides all three.
    for (int pin = 0; pin < kPins; ++pin)
        panelView->ViewObject(fmt::format("pin_{}", pin))->SetActive(pin == index);
    ShowTexts();
    ShowPictures();
    ShowTimeLeft();
    GameTimeSystem::Stop();
}

void StarMissionDetailsPanelSystem::ShowTexts()
{
    using WidgetParts::SetViewText;
    const StarMission& row = *selectedRow;
    SetViewText(panelView, "cost", std::to_string(row.completeHCcost));
    SetViewText(panelView, "amount", fmt::format("{}/{}", selected->currentAmount, row.amount));
    SetViewText(panelView, "title", Localization::Translate("Missions/" + row.type));
    SetViewText(panelView, "description", Localization::Translate("MissionDescriptions/" + row.type));

    // An empty targetZoneId means that the mission is not tied to a zone, so there is nowhere to
    // send the player.
    const bool isElsewhere =
        !row.targetZoneId.empty() && row.targetZoneId != dataProvider->GetPlayerData()->currentZoneLevelId;
    panelView->ViewObject("send_to_zone")->SetActive(isElsewhere);
    if (isElsewhere)
        SetViewText(panelView, "zone_id", Localization::Translate("Zones/" + row.targetZoneId));
}

void StarMissionDetailsPanelSystem::ShowPictures()
{
    for (const char* viewId : {"reward_image", "reward_completed_image"})
        panelView->GetView(viewId)->GetComponent<Image>()->SetSprite(ObjectIcons::OfGridObject(selectedRow->reward));

    const std::string& target = selectedRow->targetImage;
    // The image is optional, and its sprite is looked up only when a name is given.
    panelView->ViewObject("target")->SetActive(!target.empty());
    if (!target.empty())
        panelView->GetView("target_image")->GetComponent<Image>()->SetSprite(spriteAtlas->GetSprite(target));
}

void StarMissionDetailsPanelSystem::ShowTimeLeft()
{
    WidgetParts::SetViewText(panelView, "expire_time", GameUtils::GetFormattedTime(selected->remainingTime, true));
}

void StarMissionDetailsPanelSystem::OnCollect()
{
    if (!selected || selected->state != StarMissionState::COMPLETED)
        return;
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    const auto reward = database->Get<GridObjectDataExtension>(selectedRow->reward);
    // The reward is an object for the grid, so the level has to be an island, a ship or a tavern,
    // and needs free cells for its footprint. ForceCollectStarMission does not test this itself.
    if (!level->isIsland && !level->isShip && !level->isTavern)
        factoryGui->DisplayFloatingTextAtPointer("GO TO ISLAND!");
    else if (!gridService->HasFreeSpace(reward->positionOnTypeCells, reward->footprintData))
        factoryGui->DisplayFloatingTextAtPointer(kNoSpaceText);
    else
        starMissionSystem->ForceCollectStarMission(selectedRow->id);
}

void StarMissionDetailsPanelSystem::OnQuickComplete()
{
    // Checked before paying, because ForceCompleteStarMission ignores a mission that is not active
    // and the price would be spent for nothing.
    if (!selected || selected->state != StarMissionState::ACTIVE)
        return;
    const int price = selectedRow->completeHCcost;
    if (!dataProvider->HasHC(price))
        return shopPanel->AskForMoreGems();
    AnalyticTracker::TrackSpendHC("star_mission_quick_complete", price, "time", selectedRow->id);
    dataProvider->SpendHC(price);
    // The true asks for a HUD refresh, which opens these details again in their completed state.
    starMissionSystem->ForceCompleteStarMission(selectedRow->id, true);
}

void StarMissionDetailsPanelSystem::OnGotoZone()
{
    // The world map is refused during an attack, and the panel then stays as it is.
    if (sceneSystem->IsPlayerShipUnderAttack())
        confirmationPanel->Setup("Cannot enter if under attack");
    else
        guiService->ChangeState(GUIStates::kWorldMap);
}

void StarMissionDetailsPanelSystem::OnClose()
{
    // The HUD system closes the panel; OnDisappear then does the clearing up.
    starMissionHUD->CloseMissionDetails();
}

} // namespace saltmarrow
