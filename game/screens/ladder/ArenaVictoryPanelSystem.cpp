/*
 * Finds the opponent of the arena named in the data store, shows the icon of that opponent's
 * reward, and on closing loads the player's previous island level.
 */
#include "game/screens/ladder/ArenaVictoryPanelSystem.h"

#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

void ArenaVictoryPanelSystem::Initialize()
{
    const Handle<GUIPanelView> panel = guiService->GetPanelView(GUIPanels::kArenaVictory)->AssignController(this);
    panel->OnClick("close", {this, &ArenaVictoryPanelSystem::Close});
}

void ArenaVictoryPanelSystem::OnAppear()
{
    // The arena id has to be in the store before the panel appears, since the opponent, and
    // through it the reward, is looked up by it.
    const auto opponent =
        dataProvider->GetBlackListData(database->Get<std::string>(Constants::DB_KEY_CURRENT_ARENA_ID));
    const auto reward = database->Get<GridObjectDataExtension>(opponent->rewardId);
    databinding->AddData(BindingKeys::kArenaVictoryRewardImage, reward->icon);
}

void ArenaVictoryPanelSystem::Close()
{
    // The change to the ladder is handed to the loader as a callback instead of being made right
    // after the call.
    levelLoader->LoadLevelWithLoadingScreen(dataProvider->GetPlayerData()->previousIslandLevelId, true,
                                            [this] { guiService->ChangeState(GUIStates::kBlackList); });
}

} // namespace saltmarrow
