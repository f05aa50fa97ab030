#include "game/core/startup/bindings/Bindings.h"

#include "game/sea/logic/GameLogic.h"

namespace saltmarrow {

void BindSeaSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<GameLogic>();
    catalogue.container.BindInterface<IGameDataProvider, GameLogic>();
    catalogue.container.BindInterface<IGameServiceLocator, GameLogic>();
}

} // namespace saltmarrow
