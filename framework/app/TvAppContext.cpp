// The half of the app object that writes the core context and answers from it.
#include "framework/app/TvApp.h"

#include "engine/app/Engine.h"
#include "framework/app/context/Context.h"
#include "framework/app/errors/TvErrorRepository.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/AppSettings.h"
#include "framework/app/util/CommonUtils.h"
#include "framework/app/util/StringUtils.h"

namespace saltmarrow::tolvane {
namespace {

using Key = CoreAppConsts::Context;

// InitContexts looks for this context and later writes the environment into it.
constexpr const char* AnalyticsContext = "AnalyticsService";

// Guards the getters: true once InitContexts has found both the core and the analytics context.
bool ctxInitialized = false;

// Gives a reference to the stored value, or to a null value when the context or the key is
// missing.
const AnyValue& CoreValue(const char* key)
{
    return Context::GetInstance().GetData(Key::NAME, key);
}

// Tells a missing key from one that was stored as null, which CoreValue cannot.
bool HasCoreValue(const char* key)
{
    return Context::GetInstance().ContainsData(Key::NAME, key);
}

// Reads the value as exactly T, so one stored as another type counts as missing: a build number
// kept as text would answer -1. The constant's name serves only the error message.
template <class T>
T Answer(const char* key, const std::string& constantName, T whenMissing = {})
{
    if (!ctxInitialized) {
        throw TvExceptionHelper::CreateException(TvCoreErrors::SERVICE_PARAMETERS_ARE_NOT_SET_IN_CONTEXT, &TvApp::kType,
                                                 {"CoreAppConsts.Context." + constantName});
    }
    return CoreValue(key).Or(whenMissing);
}

// Numbers and dates are written the same way everywhere, so a culture only shows in the log.
void ApplyForcedCulture(const LogWriter& logger)
{
    if (!HasCoreValue(Key::KEY__FORCE_THREAD_CULTURE_INFO))
        return logger.Debug("There is no thread culture info provided to force.");
    // A key stored as null passes without a log line, unlike a missing key.
    const AnyValue& forced = CoreValue(Key::KEY__FORCE_THREAD_CULTURE_INFO);
    if (forced.IsNull())
        return;
    logger.Debug("Current Culture = " + AppSettings::CurrentLocale());
    // Any letter case is accepted: "INVARIANT" is logged as "thread to Invariant", while "da-DK"
    // is logged as "thread: da-DK".
    const bool isInvariant = ToLower(forced.ToText()) == "invariant";
    const std::string culture = isInvariant ? "Invariant" : forced.ToText();
    logger.Debug(fmt::format("Culture info overwriting for current thread{} {}", isInvariant ? " to" : ":", culture));
    logger.Debug("Current Culture After Modification = " + culture);
}

} // namespace

void TvApp::ForgetContexts()
{
    ctxInitialized = false;
}

void TvApp::InitContexts(const TvAppConfig& config)
{
    Engine::ForgetAtEnd(&TvApp::Forget);
    const LogWriter logger = TvLogger::GetLogWriter(kType);
    // Checked before anything is written, so an empty app id throws and leaves the contexts as
    // they were.
    if (!config.Validate()) {
        throw TvExceptionHelper::CreateException(TvCoreErrors::SDK_NOT_CONFIGURED_PROPERLY_TO_RUN, &kType,
                                                 {kType.FullName()});
    }
    logger.Info("Creating CoreApp context.");
    // The flags are read back from the context afterwards and not from the config, because a value
    // that was set there earlier wins over the config's.
    CoreAppContextInitializer::Run(config);
    ApplyForcedCulture(logger);
    ReadContextFlags();
    logger.Debug("SkipUsingFutureDatabaseAdapters: " + StringUtils::FlagText(skipUsingFutureDatabaseAdapters));

    const Context& contexts = Context::GetInstance();
    // Has to be settled before CoreSDKContextUpdater runs, which calls TvApp::Environment. If the
    // analytics context is absent this is false, and that call throws a TvException out of
    // InitContexts.
    ctxInitialized = contexts.HasContext(Key::NAME) && contexts.HasContext(AnalyticsContext);
    logger.Info("Updating necessary Core SDK contexts.");
    CoreSDKContextUpdater::Run();
    logger.Info("Starting core frameworks... [" + StringUtils::FlagText(ctxInitialized) + "]");
}

void TvApp::ReadContextFlags()
{
    // Only a text switches tracking on; a stored flag does not.
    flagVersionTrackerEnabled =
        StringUtils::ParseFlag(CoreValue(Key::KEY__VERSION_TRACKING_ENABLED).Or(std::string())).value_or(false);
    // ToText lets both a flag and a text count: a stored false becomes "False" and parses to
    // false. Where nothing can be parsed, the SQLite store is skipped.
    skipUsingFutureDatabaseAdapters =
        StringUtils::ParseFlag(CoreValue(Key::KEY__SKIP_USING_DATABASE_FUTURE_ADAPTERS).ToText()).value_or(true);
}

TvEnvironment TvApp::Environment()
{
    // Only a stored TvEnvironment is found here; the text form lies under its own key.
    return Answer(Key::KEY__ENVIRONMENT, "KEY__ENVIRONMENT", TvEnvironment::UNKNWON);
}

std::string TvApp::EnvironmentStr()
{
    return Answer<std::string>(Key::KEY__ENVIRONMENT_STR, "KEY__ENVIRONMENT_STR");
}

TvPlatform TvApp::Platform()
{
    return Answer(Key::KEY__PLATFORM, "KEY__PLATFORM", TvPlatform::UNKNOWN);
}

std::string TvApp::PlatformStr()
{
    return Answer<std::string>(Key::KEY__PLATFORM_STR, "KEY__PLATFORM_STR");
}

TvMode TvApp::RunMode()
{
    return Answer(Key::KEY__APP_RUN_MODE, "KEY__APP_RUN_MODE", TvMode::DEBUG);
}

std::string TvApp::AppID()
{
    return Answer<std::string>(Key::KEY__TV_APP_ID, "KEY__TV_APP_ID");
}

std::string TvApp::BundleID()
{
    return Answer<std::string>(Key::KEY__BUNDLE_ID, "KEY__BUNDLE_ID");
}

std::string TvApp::AppVersion()
{
    return Answer<std::string>(Key::KEY__BUNDLE_VERSION, "KEY__BUNDLE_VERSION");
}

int TvApp::AppBuildNumber()
{
    // The -1 marks a missing number, which keeps it apart from a real build number of 0.
    return Answer(Key::KEY__BUNDLE_BUILD_NUMBER, "KEY__BUNDLE_BUILD_NUMBER", -1);
}

// The false on each line means "do not update", so a key put into the context before start-up
// overrides both the config and the build constants.
void CoreAppContextInitializer::Run(const TvAppConfig& config)
{
    ContextBuilder::Create()
        .BeginContext(Key::NAME)
        .PutData(CoreConsts::CONTEXT_KEY__SDK_VERSION, CoreAppConsts::SDK_VERSION, false)
        .PutData(Key::KEY__TV_APP_ID, config.TvAppID, false)
        .PutData(Key::KEY__PLATFORM, CoreAppConsts::BUILD_PLATFORM, false)
        .PutData(Key::KEY__PLATFORM_STR, CommonUtils::EnumToString(CoreAppConsts::BUILD_PLATFORM, true), false)
        .PutData(Key::KEY__ENVIRONMENT, CoreAppConsts::BUILD_ENVIRONMENT, false)
        .PutData(Key::KEY__ENVIRONMENT_STR, CommonUtils::EnumToString(CoreAppConsts::BUILD_ENVIRONMENT, true), false)
        .PutData(Key::KEY__APP_RUN_MODE, config.Mode.value_or(TvMode::PRODUCTION), false)
        .PutData(Key::KEY__BUNDLE_ID, AppSettings::bundleIdentifier(), false)
        .PutData(Key::KEY__BUNDLE_VERSION, AppSettings::version(), false)
        .PutData(Key::KEY__BUNDLE_BUILD_NUMBER, AppSettings::buildNumber(), false)
        .PutData(Key::KEY__SKIP_USING_DATABASE_FUTURE_ADAPTERS, config.SkipUsingFutureDatabaseAdapters, false)
        .EndContext();
}

void CoreSDKContextUpdater::Run()
{
    // Read from the context and not from BUILD_ENVIRONMENT, so an environment set in advance
    // reaches analytics as well. It is stored as the enum and has to be read as a TvEnvironment.
    const TvEnvironment environment = TvApp::Environment();
    ContextBuilder::Create().BeginContext(AnalyticsContext).PutData("Environment", environment, false).EndContext();
}

} // namespace saltmarrow::tolvane
