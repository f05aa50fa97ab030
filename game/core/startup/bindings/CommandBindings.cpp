#include "game/core/startup/bindings/Bindings.h"

#include "game/core/Constants.h"

namespace saltmarrow {

void BindCommands([[maybe_unused]] SystemCatalogue& catalogue)
{
}

} // namespace saltmarrow
