#include "game/core/startup/bindings/Bindings.h"

#include "game/screens/bindings/DataBindingInitializerSystem.h"
#include "game/screens/bindings/UIEnablerSystem.h"
#include "game/screens/bindings/UIFlasherSystem.h"
#include "game/screens/intro/IntroTutorialPanelSystem.h"
#include "game/screens/ladder/ArenaVictoryPanelSystem.h"
#include "game/screens/ladder/PirateBlackListPanelSystem.h"
#include "game/screens/sea/MiniMapHUDSystem.h"

namespace saltmarrow {

void BindScreenSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<DataBindingInitializerSystem>();
    catalogue.Single<UIEnablerSystem>();
    catalogue.Single<UIFlasherSystem>();
    catalogue.Single<IntroTutorialPanelSystem>();
    catalogue.Single<MiniMapHUDSystem>();
    catalogue.Single<ArenaVictoryPanelSystem>();
    catalogue.Single<PirateBlackListPanelSystem>();
}

} // namespace saltmarrow
