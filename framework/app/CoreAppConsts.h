// The vocabulary of the app object: what it was built for, and the keys of its context.
#pragma once

#include "engine/json/Fields.h"

namespace saltmarrow::tolvane {

// TvApp::Platform answers UNKNOWN when the context holds no value of this type.
enum class TvPlatform { UNKNOWN, ENGINE_EDITOR, IOS, ANDROID, AMAZON };
enum class TvEnvironment { UNKNWON, DEVELOPMENT, TEST, STAGING, PRODUCTION };
// A config without a Mode stores PRODUCTION, whereas TvApp::RunMode answers DEBUG if the context
// has no mode at all.
enum class TvMode { DEBUG, PRODUCTION, PRODUCTION_DEBUG };

// The names stand in the order of the enumerators, so a new enumerator needs its name at the same
// position.
ENUM_NAMES(TvPlatform, "UNKNOWN", "ENGINE_EDITOR", "IOS", "ANDROID", "AMAZON")
ENUM_NAMES(TvEnvironment, "UNKNWON", "DEVELOPMENT", "TEST", "STAGING", "PRODUCTION")
ENUM_NAMES(TvMode, "DEBUG", "PRODUCTION", "PRODUCTION_DEBUG")

struct CoreConsts {
    static constexpr const char* CONTEXT_KEY__SDK_VERSION = "SDKVersion";
    static constexpr const char* LOG_COLOR__RED = "#ff0000";
};

struct CoreAppConsts {
    static constexpr const char* SDK_VERSION = "0.18.0";
    // What the servers know this app as.
    static constexpr TvPlatform BUILD_PLATFORM = TvPlatform::ANDROID;
    // Goes into the context twice, as the enum and as text, unless those keys were set earlier.
    static constexpr TvEnvironment BUILD_ENVIRONMENT = TvEnvironment::PRODUCTION;

    struct Context {
        static constexpr const char* NAME = "ctx/coreapp";
        static constexpr const char* KEY__TV_APP_ID = "tvappid";
        static constexpr const char* KEY__PLATFORM = "platform";
        // Holds the platform as text. The enum has its own key because a value is read back only
        // as the exact type stored.
        static constexpr const char* KEY__PLATFORM_STR = "platformstr";
        static constexpr const char* KEY__ENVIRONMENT = "environment";
        static constexpr const char* KEY__ENVIRONMENT_STR = "environmentstr";
        static constexpr const char* KEY__APP_RUN_MODE = "apprunmode";
        static constexpr const char* KEY__BUNDLE_ID = "bundleid";
        static constexpr const char* KEY__BUNDLE_VERSION = "bundleversion";
        static constexpr const char* KEY__BUNDLE_BUILD_NUMBER = "bundlebuildnumber";
        // May be stored as a flag or as text, because it is read through ToText.
        static constexpr const char* KEY__SKIP_USING_DATABASE_FUTURE_ADAPTERS = "skipusingdatabasefutureadapters";
        static constexpr const char* KEY__USER_ID = "userid";
        static constexpr const char* KEY__FORCE_THREAD_CULTURE_INFO = "forcethreadcultureinfo";
        // Must be stored as text to have an effect; a missing key leaves tracking off.
        static constexpr const char* KEY__VERSION_TRACKING_ENABLED = "versiontrackingenabled";
        static constexpr const char* KEY__VERSION_CHANGE_MIGRATOR_MAP = "versionchangemigratormap";
        static constexpr const char* KEY__AB_SUCCESS_CALLBACK = "absuccesscallback";
        static constexpr const char* KEY__AB_FAIL_CALLBACK = "abfailcallback";
    };

    struct TvEvent {
        // Dispatched as the last step of start-up, when TvApp::Initialized already answers true.
        static constexpr const char* TVAPP_INIT_COMPLETE = "tvapp-init-complete";
    };
};

} // namespace saltmarrow::tolvane
