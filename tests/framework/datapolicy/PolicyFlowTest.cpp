/*
 * Plays the data policy dialogs from the notice at start-up to consent, data requests and
 * deletion, against a server that checks and signs its messages. Tests boot the app, press named
 * parts of the current dialog, let requests settle, and then compare the dialog shown, the stored
 * flags and the requests received. Dialogs, store and server are shared within a test, so each
 * step starts from the state the last one left. StartClientAgain imitates a restart by replacing
 * the canvas and the service while the stored values remain.
 */
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/util/Base64.h"
#include "framework/app/util/MD5Tool.h"
#include "framework/datapolicy/GDPRClientService.h"
#include "framework/datapolicy/dialogs/DialogWidgets.h"
#include "framework/datapolicy/dialogs/GDPRDialogController.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/analytics/client/VA.h"
#include "tests/framework/support/ServicesTest.h"

namespace saltmarrow::tolvane {

namespace {

using namespace datapolicy;
using testing::ElementsAre;
using Keys = GDPRClientServiceConsts::Keys;

// A policy server that checks the request's digest, and signs its reply.
TestServer::Handler PolicyServer(std::string status = "ok", Json held = Json::object(), std::string secret = "SECRET")
{
    // Captures by value, because the handler outlives the call that made it.
    return [=](const TestServer::Request& request) -> TestServer::Reply {
        Json user = Json::parse(request.body);
        // Joins the fields in a fixed order with "-" and takes the Base64 of their MD5. The time
        // goes in as JSON text, so 77 becomes "77"; another order or separator would make each
        // request fail the check.
        const auto digest = [&](const Json& time, const std::string& key) {
            const auto text = [&](const char* name) { return user.at(name).get<std::string>(); };
            return Base64::Encode(
                MD5Tool::CalculateMD5Hash(Join({text("appId"), text("appVersion"), text("language"), text("platform"),
                                                time.dump(), text("sdkVersion"), text("userId"), key},
                                               "-")));
        };
        // Requests are checked with "SECRET" whatever the secret argument is. Passing "FORGED"
        // therefore spoils only the signature of the reply.
        if (user["header"] != digest(user["requestTimestamp"], "SECRET"))
            return {.status = 403};
        // Fields held by the server replace or extend what the client sent, so the reply can tell
        // the client of an email address, for example.
        user.update(held);
        return {
            .body =
                Json{{"responseTimestamp", 77}, {"header", digest(77, secret)}, {"status", status}, {"userdata", user}}
                    .dump()};
    };
}

class PolicyTest : public ServicesTest {
protected:
    // The server member is built before this body runs, so its address is known and set before a
    // test boots the app.
    PolicyTest() { Settings::Override(ServiceSettings::PolicyUrl, server.Url()); }

    // Looks the controller up each time, because StartClientAgain destroys the canvas and a kept
    // handle would refer to the old one.
    static Handle<GDPRDialogController> Dialogs()
    {
        return Scene::Find("GDPRCanvas", true)->GetComponent<GDPRDialogController>();
    }
    static DialogType Shown() { return Dialogs()->CurrentDialogType(); }
    // Searches only the dialog now shown, so names such as "Ok", "Left" and "Right" mean a
    // different button as the dialogs change.
    static ObjectRef Part(const char* name) { return Dialogs()->GetDialogObject(Shown())->Find(name); }
    static void Type(const char* text) { Part("Field")->GetComponent<InputField>()->SetText(text); }
    static void GoOffline() { Platform::OverrideReachability(NetworkReachability::NotReachable); }

    void Settle()
    {
        // Handling an answer may start another request, so one wait is not enough. Each round
        // waits until nothing is pending and then steps twice to let the answers be handled.
        for (int round = 0; round < 3; ++round) {
            WaitUntil([] { return Http::PendingCount() == 0; });
            Step(2);
        }
    }

    // Gives the dialog that is up once everything has been answered.
    DialogType Press(const char* button)
    {
        // Gives a dialog that was only just opened a step before its button is checked and
        // clicked.
        Step();
        EXPECT_TRUE(Part(button)->ActiveInHierarchy()) << button;
        Part(button)->GetComponent<Button>()->Click();
        Settle();
        return Shown();
    }

    DialogType Choose(const char* entry)
    {
        EXPECT_TRUE(Get<IGDPRClientService>().ShowPrivacyPolicySettings());
        return Press(entry);
    }

    // Passes through three dialogs: the settings entry, then "Right", then "Left". Only the dialog
    // after the last press is returned, so a detour on the way shows up in that value or in a
    // failed button check.
    DialogType DeleteData()
    {
        Choose("DeleteData");
        Press("Right");
        return Press("Left");
    }

    void StartClientAgain()
    {
        Dialogs()->Object()->Destroy();
        // The new service is constructed before the assignment releases the one from an earlier
        // restart.
        later = std::make_unique<ServiceDecorator>(std::make_shared<GDPRClientService>());
        later->Awake();
        later->Start();
        Settle();
    }

    TestServer server{PolicyServer()};
    std::unique_ptr<ServiceDecorator> later;
};

TEST_F(PolicyTest, StartUpWaitsForTheNoticeButNotForTheServer)
{
    server.SetHandler(TestServer::Silent());
    int completions = 0;
    CountEvent(CoreAppConsts::TvEvent::TVAPP_INIT_COMPLETE, completions);
    Boot();
    StepSeconds(5);
    EXPECT_FALSE(TvApp::Initialized());

    // Clicked directly, because Press would step and settle, which would hide that completion
    // comes one step after the click.
    Part("Accept")->GetComponent<Button>()->Click();
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Dialogs()->Object()->ActiveSelf());
    Boot();
    // The acceptance is already stored, so a second boot completes without asking and without a
    // further step.
    EXPECT_EQ(completions, 2);
}

TEST_F(PolicyTest, TheAcceptanceIsSentAtEachStartUntilItIsAcknowledged)
{
    server.SetHandler(PolicyServer("error"));
    BootPastTheGate();
    Settle();
    // The status is "ok" but the reply is signed with another secret, so it must not count as an
    // acknowledgement.
    server.SetHandler(PolicyServer("ok", Json::object(), "FORGED"));
    StartClientAgain();
    EXPECT_FALSE(Store().GetBool(Keys::TERMS_SYNCED, false));

    server.SetHandler(PolicyServer());
    StartClientAgain();
    StartClientAgain();
    EXPECT_EQ(Shown(), DialogType::None);
    // Four starts sent three requests: after the "error" and the forged reply the acceptance was
    // sent again, and after the good reply the last start sent nothing.
    EXPECT_THAT(Targets(server), ElementsAre("/v2/accept", "/v2/accept", "/v2/accept"));

    // Without the stored original locale the next start shows the notice again, in another
    // wording, and marks the terms as not synced.
    Store().Remove(Keys::ORIGINAL_LOCALE);
    StartClientAgain();
    EXPECT_THAT(Part("Body")->GetComponent<Label>()->Text(), testing::HasSubstr("Saltmarrow is now part"));
    // The default is the opposite of what is expected, so a missing value would fail the test;
    // only a stored false passes.
    EXPECT_FALSE(Store().GetBool(Keys::TERMS_SYNCED, true));
}

TEST_F(PolicyTest, WithoutACanvasTheGateOpensButNoAcceptanceIsReported)
{
    // The canvas specification names a behaviour that does not exist, so no dialog can be built.
    // That must cost one error but not block the app, and no acceptance may be sent that the
    // player never gave.
    WriteResource("Templates/DataPolicy/GDPRAssets/GDPRCanvas_Spec.json", R"({"NoSuchBehaviour": {}})");
    Boot();
    Settle();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(TvApp::Initialized());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PolicyTest, ConsentIsAskedInTheEEAAndCanBeChanged)
{
    Platform::OverrideLocale("de_AT");
    int changes = 0;
    CountEvent(GDPRClientServiceConsts::TvEvent::CONSENT_CHANGE, changes);
    Boot();
    ASSERT_EQ(Press("Accept"), DialogType::Consent);
    // Accepting the notice is not enough here: the gate stays closed until the consent question is
    // answered too.
    EXPECT_FALSE(TvApp::Initialized());
    Press("Agree");
    EXPECT_TRUE(TvApp::Initialized());

    // This first visit confirms without touching the switch, so it adds neither a change nor a
    // request. The two changes counted below are the first agreement and the later denial.
    Choose("ChangeConsent");
    Press("Ok");
    Choose("ChangeConsent");
    Press("Switch");
    Press("Ok");
    EXPECT_EQ(Get<IGDPRClientService>().GetConsentStatus(), ConsentStatus::DENY);
    EXPECT_EQ(changes, 2);
    ASSERT_THAT(Targets(server), ElementsAre("/v2/accept", "/v2/consent/accept", "/v2/consent/deny"));
    EXPECT_EQ(Bodies(server)[2]["locale"], "de_AT");
    EXPECT_EQ(Bodies(server)[2]["language"], "German");

    // The question returns only with a new version whose networks differ.
    WriteResource("DataPolicy/NetworkList.json", R"({"localNetworkList": ["Ambrelo"]})");
    StartClientAgain();
    // The networks differ now, but the list was stored under the current version, so the question
    // stays away until that version is altered too.
    EXPECT_EQ(Shown(), DialogType::None);
    Store().SetString(Keys::NETWORK_LIST_APP_VERSION, "older", true);
    StartClientAgain();
    EXPECT_EQ(Shown(), DialogType::Consent);
}

TEST_F(PolicyTest, ALateAcknowledgementDoesNotCoverANewerAnswer)
{
    BootPastTheGate();
    Settle();
    // Only paths that end in "/deny" fail, so the acceptance is acknowledged while the newer
    // denial is not.
    server.SetHandler([](const TestServer::Request& request) {
        return PolicyServer(request.path.ends_with("/deny") ? "error" : "ok")(request);
    });
    // Both answers are given before a step is taken, so the acknowledgement of the first arrives
    // when the second is already the current one.
    Dialogs()->OnConsentResultWithImmediateSync.Invoke(true, ConsentStatus::ACCEPT);
    Dialogs()->OnConsentResultWithImmediateSync.Invoke(true, ConsentStatus::DENY);
    Settle();
    // One request for the terms and one for each of the two answers.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_FALSE(Store().GetBool(Keys::CONSENT_SYNCED, true));
}

TEST_F(PolicyTest, MovingIntoTheEEAAsksOnResume)
{
    BootPastTheGate();
    engine->SetPaused(true);
    // The locale changes while the app is paused and no step follows, so it is the resume itself
    // that has to raise the question.
    Platform::OverrideLocale("fr_FR");
    engine->SetPaused(false);
    EXPECT_EQ(Shown(), DialogType::Consent);
}

TEST_F(PolicyTest, AQuestionReturnsAfterAConnectionErrorAsItWasFirstShown)
{
    Settings::Override(ServiceSettings::AdsPageUrl, "https://example.org");
    BootPastTheGate();
    Dialogs()->ShowDialog(DialogType::Consent, {{DialogOptions::CONSENT_STATUS, ConsentStatus::DENY}});
    Press("Switch");
    GoOffline();
    Dialogs()->HandleLegalAdsOpenRequest(DialogType::Consent);
    Step();
    ASSERT_EQ(Shown(), DialogType::Error);
    ASSERT_EQ(Press("Ok"), DialogType::Consent);
    // The question was opened with DENY and the switch was then pressed. After the error it is
    // rebuilt from its first options, so the press is lost and the switch is off again.
    EXPECT_FALSE(Part("Switch")->GetComponent<SwitchButton>()->IsChecked());
    // The settings refuse to open while a question is still waiting for its answer.
    EXPECT_FALSE(Get<IGDPRClientService>().ShowPrivacyPolicySettings());
}

// On a machine without a web browser, a link of the notice says where the page can be read, and the notice returns.
TEST_F(PolicyTest, ALinkThatNothingOpensSaysWhereToReadThePage)
{
    UseDesktopOpener("exit 3");
    Boot();
    ASSERT_EQ(Shown(), DialogType::Notice);

    Dialogs()->HandleTermsOfServiceOpenRequest(DialogType::Notice);
    // The opener's failure is reported some time after the request, hence the wait of up to 5
    // seconds.
    ASSERT_TRUE(WaitUntil([] { return Shown() == DialogType::Error; }, 5));
    const std::string said = Part("Body")->GetComponent<Label>()->Text();
    EXPECT_THAT(said, testing::StartsWith("No web browser could open the page. You can read it at /"));
    EXPECT_THAT(said, testing::EndsWith("terms-of-service.html"));
    // The error dialog remembers the dialog it was called from, and "Ok" leads back there.
    EXPECT_EQ(Press("Ok"), DialogType::Notice);
}

TEST_F(PolicyTest, ShowMyDataByMailedCode)
{
    BootPastTheGate();
    Choose("ShowData");
    // This is no valid address, so the dialog stays open and shows its problem text instead of
    // moving on.
    Type("anne");
    EXPECT_EQ(Press("Right"), DialogType::ShowMyData);
    EXPECT_TRUE(Part("Problem")->ActiveSelf());
    EXPECT_EQ(Press("Left"), DialogType::ShowMyData); // the server knows no address either
    EXPECT_TRUE(Part("Problem")->ActiveSelf());

    Type("anne@example.org");
    ASSERT_EQ(Press("Right"), DialogType::Confirmation);
    Type("1111");
    server.SetHandler(PolicyServer("error"));
    ASSERT_EQ(Press("Right"), DialogType::Error);
    Press("Ok");

    // Now the server holds an unverified address, so asking for a code with "Left" works without
    // typing one, where it failed earlier in this test.
    server.SetHandler(PolicyServer("ok", {{"email", "anne@example.org"}, {"emailIsVerified", false}}));
    Choose("ShowData");
    ASSERT_EQ(Press("Left"), DialogType::Confirmation);
    Type("2222");
    EXPECT_EQ(Press("Right"), DialogType::Success);
    EXPECT_EQ(Targets(server).back(), "/v2/personal-data/verify-email");
    // In this round the player typed only the code, so the address in the request was filled in by
    // the client.
    EXPECT_EQ(Bodies(server).back()["email"], "anne@example.org");
    EXPECT_EQ(Bodies(server).back()["emailVerificationCode"], "2222");
    Press("Ok");
    EXPECT_FALSE(Dialogs()->Object()->ActiveSelf());
}

TEST_F(PolicyTest, TheDeviceIsWipedOnlyOnceTheServerHasAgreed)
{
    BootPastTheGate();
    server.SetHandler(PolicyServer("error"));
    ASSERT_EQ(DeleteData(), DialogType::Error);
    // The server did not agree, so the data on the device must still be there.
    EXPECT_EQ(deviceDeletions, 0);
    Press("Ok");

    // "queued" counts as agreement just as "ok" does: the deletion on the device goes ahead.
    server.SetHandler(PolicyServer("queued"));
    EXPECT_EQ(DeleteData(), DialogType::DeletedData);
    EXPECT_EQ(deviceDeletions, 1);
    EXPECT_FALSE(Store().GetBool(Keys::TERMS_STATUS, true));
    // No button is pressed here. The app quits by itself 10 seconds after the deletion: not yet at
    // 9, but at 10.
    StepSeconds(9);
    EXPECT_FALSE(Application::IsQuitRequested());
    StepSeconds(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(PolicyTest, WithoutAServerNoMailIsPromisedAndDeletionWorksOffline)
{
    // Both conditions hold at once, no policy server and no network, so the test shows that the
    // message about the missing server takes precedence.
    Settings::Override(ServiceSettings::PolicyUrl, "");
    GoOffline();
    BootPastTheGate();
    // The player is told that there is nowhere to send it, not to check a connection that is not at fault.
    const auto saysNoServer = [] {
        const std::string said = Part("Body")->GetComponent<Label>()->Text();
        return said.find("no server") != std::string::npos && said.find("connection") == std::string::npos;
    };
    Choose("ShowData");
    Type("anne@example.org");
    ASSERT_EQ(Press("Right"), DialogType::Error);
    EXPECT_TRUE(saysNoServer());
    Press("Ok");
    Choose("ShowData");
    ASSERT_EQ(Press("Left"), DialogType::Error); // a code asked for without an address
    EXPECT_TRUE(saysNoServer());
    Press("Ok");
    // Neither attempt may leave a request waiting for a server that is not there.
    EXPECT_EQ(Http::PendingCount(), 0);

    // With no server to ask, the deletion on the device goes ahead at once, unlike the case where
    // a server answers with an error.
    ASSERT_EQ(DeleteData(), DialogType::DeletedData);
    EXPECT_EQ(deviceDeletions, 1);
    // "Ok" quits immediately, without the delay that applies when the dialog is left alone.
    Press("Ok");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(PolicyTest, TheFunnelFollowsThePlayer)
{
    // A server of its own keeps the analytics events apart from the policy requests.
    TestServer collector(TestServer::Always({.body = "ok"}));
    Settings::Override(ServiceSettings::AnalyticsUrl, collector.Url() + "/");
    BootPastTheGate();
    Choose("Close");
    // Events are sent in the background, so reading the collector before the queue is empty could
    // miss the last steps.
    ASSERT_TRUE(WaitUntil([] { return !analytics::VA::HasPendingEvents(); }));
    std::vector<std::string> steps;
    for (const Json& event : Bodies(collector)) {
        // Other events reach the collector too. Only those of the funnel are kept, in order of
        // arrival, as "type step".
        if (event["d"].value("ev", "") == "gdpr_funnel")
            steps.push_back(event["p"].value("type", "") + " " + event["p"].value("step", ""));
    }
    EXPECT_THAT(steps, ElementsAre("tos_notice visible", "tos_notice accept", "privacy_settings visible",
                                   "privacy_settings close"));
}

} // namespace

} // namespace saltmarrow::tolvane
