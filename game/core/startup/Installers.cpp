/*
 * Fills the container with the game's own systems and commands, then does the wiring that needs
 * finished bindings.
 */
#include "game/core/startup/Installers.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/migration/DataMigratorBlock0_3_0to0_3_1.h"
#include "game/core/migration/DataVersionService.h"
#include "game/core/startup/bindings/Bindings.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

// The other two installers are in bindings/FrameworkBindings.cpp.
void GameSystemInstaller::InstallBindings(SystemCatalogue& catalogue)
{
    BindCoreSystems(catalogue);
    BindFrameworkSystems(catalogue);
    BindIslandSystems(catalogue);
    BindSeaSystems(catalogue);
    BindCrewSystems(catalogue);
    BindScreenSystems(catalogue);
    BindCommands(catalogue);

    Container& container = catalogue.container;
    // Has to follow all the Bind calls: it resolves CommandSystem and registers the commands that
    // the catalogue has gathered by then.
    catalogue.RegisterCommands(container.Resolve<CommandSystem>());

    // Made by the container, so its injected fields can be filled. The version is set before
    // DataVersionService receives the block.
    const auto renameTutorials = container.Create<DataMigratorBlock0_3_0to0_3_1>();
    renameTutorials->SetVersion("0.3.1");
    container.Resolve<DataVersionService>().AddMigratorBlock(renameTutorials);

    LogWrapper::DebugLog("[{0}] installation of sample bindings successfull", "GameSystemInstaller");
}

} // namespace saltmarrow
