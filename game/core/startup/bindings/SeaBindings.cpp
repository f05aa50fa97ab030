#include "game/core/startup/bindings/Bindings.h"

namespace saltmarrow {

void BindSeaSystems([[maybe_unused]] SystemCatalogue& catalogue)
{
}

} // namespace saltmarrow
