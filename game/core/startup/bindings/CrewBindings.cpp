#include "game/core/startup/bindings/Bindings.h"

namespace saltmarrow {

void BindCrewSystems([[maybe_unused]] SystemCatalogue& catalogue)
{
}

} // namespace saltmarrow
