#pragma once

#include "engine/di/Container.h"

// The three installers fill the game's one container, in the order they stand here. Objects that the container does not
// make reach it through an `Inject` field, or through the Resolve of any installer.
namespace saltmarrow {

class SystemCatalogue;

struct Installer {
    template <class T>
    static T& Resolve()
    {
        return Container::Current().Resolve<T>();
    }
};

struct CoreServicesInstaller : Installer {
    static void InstallBindings(SystemCatalogue& catalogue);
};

struct GameServiceInstaller : Installer {
    static void InstallBindings(SystemCatalogue& catalogue);
};

struct GameSystemInstaller : Installer {
    static void InstallBindings(SystemCatalogue& catalogue);
};

} // namespace saltmarrow
