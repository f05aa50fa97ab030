/*
 * Starts the framework for tests the way the game does, on fixed surroundings. The constructor
 * pins locale, network and context data before a test body runs; Boot then calls TvApp::Init, and
 * BootPastTheGate goes on to accept the notice and wait until the app is initialized. What the
 * framework reports back lands in the fixture's own fields, which tests compare afterwards. The
 * static helpers turn a TestServer's request log into plain lists.
 */
#include "tests/framework/support/ServicesTest.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/services/abtest/ABTestData.h"
#include "framework/services/analytics/AnalyticsConsts.h"

namespace saltmarrow::tolvane {

ServicesTest::ServicesTest()
{
    Platform::OverrideLocale("en_US");
    Platform::OverrideReachability(NetworkReachability::ViaLocalAreaNetwork);
    ContextBuilder::Create()
        .BeginContext(AnalyticsContext::NAME)
        .PutData(AnalyticsContext::KEY__BUFFER_TYPE, BufferType::ASYNC, false)
        .PutData(AnalyticsContext::KEY__APPLICATION_ID, "app", false)
        .PutData(AnalyticsContext::AttributionAppToken, "token", false)
        .EndContext()
        .BeginContext(GDPRClientServiceConsts::Context::NAME)
        .PutData(GDPRClientServiceConsts::Context::KEY__HASH_SECRET_CODE, "SECRET", false);
}

void ServicesTest::Boot()
{
    // The callbacks capture the fixture and so must not be called after it is gone. A/B outcomes
    // share one list, which keeps their order across kinds: a failure with code 7 and message "no"
    // becomes "7 no".
    TvApp::Init({
        .TvAppID = "app",
        .OnABTestRegisterSuccessCallback =
            [this](const ABTestInstanceData& test) { abOutcomes.push_back("in " + test.TestKey); },
        .OnABTestRegisterFailCallback =
            [this](int code, const std::string& message) { abOutcomes.push_back(fmt::format("{} {}", code, message)); },
        .OnABTestExitTestCallback = [this](const std::string& key,
                                           const std::string&) { abOutcomes.push_back("out " + key); },
        .OnABTestBootFlowCompletedCallback = [this] { abOutcomes.push_back("done"); },
        .OnDeleteDataFromDeviceCallback = [this] { ++deviceDeletions; },
        .SkipUsingFutureDatabaseAdapters = true,
    });
}

void ServicesTest::BootPastTheGate()
{
    Boot();
    // No frame is stepped after Boot, so the dialog has to be in the scene when Init returns.
    Scene::Find("NoticeDialog")->Find("Accept")->GetComponent<Button>()->Click();
    ASSERT_TRUE(StepUntil(&TvApp::Initialized));
}

void ServicesTest::CountEvent(const std::string& eventType, int& count)
{
    // The listener keeps a reference to `count` and is not removed here, so the variable must
    // outlive the last raising of the event.
    EventDispatcher::AddEventListener(
        eventType, [&count](const std::string&, EventPayload*) { ++count; }, false);
}

std::vector<Json> ServicesTest::Bodies(const TestServer& server)
{
    std::vector<Json> bodies;
    // An empty body still adds a default Json, so that entry n belongs to request n.
    for (const TestServer::Request& request : server.Requests())
        bodies.push_back(request.body.empty() ? Json() : Json::parse(request.body));
    return bodies;
}

std::vector<std::string> ServicesTest::Targets(const TestServer& server)
{
    std::vector<std::string> targets;
    for (const TestServer::Request& request : server.Requests())
        targets.push_back(request.target);
    return targets;
}

} // namespace saltmarrow::tolvane
