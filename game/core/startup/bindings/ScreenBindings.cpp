#include "game/core/startup/bindings/Bindings.h"

#include "game/screens/bindings/DataBindingInitializerSystem.h"
#include "game/screens/bindings/UIEnablerSystem.h"
#include "game/screens/bindings/UIFlasherSystem.h"

namespace saltmarrow {

void BindScreenSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<DataBindingInitializerSystem>();
    catalogue.Single<UIEnablerSystem>();
    catalogue.Single<UIFlasherSystem>();
}

} // namespace saltmarrow
