/*
 * Reacts to the sinking of the player's ship and carries out the choice made on the panel. Receive
 * first leaves the ship a small share of its hull in the player data, then switches to the respawn
 * state. RespawnHere overwrites that share with full values and may charge gold, while
 * ReturnToIsland charges nothing and leaves the share as it is. IsFree decides both what the panel
 * shows and what is charged, so the two agree.
 */
#include "game/screens/dialogs/PlayerShipRespawnPanelSystem.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/sea/ships/PlayerShipSpawnerSystem.h"

namespace saltmarrow {

void PlayerShipRespawnPanelSystem::Initialize()
{
    view = guiService->GetPanelView(GUIPanels::kRespawn)->AssignController(this);
    view->OnClick("respaw_island", {this, &PlayerShipRespawnPanelSystem::ReturnToIsland});
    view->OnClick("respaw_here", {this, &PlayerShipRespawnPanelSystem::RespawnHere});
    // The event is not limited to the player's ship, which is why Receive filters by entity.
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION);
}

void PlayerShipRespawnPanelSystem::Receive(const std::string&, const GameEntity& entity)
{
    if (!entity.hasZoneObjectStats() || !entity.zoneObjectStats().isPlayer || !entity.isDestroyZoneEntity())
        return;

    // Patched at once, since the player may never answer the panel: a last shot can still win the arena, or the game
    // is quit. A ship left without hit points would sink again as it put to sea.
    PlayerData& player = *dataProvider->GetPlayerData();
    // For example, a full extended hull of 200 leaves 30.
    player.currentShipHp = player.maxShipExtendedHp() * kHpShareAfterSinking;
    // In an arena that is already won the victory screen stays up, but the hull above has been
    // patched all the same.
    if (!guiService->IsInState(GUIStates::kArenaVictory))
        guiService->ChangeState(GUIStates::kRespawn);
}

void PlayerShipRespawnPanelSystem::OnAppear()
{
    const int cost = dataProvider->GetGameConfig()->shipRespawnSCCost;
    databinding->AddData(BindingKeys::kRespawnCost, ConversionUtils::FormatCost(cost));
    // Exactly one of the two containers is visible.
    view->ViewObject("free_container")->SetActive(IsFree());
    view->ViewObject("cost_container")->SetActive(!IsFree());
}

bool PlayerShipRespawnPanelSystem::IsFree() const
{
    // The limit itself already pays: with a limit of 5, level 4 respawns free and level 5 does
    // not.
    return dataProvider->GetProgressionData()->pirateLevel <
           dataProvider->GetGameConfig()->enableShipRespawnSCCostShipLevel;
}

void PlayerShipRespawnPanelSystem::RespawnHere()
{
    PlayerData& player = *dataProvider->GetPlayerData();
    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetails(player.currentLevelId);
    if (level->isArena)
        AnalyticTracker::SendArenaEvent("defeat", player.currentLevelId);

    // A free respawn takes the same path with a price of 0, so it is tracked too, as a spend of 0.
    const int price = IsFree() ? 0 : dataProvider->GetGameConfig()->shipRespawnSCCost;
    if (!dataProvider->HasSC(price)) {
        confirmationPanel->Setup("Not enough gold");
        // Leaves before the ship or the state is touched, so the player can still choose the
        // island.
        return;
    }
    dataProvider->SpendSC(price);
    AnalyticTracker::TrackSpendSC("ship_respawn", price, player.currentShipLevelId, player.currentShipLevelId);
    player.currentShipArmor = player.maxShipArmor;
    // Replaces the 15 percent that Receive left.
    player.currentShipHp = player.maxShipExtendedHp();
    shipSpawner->SpawnPlayer3DShip(true);
    // In a level that is neither an arena nor a zone, the state is not changed here.
    if (level->isArena || level->isZone)
        guiService->ChangeState(GUIStates::HudOf(*level));
}

void PlayerShipRespawnPanelSystem::ReturnToIsland()
{
    levelLoader->LoadLevelWithLoadingScreen(dataProvider->GetPlayerData()->currentIslandLevelId);
}

} // namespace saltmarrow
