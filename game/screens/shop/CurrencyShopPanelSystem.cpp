/*
 * Hooks up the currency page's close button, which leads back to the HUD of the player's current
 * level.
 */
#include "game/screens/shop/CurrencyShopPanelSystem.h"

#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"

namespace saltmarrow {

void CurrencyShopPanelSystem::Initialize()
{
    const Handle<GUIPanelView> view = guiService->GetPanelView(GUIPanels::kCurrencyShop)->AssignController(this);
    view->OnClick("close", {this, &CurrencyShopPanelSystem::Close});
}

void CurrencyShopPanelSystem::Close()
{
    const std::string& levelId = dataProvider->GetPlayerData()->currentLevelId;
    // The level is read at the time of the click, so the HUD matches where the player is now; its
    // id must have a level record.
    guiService->ChangeState(GUIStates::HudOf(*dataProvider->GetLevelDetails(levelId)));
}

} // namespace saltmarrow
