/*
 * Drives an analytics client against a local collector and compares what arrives with what was
 * tracked. Time is moved by hand, so session limits can be met to the second, and a restart is
 * played by announcing a quit and building a new client over the same data folder. The tests cover
 * order and retries, the exact wire text, sessions, stored files and failed writes. The last two
 * boot the whole service instead of the bare client.
 */
#include "engine/base/Files.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "framework/app/context/Context.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/analytics/client/VA.h"
#include "framework/services/analytics/client/VAnalytics.h"
#include "tests/framework/support/ServicesTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <thread>

namespace saltmarrow::tolvane {

namespace {

using namespace analytics;
using testing::ElementsAre;
using testing::ElementsAreArray;

class AnalyticsTest : public ServicesTest {
protected:
    // The closing slash is part of the address, so a path added with its own slash gives the
    // "//id-mapping" looked for further down.
    AnalyticsTest() { Settings::Override(ServiceSettings::AnalyticsUrl, collector.Url() + "/"); }

    void StartClient(BufferType bufferType = BufferType::ASYNC)
    {
        config = std::make_shared<VAConfig>();
        config->ApplicationId = "app";
        config->UserUniqueId = "user";
        config->ApplicationVersion = "1.2";
        config->bufferType = bufferType;
        // The new client is built before the old one is destroyed, so for a moment both exist.
        // Tests that play a restart announce the quit first, which makes the old one write its
        // events.
        client = std::make_unique<VAnalytics>(config);
    }

    void Drain()
    {
        // ASSERT leaves only this helper, not the test that called it, so the test goes on after a
        // failure here.
        ASSERT_TRUE(WaitUntil([this] { return !client->HasPendingEvents(); }));
    }

    // Each as its name or type letter, and its session.
    std::vector<std::string> Received() const
    {
        std::vector<std::string> events;
        // An event with a name shows it, others their letter: "i@1" is the install in session 1,
        // "a@1" the event "a".
        for (const Json& event : Bodies(collector))
            events.push_back(event["d"].value("ev", event["e"].get<std::string>()) + "@" +
                             event["s"]["i"].get<std::string>());
        return events;
    }

    // Declared before the client and so destroyed after it: the server outlives whatever the
    // client still sends.
    TestServer collector{TestServer::Always({.body = "ok"})};
    std::shared_ptr<VAConfig> config;
    std::unique_ptr<VAnalytics> client;
};

class AnalyticsBufferTest : public AnalyticsTest, public testing::WithParamInterface<BufferType> {};

INSTANTIATE_TEST_SUITE_P(Both, AnalyticsBufferTest, testing::Values(BufferType::ASYNC, BufferType::SYNC),
                         [](const auto& info) { return info.param == BufferType::ASYNC ? "Async" : "Sync"; });

TEST_P(AnalyticsBufferTest, EventsKeptWhileTheCollectorIsDownArriveInOrderAfterARestart)
{
    Settings::Override(ServiceSettings::AnalyticsUrl, TestServer::DeadUrl() + "/");
    StartClient(GetParam());
    for (const char* name : {"a", "b", "c"})
        client->TrackEvent(name, {});
    Step(3);
    Scene::NotifyQuit();

    // Longer than the pause that ends a session, so the second login carries session 2. The
    // install is not sent again.
    WallClock::Advance(1000);
    Settings::Override(ServiceSettings::AnalyticsUrl, collector.Url() + "/");
    StartClient(GetParam());
    Drain();
    EXPECT_THAT(Received(), ElementsAre("i@1", "l@1", "a@1", "b@1", "c@1", "l@2"));
}

TEST_P(AnalyticsBufferTest, ABurstArrivesOnceEach)
{
    StartClient(GetParam());
    std::vector<std::string> expected{"i@1", "l@1"};
    for (int i = 0; i < 60; ++i) {
        client->TrackEvent(std::to_string(i), {});
        expected.push_back(std::to_string(i) + "@1");
        // Zero, one or two steps between events, so that tracking falls at different points of the
        // sending.
        Step(i % 3);
    }
    Drain();
    EXPECT_THAT(Received(), ElementsAreArray(expected));
}

TEST_F(AnalyticsTest, OnlyTheExactReplyAcceptsAnEvent)
{
    StartClient();
    Drain();
    // One line break too many and the reply is no acceptance: the event has to stay queued.
    collector.SetHandler(TestServer::Always({.body = "ok\n"}));
    client->TrackEvent("refused", {});
    ASSERT_TRUE(WaitUntil([this] { return config->isSDKOnline == "0"; }));

    collector.SetHandler(TestServer::Always({.body = "ok"}));
    client->TrackEvent("next", {});
    Drain();
    const std::vector<Json> events = Bodies(collector);
    // After install and login, the third request is the first try, sent while the client still
    // counted as online.
    EXPECT_EQ(events[2]["p"]["o"], "1");
    // The last but one is the second try of the same event, just ahead of "next". Its flag is now
    // "0", so it was not simply sent again as first written.
    EXPECT_EQ(events.rbegin()[1]["d"]["ev"], "refused");
    EXPECT_EQ(events.rbegin()[1]["p"]["o"], "0");
}

TEST_F(AnalyticsTest, WireFormat)
{
    StartClient();
    config->AddToPayload("gold", [] { return "5"; });
    // The event's own "level" wins over this one, so "hidden" must not show up in the body.
    config->AddToPayload("level", [] { return "hidden"; });
    WallClock::Advance(7);
    client->TrackEvent("merge", {{"level", "camp"}});
    // "t" is a key the client fills itself, as the last expected body shows. The event is refused
    // outright, which leaves three requests in all.
    EXPECT_ANY_THROW(client->TrackEvent("reserved", {{"t", "1"}}));
    Drain();

    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].body, R"({"t":1750000000,"u":"user","a":"app","e":"l","s":{"i":"1","st":"0"},)"
                                R"("d":{"app_version":"1.2","sdk_version":"2.0.1"},"p":null})");
    // The 7 seconds show up twice: added to the event's time, and as the time since the session
    // began.
    EXPECT_EQ(requests[2].body, R"({"t":1750000007,"u":"user","a":"app","e":"c","s":{"i":"1","st":"7"},)"
                                R"("d":{"ev":"merge","app_version":"1.2"},)"
                                R"("p":{"level":"camp","gold":"5","o":"1","t":"1750000007"}})");
}

TEST(EventTypeTest, EachTypeHasItsLetterAndANumberOutsideThemIsRefused)
{
    const std::pair<EventType, const char*> letters[] = {{EventType::INSTALL, "i"},
                                                         {EventType::LOGIN, "l"},
                                                         {EventType::EVENT, "c"},
                                                         {EventType::REVENUE, "r"},
                                                         {EventType::SERVER_REVENUE, "s"}};
    for (const auto& [type, letter] : letters)
        EXPECT_EQ(EventFactory::getEventTypeName(type), letter);
    // The first number after the five types and the one before them.
    for (const int unknown : {5, -1}) {
        try {
            EventFactory::getEventTypeName(static_cast<EventType>(unknown));
            // Records the failure without throwing, so the handler below does not catch it.
            ADD_FAILURE() << "the unknown type " << unknown << " was given a letter";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "Event type not implemented.");
        }
    }
}

TEST_F(AnalyticsTest, OnlyALongPauseStartsANewSession)
{
    StartClient();
    // The limit itself counts as long: after 299 seconds "back" is still in session 1, while after
    // 300 a new login opens session 2. What is tracked during the pause belongs to the old
    // session.
    for (const int away : {299, 300}) {
        engine->SetPaused(true);
        client->TrackEvent("paused", {});
        WallClock::Advance(away);
        engine->SetPaused(false);
        client->TrackEvent("back", {});
    }
    Drain();
    EXPECT_THAT(Received(), ElementsAre("i@1", "l@1", "paused@1", "back@1", "paused@1", "l@2", "back@2"));
}

TEST_F(AnalyticsTest, DestroyingTheDataLeavesNoFileAndSilencesTheClient)
{
    // A server that never answers keeps the events undelivered, so there is something left to
    // destroy.
    collector.SetHandler(TestServer::Silent());
    StartClient();
    Step(5);
    engine->SetPaused(true);
    client->DestroyAnalyticsData();
    // A second call must do no harm.
    client->DestroyAnalyticsData();
    client->TrackEvent("late", {});
    // Pausing and quitting are moments to save, so a client that had not been silenced could put
    // its file back here.
    engine->Quit();
    EXPECT_TRUE(std::filesystem::is_empty(Files::DataFolder()));
}

TEST_F(AnalyticsTest, AStoreIsKeptOnlyWithItsSignature)
{
    // Each line makes a new object, so the value read has been through the file.
    DictionaryFile("store").SetLong("answer", 42, true);
    EXPECT_EQ(DictionaryFile("store").GetLong("answer", 0), 42);
    // Another salt, another key or damaged text all end alike: the store reads as empty, without
    // an error for the caller.
    EXPECT_FALSE(DictionaryFile("store", "", "another salt").HasKey("answer"));
    Settings::Override(ServiceSettings::AnalyticsCipherKey, "00112233445566778899aabbccddeeff");
    EXPECT_FALSE(DictionaryFile("store").HasKey("answer"));
    Files::WriteAtomically(Files::InDataFolder("store"), "not base64!\n");
    EXPECT_FALSE(DictionaryFile("store").HasKey("answer"));
}

TEST_F(AnalyticsTest, AWriteThatFailsLeavesTheFilesAsTheyWere)
{
    DictionaryFile("store").SetLong("answer", 42, true);
    // A directory under the temporary name blocks the writing of the signature. Had the data been
    // replaced all the same, it would no longer match the old signature and 42 would be lost as
    // well.
    std::filesystem::create_directory(Files::InDataFolder("store.signature.tmp"));
    DictionaryFile("store").SetLong("answer", 43, true);
    EXPECT_EQ(DictionaryFile("store").GetLong("answer", 0), 42);

    Settings::Override(ServiceSettings::AnalyticsUrl, TestServer::DeadUrl() + "/");
    StartClient();
    client->TrackEvent("kept", {});
    Scene::NotifyQuit();
    // The same block for the event buffer: what the first client saved must outlast the second
    // one's failed save.
    std::filesystem::create_directory(Files::InDataFolder(std::string(VAnalytics::BUFFER_FILE) + ".tmp"));
    StartClient();
    client->TrackEvent("unwritten", {});
    Scene::NotifyQuit();

    std::filesystem::remove(Files::InDataFolder(std::string(VAnalytics::BUFFER_FILE) + ".tmp"));
    Settings::Override(ServiceSettings::AnalyticsUrl, collector.Url() + "/");
    StartClient();
    Drain();
    // The second start's login was never written either; the last is the third start's.
    EXPECT_THAT(Received(), ElementsAre("i@1", "l@1", "kept@1", "l@1"));
}

TEST_F(AnalyticsTest, WithoutACollectorEventsAreDroppedAndTheWorkerSleeps)
{
    Settings::Override(ServiceSettings::AnalyticsUrl, "");
    StartClient();
    client->TrackEvent("dropped", {});
    Drain();
    EXPECT_TRUE(WaitUntil([] { return Files::Read(Files::InDataFolder(VAnalytics::BUFFER_FILE)) == ""; }));

    // clock() counts processor time, not time passed. A worker spinning through the 300
    // milliseconds would use about that much; the limit is 50.
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 20);
}

TEST_F(AnalyticsTest, TheAttributionIdIsSentOnce)
{
    Boot();
    Get<IAnalyticsService>().PublishEvent(AttributionIdEvent("first"));
    Get<IAnalyticsService>().PublishEvent(AttributionIdEvent("second"));
    // Waits for plain requests as well as queued events, since the id is sent to a target of its
    // own.
    ASSERT_TRUE(WaitUntil([] { return !VA::HasPendingEvents() && Http::PendingCount() == 0; }));

    std::vector<Json> ids;
    for (const TestServer::Request& request : collector.Requests()) {
        if (request.target == "//id-mapping")
            ids.push_back(Json::parse(request.body)["p"]["adid"]);
    }
    EXPECT_THAT(ids, ElementsAre("first"));
}

TEST_F(AnalyticsTest, AnAdapterThatIsNotReadyStopsTheService)
{
    // Removed before Boot, so the adapter lacks its token when the service starts. The client
    // still sends its install and login, but the service passes on no event.
    Context::GetInstance().RemoveData(AnalyticsContext::NAME, AnalyticsContext::AttributionAppToken);
    Boot();
    Get<IAnalyticsService>().TrackEvent("refused", {});
    ASSERT_TRUE(WaitUntil([] { return !VA::HasPendingEvents(); }));
    EXPECT_THAT(Received(), ElementsAre("i@1", "l@1"));
}

} // namespace

} // namespace saltmarrow::tolvane
