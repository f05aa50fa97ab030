#include "game/core/startup/bindings/Bindings.h"

namespace saltmarrow {

void BindIslandSystems([[maybe_unused]] SystemCatalogue& catalogue)
{
}

} // namespace saltmarrow
