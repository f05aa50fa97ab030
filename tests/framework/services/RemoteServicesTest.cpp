/*
 * Tests services that depend on a server: user and device ids, A/B tests and a sanctions check,
 * each against local servers with scripted replies. A later run of the game is played by starting
 * a second instance of a service over the same store, while the first stays registered. Time is
 * moved by hand to pass throttles and expiry. Much of it is about failure, where start-up must go
 * on and a defined answer must come out.
 */
#include "engine/base/Strings.h"
#include "engine/resources/Settings.h"
#include "engine/time/DateTime.h"
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/util/Base64.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/abtest/ABTestService.h"
#include "framework/services/abtest/ABTestServiceConsts.h"
#include "framework/services/analytics/IAnalyticsService.h"
#include "framework/services/analytics/client/EventFactory.h"
#include "framework/services/identity/IDService.h"
#include "framework/services/identity/UserService.h"
#include "framework/services/publicip/InstrumentsSDKService.h"
#include "framework/services/sanctions/OFACAdapters.h"
#include "framework/services/sanctions/OFACIntegrationService.h"
#include "tests/framework/support/ServicesTest.h"

namespace saltmarrow::tolvane {

namespace {

using testing::ElementsAre;
using Reply = TestServer::Reply;

// Wakes and starts a service as the next run of the game would.
template <class Service, class... Args>
std::shared_ptr<Service> StartAgain(Args... arguments)
{
    // The new instance is not registered, so Get still returns the first one; this lets a test
    // compare the two runs.
    auto service = std::make_shared<Service>(arguments...);
    ServiceDecorator decorator(service);
    decorator.Awake();
    decorator.Start();
    return service;
}

using IdentityTest = ServicesTest;

TEST_F(IdentityTest, IdsOutliveARestart)
{
    Boot();
    EXPECT_TRUE(Get<IUserService>().IsFirstInstall());
    EXPECT_THAT(Get<IUserService>().GetUserID(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The id can be set once only: the attempt after the restart is refused and "first" stays.
    EXPECT_TRUE(Get<IIDService>().AssignGooglePlayID("first"));

    const auto user = StartAgain<UserService>();
    EXPECT_FALSE(user->IsFirstInstall());
    EXPECT_EQ(user->GetUserID(), Get<IUserService>().GetUserID());
    const auto ids = StartAgain<IDService>();
    EXPECT_EQ(ids->GetTvDeviceID().value(), Get<IIDService>().GetTvDeviceID());
    EXPECT_FALSE(ids->AssignGooglePlayID("second"));
    EXPECT_EQ(ids->GetGooglePlayID(), "first");
}

TEST_F(IdentityTest, ADuplicateOrDamagedIdIsReplaced)
{
    Boot();
    // An id known to be shared by several users counts as none, so the next start must make
    // another.
    const std::string duplicate(UserServiceConsts::KNOWN_DUPLICATE_USER_ID_MAP[0]);
    Store().SetString(UserServiceConsts::KEY__USER_ID, duplicate, true);
    EXPECT_NE(StartAgain<UserService>()->GetUserID(), duplicate);
    // Text that is no JSON must not stop the service, which still comes up with a device id.
    Store().SetString(IDServiceConsts::KEY__ID_MAP, "{broken", true);
    EXPECT_TRUE(StartAgain<IDService>()->GetTvDeviceID());
}

class ABTestTest : public ServicesTest {
protected:
    ABTestTest()
    {
        Settings::Override(ServiceSettings::ABTestUrl, server.Url());
        // The context has to exist before TakeAnyTest can put the policy into it.
        Context::GetInstance().CreateContext(ABTestServiceConsts::Context::NAME);
    }

    // Plays the server's three calls: registering hands out a test, a GET says its users are
    // released, and a notification gets its own status echoed back.
    static Reply Answer(const TestServer::Request& request)
    {
        if (request.path == "/v2/register")
            return {
                .body =
                    R"({"testKey":"a/b c","variantKey":"B","variantData":{"x":1},"testInstanceStatus":"ASSIGNED"})"};
        if (request.method == "GET")
            return {.body = R"({"status":"ok","testStatus":"USERS_RELEASED"})"};
        return {.body = Json{{"status", "ok"},
                             {"testKey", "a/b c"},
                             {"testInstanceStatus", Json::parse(request.body)["testInstanceStatus"]}}
                            .dump()};
    }

    // Call before booting. With this policy a test is taken even though the client has no
    // implementation for it; without it, the same test is refused.
    static void TakeAnyTest()
    {
        Context::GetInstance().PutData(ABTestServiceConsts::Context::NAME,
                                       ABTestServiceConsts::Context::KEY__TEST_IMPLEMENTATION_POLICY,
                                       EnumTestImplPolicy::WEAK, true);
    }

    void Settle(const IABTestService& service)
    {
        ASSERT_TRUE(WaitUntil([&] { return service.IsABTestLoaded() && Http::PendingCount() == 0; }));
        // The steps after the last reply give its callbacks time to run.
        Step(2);
    }

    void RunAgain()
    {
        // Drops the outcomes of the first run, so that only those of the new one are compared.
        // Joining and finishing are ignored here, which is why no "done" appears after it.
        abOutcomes.clear();
        const auto ignore = [](const auto&...) {};
        const auto onError = [this](int code, const std::string& message) {
            abOutcomes.push_back(fmt::format("{} {}", code, message));
        };
        const auto onExit = [this](const std::string& key, const std::string&) { abOutcomes.push_back("out " + key); };
        later = StartAgain<ABTestService>(ignore, onError, onExit, ignore);
        Settle(*later);
    }

    static bool AreEventsTagged()
    {
        const AnyValue event = Get<IAnalyticsService>().CreateServerRevenueEvent("KelmAnalytics", 1, {});
        // Events carry the variant only while the user is in a test, so the payload tells whether
        // the analytics side knows of it.
        return event.As<analytics::Event>()->payload->contains("variant_key");
    }

    TestServer server{Answer};
    std::shared_ptr<ABTestService> later;
};

TEST_F(ABTestTest, ATestWithoutAnImplementationIsRefusedAndRegisteringIsThrottled)
{
    BootPastTheGate();
    Settle(Get<IABTestService>());
    EXPECT_THAT(abOutcomes, ElementsAre("906 NO_CLIENT_TEST_INSTANCE_IMPL", "done"));
    // The key "a/b c" is escaped, as its slash would otherwise split the path.
    ASSERT_THAT(Targets(server), ElementsAre("/v2/register", "/v2/test/a%2Fb%20c/notify-status"));
    EXPECT_EQ(Bodies(server)[0], (Json{{"appId", "app"},
                                       {"appVersion", TvApp::AppVersion()},
                                       {"platform", "android"},
                                       {"userId", Get<IUserService>().GetUserID()},
                                       {"type", "NEW_USER"}}));
    EXPECT_EQ(Bodies(server)[1]["reason"], "NO_CLIENT_TEST_INSTANCE_IMPL");

    // No new request: registering is throttled. Tests that need another one first advance the
    // clock by 43200 seconds.
    RunAgain();
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ABTestTest, AUserJoinsAndIsReleasedAtALaterStart)
{
    TakeAnyTest();
    BootPastTheGate();
    Settle(Get<IABTestService>());
    EXPECT_THAT(abOutcomes, ElementsAre("in a/b c", "done"));
    EXPECT_TRUE(Bodies(server).at(1).at("reason").is_null());
    EXPECT_TRUE(AreEventsTagged());

    // The user is in a test now, so this run asks about its status, hears that users are released,
    // and leaves.
    RunAgain();
    EXPECT_THAT(abOutcomes, ElementsAre("out a/b c"));
    EXPECT_FALSE(AreEventsTagged());
    // Leaving stores the text "null" and not an empty entry; the history still remembers the
    // variant.
    EXPECT_EQ(Store().GetString(ABTestServiceConsts::Storage::CURRENT_TEST, ""), "null");
    EXPECT_EQ(Json::parse(Store().GetString(ABTestServiceConsts::Storage::HISTORY, ""))[0]["VariantKey"], "B");
}

TEST_F(ABTestTest, AForcedExitThatTheServerMissedRefusesTheSameTestLater)
{
    TakeAnyTest();
    BootPastTheGate();
    Settle(Get<IABTestService>());
    // The server cannot be told of the exit, but the user leaves all the same.
    server.SetHandler(TestServer::Always({.status = 500}));
    Get<IABTestService>().ForceToExitCurrentTest();
    Settle(Get<IABTestService>());
    EXPECT_FALSE(Get<IABTestService>().IsInABTest());

    server.SetHandler(Answer);
    WallClock::Advance(43200);
    RunAgain();
    // The server hands out the same test again, and it is refused although the policy would take
    // it. The empty list checked next shows that no key is left waiting after that.
    EXPECT_THAT(abOutcomes, ElementsAre("906 CLIENT_FORCED_TO_REJECT"));
    EXPECT_THAT(Store().GetString(ABTestServiceConsts::Storage::CONFIG, ""), testing::HasSubstr("KeyList\":[]"));
}

TEST_F(ABTestTest, BadRepliesEndInTheErrorCallbackAndNeverHoldStartUp)
{
    server.SetHandler(TestServer::Silent());
    BootPastTheGate();
    // Long enough for the request to time out. The error comes first and then "done", so start-up
    // is not held.
    StepSeconds(16);
    EXPECT_THAT(abOutcomes, ElementsAre("10000 Timeout", "done"));

    // Text that is no JSON, JSON without the expected fields, a failure without a body, and a
    // failure whose own code and message are passed on.
    const std::pair<Reply, const char*> cases[] = {
        {{.body = "<html>"}, "10000 INVALID_JSON"},
        {{.body = "{}"}, "904 INVALID_JSON"},
        {{.status = 500}, "10000 UNKNOWN"},
        {{.status = 400, .body = R"({"errorCode":3,"errorMessage":"full"})"}, "3 full"},
    };
    for (const auto& [reply, outcome] : cases) {
        server.SetHandler(TestServer::Always(reply));
        // Without this the throttle would keep every case after the first from reaching the
        // server.
        WallClock::Advance(43200);
        RunAgain();
        EXPECT_THAT(abOutcomes, ElementsAre(outcome));
    }
}

class SanctionsTest : public ServicesTest {
protected:
    SanctionsTest()
    {
        Settings::Override(ServiceSettings::PublicIpUrl, lookup.Url());
        Settings::Override(ServiceSettings::RiskUrl, risk.Url());
        Settings::Override(ServiceSettings::RiskKey, "abc1234");
        Boot();
        ServiceLocator::Instance().LoadServices(
            {{&IInstrumentsSDKService::kType, std::make_shared<InstrumentsSDKService>()},
             {&IOFACIntegrationService::kType, std::make_shared<OFACIntegrationService>()}});
        // Waits for the check that starting sets off, so its answer is already kept when a test
        // begins.
        WaitUntil([this] { return !risk.Requests().empty() && Http::PendingCount() == 0; });
        Step(2);
    }

    std::string Status()
    {
        std::string answer;
        Get<IOFACIntegrationService>().CheckStatusForClient([&](const std::string& status) { answer = status; }, {});
        WaitUntil([&] { return !answer.empty(); });
        return answer;
    }

    TestServer lookup{TestServer::Always({.body = R"({"ipAddress":"203.0.113.7"})"})};
    TestServer risk{TestServer::Always({.body = R"({"success":true,"action":"reject"})"})};
};

TEST_F(SanctionsTest, TheSignedAnswerIsKeptForTenMinutes)
{
    EXPECT_EQ(Status(), "blocked");
    // One lookup and one request in all: the Status above was answered from what start-up had
    // kept.
    EXPECT_THAT(Targets(lookup), ElementsAre("/ip"));
    EXPECT_THAT(
        Targets(risk),
        ElementsAre(
            "/risk/riskservice/"
            "riskservice?client=kelm&msg=eyJpcF9hZGRyZXNzIjogIjIwMy4wLjExMy43In0&sig=IqvlMAGOiTNrTpIwaKPNAM2aD88"));

    risk.SetHandler(TestServer::Always({.body = R"({"success":true,"action":"screen"})"}));
    // 590 seconds are within the ten minutes, so the new reply goes unseen; 11 more make 601, and
    // the server is asked again.
    StepSeconds(590);
    EXPECT_EQ(Status(), "blocked");
    StepSeconds(11);
    EXPECT_EQ(Status(), "enabled");
}

TEST_F(SanctionsTest, EveryFailureAnswersEnabledAndIsNotKept)
{
    // Lets the rejection from start-up expire, as it would otherwise answer for every case below.
    StepSeconds(601);
    // A rejection padded beyond the few bytes that the service sends.
    const Reply tooLong{.body = R"({"success":true,"action":"reject",")" + std::string(10'000, 'x') + R"(":0})"};
    for (const Reply& reply : {Reply{.body = R"({"success":false,"action":"reject"})"}, Reply{.body = "garbled"},
                               Reply{.status = 500}, tooLong}) {
        risk.SetHandler(TestServer::Always(reply));
        EXPECT_EQ(Status(), "enabled") << reply.body.substr(0, 40);
    }
    // The risk server would reject again, so "enabled" in the next loop can only come from the
    // failed lookup.
    risk.SetHandler(TestServer::Always({.body = R"({"success":true,"action":"reject"})"}));
    for (const Reply& reply :
         {Reply{.body = "{}"}, Reply{.body = R"({"ipAddress":"203.0.113.)" + std::string(10'000, '7') + R"("})"}}) {
        lookup.SetHandler(TestServer::Always(reply));
        EXPECT_EQ(Status(), "enabled") << reply.body.substr(0, 40);
    }
    // One request from start-up and one for each of the four bad replies, so none of those was
    // kept. The two failed lookups never get as far as the risk server.
    EXPECT_EQ(risk.Requests().size(), 5u);
}

TEST_F(SanctionsTest, DroppingATaskDoesNotWaitForTheServer)
{
    risk.SetHandler(TestServer::Always({.body = "{}", .delaySeconds = 2}));
    const auto start = std::chrono::steady_clock::now();
    // The returned future is dropped at once. One made by std::async would wait in its destructor
    // for the whole reply, 2 seconds here, and overrun the limit of 1.
    OFACVelmoraAdapter().CheckIP({"203.0.113.7"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Lets the request end before the process does.
    OFACVelmoraAdapter().CheckIP({"203.0.113.7"}).wait();
}

TEST_F(SanctionsTest, AnAddressCannotAddToTheSignedMessage)
{
    // Pasted in unescaped, this would close its JSON string early and add a second field.
    const std::string hostile = R"(1", "admin": "yes)";
    EXPECT_EQ(OFACVelmoraAdapter().CheckIP({hostile}).get().ClientOFACStatus(), "blocked");
    // Turns the two characters changed for use in an address back into those of plain Base64.
    std::string message = ReplaceAll(ReplaceAll(risk.Requests().back().query.at("msg"), "-", "+"), "_", "/");
    // Restores the padding to a multiple of four: 42 characters get two signs. The outer remainder
    // keeps a length such as 44 from getting four.
    message.append((4 - message.size() % 4) % 4, '=');
    // The message must hold one field whose value is the entire text, quotes included.
    EXPECT_EQ(Json::parse(Base64::Decode(message)), (Json{{"ip_address", hostile}}));
}

} // namespace

} // namespace saltmarrow::tolvane
