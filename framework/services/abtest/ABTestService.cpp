/*
 * Runs the A/B test part of the app's start: it restores the saved test, then asks to join one,
 * checks the current one or skips the server, and announces the outcome. Awake loads the state and
 * creates the adapter, so it must come before Start, which picks the path. Replies come back
 * through the On... methods, and a Finish... method ends the flow. The current test and the
 * configuration are kept in memory and written to storage when they change. Replies may arrive
 * after a forced exit or after Destroy, so handlers check the state again.
 */
#include "framework/services/abtest/ABTestService.h"

#include "engine/base/Lists.h"
#include "framework/app/TvApp.h"
#include "framework/app/errors/TvException.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/app/rest/TvRESTUtils.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/abtest/ABTestAPIAdapters.h"
#include "framework/services/abtest/ABTestServiceConsts.h"
#include "framework/services/abtest/ITestImpl.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/identity/IUserService.h"

namespace saltmarrow::tolvane {

namespace {

using Consts = ABTestServiceConsts;
using Codes = Consts::ClientErrorCodes;
using Instance = Consts::TestInstanceStatus;
using Reason = Consts::TestRejectReason;

// Both names serve the analytics context, where LeaveCurrentTest must remove what
// SetAnalyticsPayload added.
constexpr const char* kTestKeyField = "test_key";
constexpr const char* kVariantKeyField = "variant_key";
// These three describe a record in log lines; the storage keys are separate.
constexpr const char* kConfigData = "ab test service configuration data";
constexpr const char* kInstanceData = "test instance data";
constexpr const char* kHistoryData = "test instance history data";

std::string NowText()
{
    return std::to_string(TimeUtils::GetEpochTimestamp());
}

bool IsStrict()
{
    // Under STRICT, a test is refused unless the client has an implementation for its slug.
    return Consts::Config::TEST_IMPLEMENTATION_POLICY() == EnumTestImplPolicy::STRICT;
}

} // namespace

ABTestService::ABTestService(RegisterSuccessCallback onRegisterSuccess, RegisterErrorCallback onRegisterError,
                             ExitTestCallback onExitTest, ABTestBootFlowCompletedCallback onBootFlowCompleted)
    : AbstractService(std::make_unique<ABTestServiceContextDef>()), onRegisterSuccess(onRegisterSuccess),
      onRegisterError(onRegisterError), onExitTest(onExitTest), onBootFlowCompleted(onBootFlowCompleted)
{
    // All four are demanded here because the Finish methods call them without a check of their
    // own.
    if (!onRegisterSuccess || !onRegisterError || !onExitTest || !onBootFlowCompleted)
        throw TvExceptionHelper::CreateException(TvCoreErrors::SDK_NOT_CONFIGURED_PROPERLY_TO_RUN, &TvApp::kType,
                                                 {kType.FullName()});
    Requires(persistenceService);
    Requires(userService);
    Requires(analyticsService);
}

template <class Request>
Request ABTestService::NewRequest() const
{
    // The request key and time are already set by the record's initialisers; fields of one request
    // type are left to the caller.
    Request request;
    request.AppID = TvApp::AppID();
    request.AppVersion = TvApp::AppVersion();
    request.Platform = TvApp::PlatformStr();
    request.UserID = userService->GetUserID();
    return request;
}

// A reply handler that first logs the outcome with the raw reply.
template <class Response>
auto ABTestService::Logged(std::string outcome, std::function<void(const Response&)> handler)
{
    // The raw text ends here, in the log; `handler` sees only the typed response.
    return [this, outcome, handler](const Response& response, const std::string& raw) {
        logger.Info(outcome + " [" + raw + "]");
        handler(response);
    };
}

// A damaged record is passed over like a missing one, so that it cannot keep the game from starting.
template <class Record>
void ABTestService::Read(const char* key, const char* description, Record& record)
{
    const std::string text = persistenceService->GetString(key, "");
    // `record` keeps its value when nothing is stored, so a caller that reuses one must clear it
    // first, as LeaveCurrentTest does.
    if (text.empty())
        return;
    record = TvRESTUtils::TryParse<Record>(text).value_or(Record());
    logger.Info(fmt::format("Local persisted {} read [{}]", description, text));
}

void ABTestService::Awake()
{
    if (const TestImplList* implementations = Consts::Config::TEST_IMPLEMENTATIONS()) {
        // Of two implementations with the same slug, the later one wins.
        for (const auto& implementation : *implementations)
            testImplMap[implementation->TestSlug()] = implementation;
        logger.Info(fmt::format("Read KEY__TEST_IMPLEMENTATIONS from context with {} implementations.",
                                implementations->size()));
    }
    isABTestLoading = isABTestLoaded = false;
    adapter = std::make_shared<TolvaneABTestAPIAdapter>(Consts::Config::TIMEOUT_SECONDS());
    Read(Consts::Storage::CONFIG, kConfigData, abTestServiceConfigData);
    Read(Consts::Storage::CURRENT_TEST, kInstanceData, Current());
}

void ABTestService::Start()
{
    isABTestLoading = true;
    // A disabled service counts as loaded from the outset.
    isABTestLoaded = Consts::Config::FORCE_DISABLE();
    if (isABTestLoaded) {
        logger.Info("AB test service forced to disable by the application...");
        FinishSilently();
    } else if (Current()) {
        logger.Info(fmt::format("User is already in an AB test, skipping AB Test service \"register\" API call. "
                                "[TestKey:{} | VariantKey:{}]",
                                Current()->TestKey, Current()->VariantKey));
        // An assigned test is not reported to analytics until the server has confirmed its
        // acceptance.
        if (IsCurrent(Instance::ACCEPTED))
            SetAnalyticsPayload();
        // The saved test may have ended since the last start, so its status is asked for before
        // the flow finishes.
        GetTestStatus();
    } else if (const std::int64_t wait = SecondsUntilRegisterIsAllowed(); wait > 0) {
        logger.Info(fmt::format("AB test register call is throttled (for another {} seconds)...", wait));
        // The time of the last register call is saved, so the wait holds across restarts too.
        FinishSilently();
    } else {
        Register();
    }
}

void ABTestService::Destroy()
{
    onRegisterSuccess = nullptr;
    onRegisterError = nullptr;
    onExitTest = nullptr;
    // The empty callback is also the mark by which Finish ignores a reply that comes too late.
    onBootFlowCompleted = nullptr;
    testImplMap.clear();
    isABTestLoading = isABTestLoaded = false;
}

bool ABTestService::ForceToExitCurrentTest()
{
    logger.Info("Trying to force client to exit current test...");
    if (!Current())
        return true;
    // A copy, because the reply handler needs the key after LeaveCurrentTest has reset the test.
    const std::string key = Current()->TestKey;
    logger.Info("User found on test \"" + key + "\"");
    // Already listed, so the exit is neither recorded nor reported a second time.
    if (ForcedExitIndex(key) >= 0)
        return true;

    // The list is created on first use. It is saved before the server is told, so the exit is
    // remembered even if the call fails or the app closes.
    auto& keys = abTestServiceConfigData.ForcedExitButNotNotifiedTestKeyList;
    (keys ? *keys : keys.emplace()).push_back(key);
    PersistConfig();

    const std::string opening = "Server call for force exit current test test  \"" + key + "\" completed with ";
    const auto onNotified = [this, key, opening](const NotifyStatusResponse&, const std::string&) {
        logger.Info(opening + "success...");
        ForgetForcedExit(key);
    };
    // Goes to the adapter directly, because the replies handled by NotifyStatus may finish the
    // boot flow. On an error the key stays listed; if the server offers the test again,
    // OnRegistered refuses it and so repeats the notice.
    adapter->NotifyStatus(NotifyRequest(key, Instance::REJECTED, Reason::CLIENT_FORCED_TO_REJECT), onNotified,
                          Logged<ErrorResponse>(opening + "error...", [](const ErrorResponse&) {}));

    analyticsService->TrackEvent("abtest_forced_exit",
                                 {{"nimbrel_id", userService->GetUserID()}, {kTestKeyField, key}});
    LeaveCurrentTest();
    return true;
}

bool ABTestService::IsCurrent(std::string_view instanceStatus) const
{
    return GetRegisteredTest() && GetRegisteredTest()->TestInstanceStatus == instanceStatus;
}

ITestImpl* ABTestService::ImplementationOf(const ABTestInstanceData& test) const
{
    const std::string slug = test.TestSlug.value_or("");
    // Null when the test has no slug or no implementation is registered for it. The pointer is
    // borrowed from testImplMap, which Destroy clears.
    return !slug.empty() && testImplMap.contains(slug) ? testImplMap.at(slug).get() : nullptr;
}

std::int64_t ABTestService::SecondsUntilRegisterIsAllowed() const
{
    const std::int64_t last = abTestServiceConfigData.LastRegisterCalledTimestamp;
    if (last == ABTestConfigData::NEVER)
        return 0;
    // With a last call at 1000 and a limit of 600, the result is 400 at time 1200 and -100 at
    // 1700. Start waits only for a result above zero.
    return last + Consts::Config::CALL_REGISTER_TIME_RATE_LIMIT_SECONDS() - TimeUtils::GetEpochTimestamp();
}

void ABTestService::Register()
{
    logger.Info(fmt::format("User is not in an AB test, calling AB Test service \"register\" API call! [SDK Test "
                            "Implementation policy: {}]",
                            IsStrict() ? "STRICT" : "WEAK"));
    auto request = NewRequest<RegisterRequest>();
    request.UserType = userService->IsFirstInstall() ? Consts::UserType::NEW_USER : Consts::UserType::EXISTING_USER;
    const auto onError = [this](const ErrorResponse& error) { FinishWithError(error.ErrorCode, error.ErrorMessage); };
    adapter->Register(request,
                      Logged<RegisterResponse>("Register API call returned SUCCESS.",
                                               std::bind_front(&ABTestService::OnRegistered, this)),
                      Logged<ErrorResponse>("Register API call returned ERROR.", onError));

    // Counted when the call is sent, so a failed call uses up the interval as well.
    abTestServiceConfigData.LastRegisterCalledTimestamp = TimeUtils::GetEpochTimestamp();
    PersistConfig();
}

void ABTestService::OnRegistered(const RegisterResponse& response)
{
    // Missing data becomes a test with an empty key, which the checks below treat as unusable.
    const ABTestInstanceData test = response.TestData.value_or(ABTestInstanceData());
    const bool isUsable =
        response.ResponseStatus == TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS && !test.TestKey.empty();

    // The order of the cases matters: a forced exit is looked for before the current test, and
    // strictness and variant data count only for a test that could be joined.
    if (!Current() && !isUsable) {
        Refuse(test.TestKey, Codes::INVALID_JSON, Reason::INVALID_JSON);
    } else if (ForcedExitIndex(test.TestKey) >= 0) {
        logger.Info("Client forced to exit registered test before, so sending REJECTED status");
        Refuse(test.TestKey, Codes::NO_CLIENT_TEST_INSTANCE_IMPL, Reason::CLIENT_FORCED_TO_REJECT);
    } else if (Current()) {
        // The user stays in the current test and the offered one is turned down.
        NotifyStatus(test.TestKey, Instance::REJECTED, Reason::ALREADY_IN_TEST);
        // An accepted test ends the flow at once; otherwise the reply to the notice above ends it.
        if (IsCurrent(Instance::ACCEPTED)) {
            SetAnalyticsPayload();
            FinishSilently();
        }
    } else if (IsStrict() && !ImplementationOf(test)) {
        Refuse(test.TestKey, Codes::NO_CLIENT_TEST_INSTANCE_IMPL, Reason::NO_CLIENT_TEST_INSTANCE_IMPL);
    } else if (!test.VariantData) {
        Refuse(test.TestKey, Codes::INVALID_VARIANT, Reason::INVALID_VARIANT);
    } else {
        Join(test);
    }
}

void ABTestService::Refuse(const std::string& testKey, int errorCode, const char* reason)
{
    // Without a key there is no test to reject, so only the application learns of the error.
    if (!testKey.empty())
        NotifyStatus(testKey, Instance::REJECTED, reason);
    // Does not wait for the server. The flow then counts as loaded, so the later reply to the
    // notice does not finish it again. `reason` doubles as the error message.
    FinishWithError(errorCode, reason);
}

void ABTestService::Join(ABTestInstanceData test)
{
    // The register values describe this client, and replace those that came with the reply.
    test.RegisterTimestamp = NowText();
    test.RegisterAppVersion = TvApp::AppVersion();
    test.RegisterBuildNumber = std::to_string(TvApp::AppBuildNumber());
    // Unless the server already counts the user as accepted, the test starts as assigned, and
    // OnNotified raises it to accepted.
    if (test.TestInstanceStatus != Instance::ACCEPTED)
        test.TestInstanceStatus = Instance::ASSIGNED;
    Current() = std::move(test);
    // Saved before acceptance is reported. If the app closes in between, the next start finds an
    // assigned test and OnTestStatus sends the notice again.
    PersistCurrentTest();

    // Success is not announced yet: OnNotified does that once the server has confirmed.
    if (IsCurrent(Instance::ASSIGNED))
        return NotifyStatus(Current()->TestKey, Instance::ACCEPTED);
    SetAnalyticsPayload();
    FinishWithSuccess();
}

NotifyStatusRequest ABTestService::NotifyRequest(const std::string& testKey, const char* instanceStatus,
                                                 std::optional<std::string> reason) const
{
    auto request = NewRequest<NotifyStatusRequest>();
    request.TestKey = testKey;
    request.TestInstanceStatus = instanceStatus;
    // Given with rejections; an acceptance carries no reason.
    request.Reason = std::move(reason);
    return request;
}

void ABTestService::NotifyStatus(const std::string& testKey, const char* instanceStatus,
                                 std::optional<std::string> reason)
{
    // The saved state is left as it is, so an assigned test stays assigned. The flow is finished
    // here only if nothing has finished it before.
    const auto onError = [this](const ErrorResponse&) {
        if (!isABTestLoaded)
            FinishSilently();
    };
    adapter->NotifyStatus(NotifyRequest(testKey, instanceStatus, std::move(reason)),
                          Logged<NotifyStatusResponse>("NotifyStatus API call returned SUCCESS.",
                                                       std::bind_front(&ABTestService::OnNotified, this)),
                          Logged<ErrorResponse>("NotifyStatus API call returned ERROR.", onError));
}

void ABTestService::OnNotified(const NotifyStatusResponse& response)
{
    // The reply must name the current test and confirm its acceptance. The reply to a rejected
    // offer falls through to the checks below.
    if (Current() && response.ResponseStatus == TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS &&
        response.TestKey == Current()->TestKey && response.TestInstanceStatus == Instance::ACCEPTED) {
        Current()->TestInstanceStatus = Instance::ACCEPTED;
        PersistCurrentTest();
        // The handler gets a copy, since it may force the exit and so reset Current while it still
        // uses the test.
        if (ITestImpl* implementation = ImplementationOf(*Current()))
            implementation->RegisterSuccessHandler(ABTestInstanceData(*Current()));
        // The implementation may have forced the exit.
        if (Current()) {
            SetAnalyticsPayload();
            return FinishWithSuccess();
        }
    }
    // Only a confirmed rejection clears the key; any other reply leaves the exit on record.
    if (const int index = ForcedExitIndex(response.TestKey);
        index >= 0 && response.TestInstanceStatus == Instance::REJECTED) {
        logger.Info(fmt::format(
            "Force to exit successfully notified successfully, removing from ForcedExitButNotNotifiedTestKeyList.({})",
            index));
        ForgetForcedExit(response.TestKey);
    }
    // Reached with the flow still open when, for example, the implementation above forced the
    // exit. After Refuse the flow is already finished, and nothing is announced twice.
    if (!isABTestLoaded)
        FinishSilently();
}

void ABTestService::GetTestStatus()
{
    auto request = NewRequest<GetTestStatusRequest>();
    // Needs a current test, which Start has checked.
    request.TestKey = Current()->TestKey;
    // Without an answer the user stays in the saved test, and the game goes on with what is known.
    const auto onError = [this](const ErrorResponse&) {
        if (IsCurrent(Instance::ACCEPTED))
            SetAnalyticsPayload();
        FinishSilently();
    };
    adapter->GetTestStatus(request,
                           Logged<GetTestStatusResponse>("GetTestStatus API call returned SUCCESS.",
                                                         std::bind_front(&ABTestService::OnTestStatus, this)),
                           Logged<ErrorResponse>("GetTestStatus API call returned ERROR.", onError));
}

void ABTestService::OnTestStatus(const GetTestStatusResponse& response)
{
    // The exit may have been forced while the request was under way.
    if (!Current())
        return FinishSilently();

    // A copy, because the test is still announced below after LeaveCurrentTest has reset Current.
    const ABTestInstanceData test = *Current();
    const std::string& status = response.TestStatus;
    if (status == Consts::TestStatus::PUBLISHED) {
        // An assigned test is one whose acceptance was not confirmed earlier, so it is sent again
        // and the flow ends with that reply. For an accepted one, Start has already set the
        // analytics values.
        IsCurrent(Instance::ASSIGNED) ? NotifyStatus(test.TestKey, Instance::ACCEPTED) : FinishSilently();
    } else if (status == Consts::TestStatus::ABORTED || status == Consts::TestStatus::USERS_RELEASED) {
        logger.Info(
            fmt::format("Test this user currently in changed status to {}. So releasing user \"{}\" from test \"{}\"",
                        status, userService->GetUserID(), test.TestKey));
        // Done before the announcement, so the exit handlers find the user without a test, and the
        // history already saved.
        LeaveCurrentTest();
        FinishWithExitTest(test);
    } else {
        // Any other status keeps the user in the test.
        SetAnalyticsPayload();
        FinishSilently();
    }
}

int ABTestService::ForcedExitIndex(const std::string& testKey) const
{
    const auto& keys = abTestServiceConfigData.ForcedExitButNotNotifiedTestKeyList;
    // A list that was never created counts as empty.
    return keys ? IndexOf(*keys, testKey) : -1;
}

void ABTestService::ForgetForcedExit(const std::string& testKey)
{
    auto& keys = abTestServiceConfigData.ForcedExitButNotNotifiedTestKeyList;
    // Saves only after a removal, so an unlisted key causes no write.
    if (keys && RemoveFirst(*keys, testKey))
        PersistConfig();
}

void ABTestService::SetAnalyticsPayload()
{
    // The two context methods are called on the concrete class; with any other analytics service
    // this step is skipped.
    if (auto* analytics = dynamic_cast<AnalyticsService*>(analyticsService)) {
        // Functions are handed over, not values. value() throws without a current test, so both
        // entries must be removed before the test is reset.
        analytics->AddConfigFromContext(kTestKeyField, [this] { return Current().value().TestKey; });
        analytics->AddConfigFromContext(kVariantKeyField, [this] { return Current().value().VariantKey; });
    }
}

void ABTestService::LeaveCurrentTest()
{
    if (auto* analytics = dynamic_cast<AnalyticsService*>(analyticsService)) {
        analytics->RemoveConfigFromContext(kTestKeyField);
        analytics->RemoveConfigFromContext(kVariantKeyField);
    }
    auto& history = abTestUserData.historyData;
    // Read leaves its target alone when nothing is stored, and the entries of an earlier exit
    // would then remain.
    history.clear();
    Read(Consts::Storage::HISTORY, kHistoryData, history);
    // Must come before the reset below, as it reads the current test; callers have made sure that
    // there is one.
    history.push_back(ABTestInstanceHistoryData::From(*Current(), NowText(), TvApp::AppVersion(),
                                                      std::to_string(TvApp::AppBuildNumber())));
    Current().reset();
    // Overwrites the saved test with an empty one, so that the next start does not restore it.
    PersistCurrentTest();
    Persist(Consts::Storage::HISTORY, kHistoryData, ToJsonText(history));
}

void ABTestService::Persist(const char* key, const char* description, const std::string& json)
{
    persistenceService->SetString(key, json, true);
    logger.Info(fmt::format("Local persisted {} updated [{}]", description, json));
}

void ABTestService::PersistConfig()
{
    Persist(Consts::Storage::CONFIG, kConfigData, ToJsonText(abTestServiceConfigData));
}

void ABTestService::PersistCurrentTest()
{
    Persist(Consts::Storage::CURRENT_TEST, kInstanceData, ToJsonText(Current()));
}

void ABTestService::Finish(const char* outcome, const std::function<void()>& announce)
{
    // A reply may arrive after Destroy.
    if (!onBootFlowCompleted)
        return;
    logger.Info(std::string("Finishing AB Test flow with ") + outcome);
    // The flags change before any callback runs, so code called from there sees a finished flow.
    // Finish itself does not stop a second run; callers that might cause one check isABTestLoaded.
    isABTestLoading = false;
    isABTestLoaded = true;
    // The specific outcome comes first, then the general completion callback, and its event last.
    announce();
    onBootFlowCompleted();
    EventDispatcher::DispatchEvent(Consts::TvEvent::BOOT_FLOW_COMPLETED);
}

void ABTestService::FinishSilently()
{
    Finish("silently", [] {});
}

void ABTestService::FinishWithSuccess()
{
    // Needs a current test. It is copied, so the event still has it if the callback forces the
    // exit.
    Finish("success", [this, test = *Current()] {
        onRegisterSuccess(test);
        EventDispatcher::DispatchEvent(Consts::TvEvent::REGISTER_TEST_SUCCESS,
                                       EventPayload{{"testInstanceData", test}});
    });
}

void ABTestService::FinishWithError(int errorCode, const std::string& message)
{
    // Capturing by reference is enough, because Finish runs the function before it returns.
    Finish("error", [&] {
        onRegisterError(errorCode, message);
        EventDispatcher::DispatchEvent(Consts::TvEvent::REGISTER_TEST_ERROR,
                                       EventPayload{{"errorCode", errorCode}, {"errorMessage", message}});
    });
}

void ABTestService::FinishWithExitTest(const ABTestInstanceData& test)
{
    Finish("exit test", [&] {
        // The test's own implementation cleans up before the application hears of the exit. One is
        // found only by a slug, so TestSlug has a value here.
        if (ITestImpl* implementation = ImplementationOf(test))
            implementation->ExitTestHandler(test.TestKey, *test.TestSlug);
        onExitTest(test.TestKey, "");
        EventDispatcher::DispatchEvent(Consts::TvEvent::EXIT_TEST, EventPayload{{"testInstance", test}});
    });
}

} // namespace saltmarrow::tolvane
