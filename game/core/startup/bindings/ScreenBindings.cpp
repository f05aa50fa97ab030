#include "game/core/startup/bindings/Bindings.h"

namespace saltmarrow {

void BindScreenSystems([[maybe_unused]] SystemCatalogue& catalogue)
{
}

} // namespace saltmarrow
