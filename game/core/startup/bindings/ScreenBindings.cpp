/*
 * Registers the systems behind panels, HUD and data binding, all as single objects. The catalogue
 * keeps a resolver for each under its class name, through which the system groups find them.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/screens/bindings/DataBindingInitializerSystem.h"
#include "game/screens/bindings/UIEnablerSystem.h"
#include "game/screens/bindings/UIFlasherSystem.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/dialogs/PlayerShipRespawnPanelSystem.h"
#include "game/screens/dialogs/ProgressResetPanelSystem.h"
#include "game/screens/hud/PlayerHUDSystem.h"
#include "game/screens/intro/IntroTutorialPanelSystem.h"
#include "game/screens/ladder/ArenaVictoryPanelSystem.h"
#include "game/screens/ladder/PirateBlackListPanelSystem.h"
#include "game/screens/sea/MiniMapHUDSystem.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/screens/settings/SettingsPanelSystem.h"
#include "game/screens/shop/CurrencyPanelSystem.h"
#include "game/screens/shop/CurrencyShopPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"

namespace saltmarrow {

// Each class needs its full definition here, because the catalogue works out at compile time which
// roles it has from its base classes. A class without a role still binds, but Resolve then returns
// null for all five.
void BindScreenSystems(SystemCatalogue& catalogue)
{
    // The order of these lines does not decide the order in which the systems run; that comes from
    // the lists that name them.
    catalogue.Single<DataBindingInitializerSystem>();
    catalogue.Single<UIEnablerSystem>();
    catalogue.Single<UIFlasherSystem>();
    catalogue.Single<IntroTutorialPanelSystem>();
    catalogue.Single<MiniMapHUDSystem>();
    catalogue.Single<ArenaVictoryPanelSystem>();
    catalogue.Single<PirateBlackListPanelSystem>();
    catalogue.Single<PlayerHUDSystem>();
    catalogue.Single<PlayerShipRespawnPanelSystem>();
    catalogue.Single<GenericConfirmationPanelSystem>();
    catalogue.Single<GenericYesNoPanelSystem>();
    catalogue.Single<ProgressResetPanelSystem>();
    catalogue.Single<SettingsPanelSystem>();
    catalogue.Single<CurrencyPanelSystem>();
    catalogue.Single<CurrencyShopPanelSystem>();
    catalogue.Single<ShopItemPanelSystem>();
    catalogue.Single<ObjectSelectorHUDSystem>();
}

} // namespace saltmarrow
