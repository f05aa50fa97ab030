/*
 * Holds the bindings of two installers, one for core services and one for game services, and of
 * the framework's own systems. All three functions fill the same catalogue, so a class bound in
 * one can be resolved by name beside those of the others.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/core/data/DatabaseService.h"
#include "game/core/loading/AssetManifestReader.h"
#include "game/core/startup/Installers.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/camera/PinchSystem.h"
#include "game/framework/camera/ShipCameraSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/effects/EntityFollowSystem.h"
#include "game/framework/effects/Flasher2DSystem.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/framework/tutorial/TutorialActionHandlerSystem.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void CoreServicesInstaller::InstallBindings(SystemCatalogue& catalogue)
{
    catalogue.Single<DatabaseService>();
    catalogue.Single<DataBindingService>();
    // The one service here that is not shared: whoever resolves it gets an own object, so gestures
    // set up on one do not appear on another.
    catalogue.PerResolution<GestureService>();
    catalogue.Single<AssetManifestReader>();
    catalogue.Single<GUIService>();
    catalogue.Single<SpriteAtlasService>();
    // Reached only when no binding above has thrown. It says nothing about whether the services
    // can be built, since this function resolves none of them.
    LogWrapper::DebugLog("[{0}] installation of core bindings successfull", "CoreServicesInstaller");
}

void GameServiceInstaller::InstallBindings(SystemCatalogue& catalogue)
{
    catalogue.Single<TILED_DataProvider>();
    catalogue.Single<TILED_MapReader>();
    catalogue.Single<FactoryEntity>();
    catalogue.Single<FactoryGUI>();
    catalogue.Single<GridService>();
    catalogue.Single<HUD_Service>();
    catalogue.Single<CameraService>();
    catalogue.Single<TutorialService>();
}

void BindFrameworkSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<EntityFollowSystem>();
    catalogue.Single<PinchSystem>();
    catalogue.Single<ShipCameraSystem>();
    // Each group that names this system gets its own object, whereas the other systems here are
    // shared by all groups that name them.
    catalogue.PerResolution<Flasher2DSystem>();
    catalogue.Single<TutorialActionHandlerSystem>();
}

} // namespace saltmarrow
