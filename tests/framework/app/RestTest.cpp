/*
 * Sends calls from a small REST client to a local test server and checks that each exchange, good
 * or bad, leaves exactly one entry in the fixture's list of outcomes. Post clears that list,
 * starts a call and drops the client; both callbacks write to the list. Settle then runs the
 * engine until an entry appears and goes on long enough for a second one to show. Callers must
 * therefore pair each Post with a later Settle, or step the engine themselves. Two tests also use
 * the task-based adapter directly, where a failure surfaces as an exception from get().
 */
#include "engine/time/Time.h"
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/errors/TvException.h"
#include "framework/app/http/HttpAdapterAsyncImpl.h"
#include "framework/app/http/HttpAdapterEngineImpl.h"
#include "framework/app/rest/AbstractTvRESTAdapter.h"
#include "tests/framework/support/TestServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow::tolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Base64 of the hexadecimal MD5 of "5-secret".
constexpr const char* Signature = "NWQ3MmMzYjA5ZWMxYTc0ZTNjNTRjOGFmZjE1ZGQyMGM=";

// The timestamp must stay 5: joined to the client's secret it gives "5-secret", the text that
// Signature covers.
std::string SignedWith(const std::string& header)
{
    return R"({"responseTimestamp":5,"status":"ok","header":")" + header + "\"}";
}

struct Reply final : TvRESTBaseResponse {
    // Rebuilds the signed text from the parsed reply, so timestamp 5 and secret "secret" give
    // "5-secret". Changing this format makes Signature stop matching and turns the good case into
    // an error.
    std::string CreateValidationString(const std::string& secret) const override
    {
        return fmt::format("{}-{}", ResponseTimestamp, secret);
    }
};

template <class Transport>
std::shared_ptr<IHttpAdapter> Make(float timeoutSeconds)
{
    return std::make_shared<Transport>(std::make_shared<CoroutineContollerImpl>(), timeoutSeconds);
}

struct Client final : AbstractTvRESTAdapter {
    static constexpr TypeInfo kType{"Test.Client"};

    Client(const std::string& url, std::shared_ptr<IHttpAdapter> transport)
        : AbstractTvRESTAdapter(kType, {{TvEnvironment::PRODUCTION, url}}, "secret", false)
    {
        // Set once the base constructor has run, so the transport under test is the one that later
        // calls find.
        httpAdapter = std::move(transport);
    }

    using AbstractTvRESTAdapter::DoHttpAdapterPOST;
};

class RestTest : public EngineTest {
protected:
    RestTest()
    {
        Context::GetInstance().CreateContext("AnalyticsService");
        TvApp::InitContexts({.TvAppID = "test"});
    }

    // The client is gone before the reply comes.
    void Post(const std::string& url, std::shared_ptr<IHttpAdapter> transport)
    {
        // Without this, a loop over several cases would still see the previous case's outcome, and
        // ElementsAre with one matcher would fail.
        outcomes.clear();
        // The temporary client dies at the end of this statement. The callbacks capture the
        // fixture, not the client, so they can still run afterwards.
        Client(url, std::move(transport))
            .DoHttpAdapterPOST<TvRESTBaseRequest, Reply>(
                {}, "/call", [this](const Reply& reply, const std::string&) { outcomes.push_back(reply.Status); },
                [this](const TvRESTErrorResponse& error, const std::string&) {
                    outcomes.push_back(fmt::format("{} {}", error.ErrorCode, error.ErrorMessage));
                },
                false);
        EXPECT_TRUE(outcomes.empty()) << "answered within the call";
    }

    std::vector<std::string> Settle()
    {
        EXPECT_TRUE(WaitUntil([this] { return !outcomes.empty(); }));
        // The first outcome ends the wait above; these 30 further seconds outlast the 20 second
        // limit most cases use, so a second callback would be caught in the returned list.
        StepSeconds(30);
        EXPECT_EQ(Http::PendingCount(), 0);
        return outcomes;
    }

    std::vector<std::string> outcomes;
};

TEST_F(RestTest, EveryReplyEndsInExactlyOneHandler)
{
    // Outcomes are compared as prefixes. An unusable reply gives 10000 and a text that begins as
    // the body does, while the 503 body with its own errorCode keeps it: "10002 Careening".
    const std::pair<TestServer::Reply, const char*> cases[] = {
        {{.body = SignedWith(Signature)}, "ok"},
        {{.body = SignedWith("forged")}, "10000 {"},
        {{.body = "<html>\xff"}, "10000 <html>"},
        {{.body = R"({"responseTimestamp":[]})"}, "10000 {"},
        {{.body = ""}, "10000 Cannot parse error response"},
        {{.status = 503, .body = R"({"errorCode":10002,"errorMessage":"Careening"})"}, "10002 Careening"},
        {{.status = 500, .body = "oops"}, "10000 "},
    };
    TestServer server(TestServer::Silent());
    for (const auto& transport : {Make<HttpAdapterEngineImpl>(20), Make<HttpAdapterEngineWebRequestImpl>(20)}) {
        for (const auto& [reply, outcome] : cases) {
            server.SetHandler(TestServer::Always(reply));
            Post(server.Url(), transport);
            EXPECT_THAT(Settle(), ElementsAre(StartsWith(outcome))) << reply.body;
        }
    }
    // The client was given only the server's address, so "/call" shows that the path passed to the
    // POST was appended.
    EXPECT_EQ(server.Requests().at(0).path, "/call");
    EXPECT_THAT(server.Requests().at(0).body, StartsWith(R"({"requestTimestamp":17500)"));
}

TEST_F(RestTest, EveryTransportFailureEndsInOneError)
{
    const TestServer silent(TestServer::Silent());
    const TestServer untrusted(TestServer::Always({.body = SignedWith(Signature)}),
                               TestServer::Security::UntrustedCertificate);
    // The reasons lack their first letter so that "Connect" and "connect", or "Time" and "time",
    // both match.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {TestServer::DeadUrl(), "onnect"}, {silent.Url(), "ime"}, {untrusted.Url(), "certificate"}};
    for (const auto& [url, reason] : cases) {
        // Only the silent server gets the short limit, since its case has to run out of time; the
        // others need room to fail for their own reason.
        Post(url, Make<HttpAdapterEngineWebRequestImpl>(url == silent.Url() ? 0.2f : 15));
        EXPECT_THAT(Settle(), ElementsAre(testing::AllOf(StartsWith("10000 "), HasSubstr(reason)))) << url;
    }
    // The refused certificate must stop the exchange before a request is delivered.
    EXPECT_TRUE(untrusted.Requests().empty());
}

// A megabyte of 100,000 members, as a hostile server might send.
std::string WideReply()
{
    std::string body = R"({"responseTimestamp":5,"status":"ok")";
    // Five padded digits keep the names distinct from 00000 to 99999, and each member takes 10
    // bytes, so the loop adds 1,000,000 bytes, far beyond the 4096 the test allows.
    for (int i = 0; i < 100'000; ++i)
        body += fmt::format(R"(,"{:05}":0)", i);
    return body + "}";
}

TEST_F(RestTest, AReplyLongerThanTheLimitIsAnErrorReply)
{
    const TestServer server(TestServer::Always({.body = WideReply()}));
    const auto controller = std::make_shared<CoroutineContollerImpl>();
    const std::shared_ptr<IHttpAdapter> transports[] = {
        std::make_shared<HttpAdapterEngineImpl>(controller, 20, 4096),
        std::make_shared<HttpAdapterEngineWebRequestImpl>(controller, 20, 4096)};
    for (const auto& transport : transports) {
        Post(server.Url(), transport);
        EXPECT_THAT(Settle(), ElementsAre("10000 The reply is longer than 4096 bytes"));
    }
    HttpAdapterAsyncImpl adapter(20, false, 4096);
    // This adapter has no handlers to call, so the same message arrives as an exception when the
    // task is read.
    EXPECT_THAT([&] { adapter.Get(server.Url()).get(); },
                testing::ThrowsMessage<TvException>(HasSubstr("The reply is longer than 4096 bytes")));
}

TEST_F(RestTest, ThePolledTimeOutCountsEngineTimeAndCancelsTheRequest)
{
    const TestServer silent(TestServer::Silent());
    Post(silent.Url(), Make<HttpAdapterEngineImpl>(5));
    ASSERT_TRUE(WaitUntil([&] { return !silent.Requests().empty(); }));
    // At scale 0 the 10 stepped seconds must not count towards the limit of 5. Then 2 seconds
    // leave the call open, and 3.2 more make 5.2, which ends it.
    Time::SetEngineScale(0);
    StepSeconds(10);
    Time::SetEngineScale(1);
    StepSeconds(2);
    EXPECT_TRUE(outcomes.empty());
    StepSeconds(3.2f);
    EXPECT_THAT(outcomes, ElementsAre("10000 Timeout"));
    // The server never answers, so Settle finding no pending request shows that the time-out
    // cancelled it, and the size shows that no second outcome followed.
    EXPECT_EQ(Settle().size(), 1u);
}

TEST_F(RestTest, TasksHoldAnyStatusAndFailOnlyWithoutAReply)
{
    const TestServer server(TestServer::Always({.status = 404}));
    HttpAdapterAsyncImpl adapter(20);
    adapter.SetDefaultRequestHeaders(HttpHeaders{{"X-Flag", "black"}});
    auto task = adapter.Put(server.Url(), "rum", "text/plain", {});
    // Another adapter with a much shorter limit is built while the task is running; the task must
    // still end with its own 404.
    const HttpAdapterAsyncImpl replacement(0.05f);
    EXPECT_EQ(task.get().status, 404);
    // The test server lists header names in lower case, hence "x-flag" for the "X-Flag" that was
    // sent.
    EXPECT_EQ(server.Requests().at(0).headers.at("x-flag"), "black");
    EXPECT_EQ(server.Requests().at(0).body, "rum");

    const TestServer silent(TestServer::Silent());
    EXPECT_THAT([&] { adapter.Get(silent.Url()).get(); },
                testing::ThrowsMessage<TvException>(StartsWith("[60400012]")));
}

} // namespace
} // namespace saltmarrow::tolvane
