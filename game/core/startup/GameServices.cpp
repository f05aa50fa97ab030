/*
 * Starts the framework, hands control back to the game once it is ready, and gives access to its
 * services. Initialize stores the callback and subscribes to the completion event;
 * InitTvAppCallback then registers two more services and runs the callback. The same code deletes
 * the player's data, on the game's own behalf or when the framework asks for it.
 */
#include "game/core/startup/GameServices.h"

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/app/TvApp.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/app/registry/ServiceLocator.h"
#include "framework/datapolicy/IGDPRClientService.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/analytics/IAnalyticsService.h"
#include "framework/services/identity/IUserService.h"
#include "framework/services/publicip/InstrumentsSDKService.h"
#include "framework/services/sanctions/OFACIntegrationService.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/core/startup/ContextInitializer.h"
#include "game/core/startup/Installers.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/levels/LevelPersistentSystem.h"

namespace saltmarrow::GameServices {

using namespace tolvane;

namespace {

// Kept here because the event listener is a plain function and cannot carry state. There is one
// slot, so a second Initialize before the event replaces the first callback.
Action loadCallback;

void InitTvAppCallback(const std::string&, EventPayload*)
{
    // Loaded before the callback runs, so the game can already look both services up.
    ServiceLocator::Instance().LoadServices({
        {&IInstrumentsSDKService::kType, std::make_shared<InstrumentsSDKService>()},
        {&IOFACIntegrationService::kType, std::make_shared<OFACIntegrationService>()},
    });
    // The slot is emptied before the call. If the event came again it would find nothing to run,
    // and the callback itself may store a new one.
    if (const Action callback = std::exchange(loadCallback, nullptr))
        callback();
}

} // namespace

void Initialize(Action callback)
{
    loadCallback = std::move(callback);
    // The listener and the context both come before TvApp::Init, or the completion event could
    // pass unheard and the services start without their values.
    EventDispatcher::AddEventListener(CoreAppConsts::TvEvent::TVAPP_INIT_COMPLETE, &InitTvAppCallback, true);
    ContextInitializer::Initialize();

    // The game takes part in no A/B test, but the framework requires the four callbacks.
    const auto ignore = [](const auto&...) {};
    TvApp::Init({.TvAppID = ContextInitializer::kApplicationId,
                 .OnABTestRegisterSuccessCallback = ignore,
                 .OnABTestRegisterFailCallback = ignore,
                 .OnABTestExitTestCallback = ignore,
                 .OnABTestBootFlowCompletedCallback = ignore,
                 .OnDeleteDataFromDeviceCallback = &OnDeleteDataFromDevice,
                 .SkipUsingFutureDatabaseAdapters = true});
}

IPersistencyService& DB()
{
    return ServiceLocator::Instance().GetService<IPersistencyService>();
}

IUserService& User()
{
    return ServiceLocator::Instance().GetService<IUserService>();
}

IAnalyticsService& Analytics()
{
    return ServiceLocator::Instance().GetService<IAnalyticsService>();
}

IGDPRClientService& GDPRDClientService()
{
    return ServiceLocator::Instance().GetService<IGDPRClientService>();
}

void DeleteSavedGame()
{
    Preferences::DeleteAll();

    // Persistence goes off before the store is closed, so that the level system does not write to
    // a closed store or bring the save back.
    GameSystemInstaller::Resolve<LevelPersistentSystem>().enablePersistence = false;
    GameSystemInstaller::Resolve<DatabaseService>().Close();
    // The file is named after the configured id: an id of "save" gives "save.db". The store is
    // closed first because it holds this file open.
    Files::Delete(
        Files::InDataFolder(Resources::Load<ApplicationConfig>(Constants::PATH_APP_CONFIG).databaseId + ".db"));
    Files::Delete(Files::InDataFolder(Constants::PATH_VERSION_LOG));
}

void OnDeleteDataFromDevice()
{
    DeleteSavedGame();
    DB().DeleteAll();
    // The analytics data goes a little later than the rest. The service is looked up when the
    // delayed call runs, not when it is scheduled.
    GameUtils::DelayedCall(
        0.1f, [] { Analytics().DestroyAnalyticsData(); }, true);
}

} // namespace saltmarrow::GameServices
