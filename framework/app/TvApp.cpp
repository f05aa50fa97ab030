/*
 * Start-up runs in two stages. The first fills the contexts and loads the core services; the
 * second adds the A/B test service, marks the app initialized and dispatches the completion event.
 * Between them stands a gate that needs two flags, one set by the policy client's boot event and
 * one set when Init has finished the first stage. Either may come first, so both places set their
 * flag and then try the gate. Forget puts this shared static state back to its starting values.
 */
#include "framework/app/TvApp.h"

#include "engine/app/Engine.h"
#include "framework/app/errors/TvErrorRepository.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/NetUtils.h"
#include "framework/app/versions/TvAppVersionTracker.h"
#include "framework/datapolicy/GDPRClientService.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/adapters/PlatformPrefsAdapter.h"
#include "framework/persistence/adapters/SqlitePrefsAdapter.h"
#include "framework/services/abtest/ABTestService.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/identity/IDService.h"
#include "framework/services/identity/UserService.h"

namespace saltmarrow::tolvane {
namespace {

TvAppConfig appConfig;
bool initialized = false;
bool flagGDPRCompletedEventReceived = false;
bool flagTvAppCoreInitCompletedEventReceived = false;

void Announce(const std::string& line, const char* color)
{
    TvLogger::GetLogWriter(TvApp::kType).Log(LogLevel::Custom, line, color);
}

// In the order in which they depend on each other.
ServiceMap CoreServices(bool withShadowStore)
{
    // The platform preferences come first in the list and the SQLite store, if wanted, follows.
    std::vector<PersistencyService::Adapter> adapters = {std::make_shared<PlatformPrefsAdapter>(false, "")};
    if (withShadowStore)
        adapters.push_back(std::make_shared<SqlitePrefsAdapterFuture>());
    // GDPRClientService takes its callback from appConfig, so the config must have been stored
    // before this runs.
    return {
        {&IPersistencyService::kType, std::make_shared<PersistencyService>(adapters)},
        {&IUserService::kType, std::make_shared<UserService>()},
        {&IAnalyticsService::kType, std::make_shared<AnalyticsService>()},
        {&IIDService::kType, std::make_shared<IDService>()},
        {&IGDPRClientService::kType, std::make_shared<GDPRClientService>(appConfig.OnDeleteDataFromDeviceCallback)},
    };
}

} // namespace

// The contexts themselves are emptied by Context::Destroy; here only the flag that lets the
// getters answer is cleared.
void TvApp::Forget()
{
    appConfig = {};
    initialized = flagGDPRCompletedEventReceived = flagTvAppCoreInitCompletedEventReceived = false;
    flagVersionTrackerEnabled = false;
    skipUsingFutureDatabaseAdapters = true;
    ForgetContexts();
    TvAppVersionTracker::Forget();
    NetUtils::Initialized = NetUtils::Connected = false;
    NetUtils::LastCheckTimestamp = 0;
}

void TvApp::Init(const TvAppConfig& config)
{
    Engine::ForgetAtEnd(&TvApp::Forget);
    if (initialized)
        Announce("Tolvane Core App already initialized, skipping init this request!!!", TvLogger::COLOR__GREEN);
    else
        StartCore(config);
    // Not reached if StartCore throws, for example on an empty app id. When the policy event
    // arrived while the services were loading, the gate was still shut, and the call below
    // completes start-up.
    flagTvAppCoreInitCompletedEventReceived = true;
    CheckGate();
}

bool TvApp::Initialized()
{
    return initialized;
}

void TvApp::StartCore(const TvAppConfig& config)
{
    Announce("Starting initialization Tolvane Core App " + std::string(49, '='), TvLogger::COLOR__GREEN);
    TvLogger::GetLogWriter(kType).Info("Starting TvErrorRepository...");
    TvErrorRepository::Start();

    const auto onPolicyBooted = [](const std::string&, EventPayload*) {
        flagGDPRCompletedEventReceived = true;
        CheckGate();
    };
    // Listening starts before the services load, so a boot event sent during loading is not
    // missed.
    EventDispatcher::AddEventListener(GDPRClientServiceConsts::TvEvent::BOOT_COMPLETE, onPolicyBooted, true);

    // Kept because the A/B callbacks are needed in CheckGate, which may run long after Init has
    // returned.
    appConfig = config;
    // Must precede LoadServices, since it sets skipUsingFutureDatabaseAdapters. A config value of
    // false ends up as false there, and the negation below then adds the SQLite store.
    InitContexts(config);
    ServiceLocator::Instance().LoadServices(CoreServices(!skipUsingFutureDatabaseAdapters));
    Announce("Waiting for GDPR boot event...", TvLogger::COLOR__YELLOW);
}

void TvApp::CheckGate()
{
    if (!flagGDPRCompletedEventReceived || !flagTvAppCoreInitCompletedEventReceived)
        return;
    Announce("GDPR boot complete event received... continuing to initialize the Tolvane Core App...",
             TvLogger::COLOR__YELLOW);
    if (flagVersionTrackerEnabled)
        TvAppVersionTracker::Track();

    const auto abTests = std::make_shared<ABTestService>(
        appConfig.OnABTestRegisterSuccessCallback, appConfig.OnABTestRegisterFailCallback,
        appConfig.OnABTestExitTestCallback, appConfig.OnABTestBootFlowCompletedCallback);
    ServiceLocator::Instance().LoadServices({{&IABTestService::kType, abTests}});

    // Set before the event goes out, so that a listener asking Initialized gets true.
    initialized = true;
    Announce("Starting initialization Tolvane Core App ended successfully! " + std::string(29, '='),
             TvLogger::COLOR__GREEN);
    EventDispatcher::DispatchEvent(CoreAppConsts::TvEvent::TVAPP_INIT_COMPLETE);
}

} // namespace saltmarrow::tolvane
