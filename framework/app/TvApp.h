// Starts the framework, and afterwards answers questions about the running app.
#pragma once

#include "framework/app/TvAppConfig.h"
#include "framework/app/TypeInfo.h"

#include <string>

namespace saltmarrow::tolvane {

class TvApp {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Core.App.TvApp"};

    // Boots the core services and waits for the data-policy client; "tvapp-init-complete" on the EventDispatcher then
    // tells that start-up has ended. The context "AnalyticsService" must exist before.
    static void Init(const TvAppConfig& config);
    static bool Initialized();
    // The part of Init that lets the getters answer, without booting any service.
    static void InitContexts(const TvAppConfig& config);
    // Back to before Init, as the end of the engine does, since the services and contexts go with it.
    static void Forget();

    // Each throws a TvException until the contexts exist. A missing text is empty.
    static TvEnvironment Environment();
    static std::string EnvironmentStr();
    static TvPlatform Platform();
    static std::string PlatformStr();
    static TvMode RunMode();
    static std::string AppID();
    static std::string BundleID();
    static std::string AppVersion();
    static int AppBuildNumber();

private:
    static void StartCore(const TvAppConfig& config);
    static void ReadContextFlags();
    static void CheckGate();
    static void ForgetContexts();

    static inline bool flagVersionTrackerEnabled = false;
    static inline bool skipUsingFutureDatabaseAdapters = true;
};

class CoreAppContextInitializer {
public:
    // Keys that are set already keep their values.
    static void Run(const TvAppConfig& config);
};

class CoreSDKContextUpdater {
public:
    static void Run();
};

} // namespace saltmarrow::tolvane
