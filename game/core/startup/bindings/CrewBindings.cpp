#include "game/core/startup/bindings/Bindings.h"

#include "game/crew/fsm/FSMSystem.h"

namespace saltmarrow {

void BindCrewSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<FSMSystem>();
}

} // namespace saltmarrow
