/*
 * Checks the framework's shared services: contexts, the service locator, errors, events, logging,
 * compressed text, scene listeners and connection checks. Several of these are reached through a
 * single shared instance or static calls, so the tests use names of their own or undo their
 * changes. Small numbered services provide the dependencies, and stepped engine time stands in for
 * waiting.
 */
#include "engine/resources/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/errors/TvErrorRepository.h"
#include "framework/app/events/EventDispatcher.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/registry/AbstractService.h"
#include "framework/app/util/Base64.h"
#include "framework/app/util/NetUtils.h"
#include "framework/app/util/StringUtils.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace saltmarrow::tolvane {
namespace {

using CoreTest = EngineTest;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Every instantiation has its own kType under the same name, so services are told apart by the
// address of their type, not by its text.
template <int Number>
struct Numbered : AbstractService {
    static constexpr TypeInfo kType{"Test.Numbered"};
    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

// It takes over the kType of Numbered<0>, and so is registered as that type.
struct Dependent final : Numbered<0> {
    // Declares the dependency at construction, while the pointer is still null; loading fills it
    // in before the service can be used.
    Dependent() { Requires(needed); }
    Numbered<1>* needed = nullptr;
};

template <class Service>
ServiceEntry EntryOf()
{
    return {&Service::kType, std::make_shared<Service>()};
}

TEST_F(CoreTest, TheFirstWriterOfAContextKeyWinsAndUnbegunContextsTakeNothing)
{
    // The last argument allows overwriting: without it the second value is dropped, and with it
    // even a number may replace the text.
    ContextBuilder::Create().BeginContext("a").PutData("k", "first", false).PutData("k", "second", false);
    Context& contexts = Context::GetInstance();
    EXPECT_EQ(contexts.GetData("a", "k").ToText(), "first");
    contexts.PutData("a", "k", 3, true);
    EXPECT_EQ(contexts.GetData("a", "k").Or(0), 3);
    contexts.PutData("never begun", "k", 1, true);
    EXPECT_FALSE(contexts.HasContext("never begun"));
}

TEST_F(CoreTest, AMissingDependencyEndsTheLoadAtThatService)
{
    ServiceLocator& locator = ServiceLocator::Instance();
    const auto load = [&] {
        // The order matters: the dependent comes before what it needs. The service ahead of it
        // stays started, and the one after it is never reached.
        locator.LoadServices({EntryOf<Numbered<2>>(), EntryOf<Dependent>(), EntryOf<Numbered<1>>()});
    };
    EXPECT_THAT(load, ThrowsMessage<TvException>(StartsWith("[60400004] Service has dependency to \"Test.Numbered\"")));
    EXPECT_TRUE(locator.IsServiceStarted(&Numbered<2>::kType));
    EXPECT_FALSE(locator.HasService<Numbered<1>>());

    const ServiceEntry first = EntryOf<Numbered<1>>();
    // The duplicate is passed over without failing the load, and the dependent is given the first
    // instance.
    EXPECT_TRUE(locator.LoadServices({first, EntryOf<Numbered<1>>(), EntryOf<Dependent>()}));
    EXPECT_EQ(locator.GetService<Dependent>().needed, first.service.get());
}

TEST_F(CoreTest, APendingCallbackMayLoadAndAskForMoreServices)
{
    ServiceLocator& locator = ServiceLocator::Instance();
    std::string calls;
    // No such service exists yet, so the callback waits for the load. It then loads another
    // service from within that load and fails, and neither may cost the second waiting callback
    // its turn.
    locator.GetServiceAsync<Numbered<3>>([&](IService&) {
        calls += "3";
        locator.GetServiceAsync<Numbered<4>>([&](IService&) { calls += "4"; });
        locator.LoadServices({EntryOf<Numbered<4>>()});
        Fail("Overboard");
    });
    locator.GetServiceAsync<Numbered<3>>([&](IService&) { calls += "!"; });
    locator.LoadServices({EntryOf<Numbered<3>>()});
    locator.LoadServices({});
    EXPECT_EQ(calls, "34!");
}

TEST_F(CoreTest, ErrorMessagesKeepForeignBracesAndCodesAreRegisteredOnce)
{
    const auto root = std::make_exception_ptr(std::runtime_error(R"({"a":{1}} {0})"));
    // Only {0} has an argument; {1} has none and stays as written, along with the other braces.
    EXPECT_STREQ(TvExceptionHelper::CreateException(7, root, {"x"}).what(), R"([7] {"a":{1}} x)");
    EXPECT_EQ(TvExceptionHelper::CreateErrorMessage(7, "", {"a", "b"}), "[7]  [message_not_defined] [args:a, b]");
    EXPECT_EQ(TvExceptionHelper::CreateErrorMessage(60400008, static_cast<const TypeInfo*>(nullptr)),
              "[60400008] Cannot validate response received. [source:undefined_source]");
    EXPECT_THAT([] { TvErrorRepository::RegisterError(60400003, "Mine"); },
                ThrowsMessage<TvException>(HasSubstr("already registered")));
}

TEST_F(CoreTest, ListenersRunNewestFirstAndMayEditTheBus)
{
    std::string calls;
    const auto note = [&](const char* name) -> EventDispatchAction {
        return [&calls, name](const std::string&, EventPayload*) { calls += name; };
    };
    const EventDispatchAction twice = note("t");
    // The last argument marks a listener that is dropped after one call. The same action may be
    // added more than once.
    EventDispatcher::AddEventListener("bell", twice, false);
    const std::string doomed = EventDispatcher::AddEventListener("bell", note("doomed"), false);
    EventDispatcher::AddEventListener("bell", twice, true);
    const auto edit = [&](const std::string&, EventPayload*) {
        calls += "e";
        EventDispatcher::RemoveEventListener("bell", doomed);
        EventDispatcher::AddEventListener("bell", note("n"), false);
    };
    EventDispatcher::AddEventListener("bell", edit, true);

    // The first round runs the edit, then both t, skipping the removed listener; n was added too
    // late for it. From then on n and the lasting t remain, newest first.
    for (const char* expected : {"ett", "nt", "nt"}) {
        EventDispatcher::DispatchEvent("bell");
        EXPECT_EQ(std::exchange(calls, ""), expected);
    }
}

TEST_F(CoreTest, LogRulesReachLaterCategoriesAndABadRuleIsNotKept)
{
    const auto plugin = std::make_shared<TestPlugin>();
    TvLogger::GetPluginContainer().AddPlugin(plugin);
    // The logger lasts as long as the process, so the plugin and the setting go again with this case.
    struct Restore {
        TestPlugin& plugin;
        // Read when restore is built, so that has to happen before the setting is changed below.
        bool timestamp = TvLogger::GetInstance().configuration.timestamp;
        ~Restore()
        {
            TvLogger::GetPluginContainer().RemovePlugin(plugin);
            TvLogger::GetInstance().configuration.timestamp = timestamp;
        }
    } restore{*plugin};
    TvLogger::GetInstance().configuration.timestamp = false;
    // The star covers both Deck and Deckhand, whose writers are fetched only later.
    TvLogger::SetFilterRule("Deck*.info|debug=0");
    EXPECT_ANY_THROW(TvLogger::SetFilterRule("Deckhand.=true"));
    EXPECT_ANY_THROW(TvLogger::SetFilterRule("nonsense"));

    TvLogger::GetLogWriter("Deckhand").Info("silenced");
    TvLogger::GetLogWriter("Deck").Verbose("off by default");
    EXPECT_FALSE(plugin->Pop());
    // A Custom entry passes the rule against info and debug, although its text is labelled Debug.
    TvLogger::GetLogWriter("Deck").Log(LogLevel::Custom, "ahoy", "#ff0000");
    EXPECT_EQ(plugin->Pop().value().BuildMessage(), "<color=#ff0000>[Tv] [Debug] [Deck] ahoy</color>");
}

TEST_F(CoreTest, CompressedTextRoundTripsAndALyingLengthIsRefused)
{
    for (const std::string& text : {std::string(), std::string("Grüße"), std::string(100'000, 'x')})
        EXPECT_EQ(StringUtils::DecompressGZIP(StringUtils::CompressGZIP(text)), text);

    // The packed text starts with its length, lowest byte first: 3 in byte 0 cuts the six letters
    // to three. A large byte 3 claims a huge length or sets the top bit, and both must be refused.
    const auto withLengthByte = [](int position, char value) {
        std::string packed = Base64::Decode(StringUtils::CompressGZIP("parrot"));
        packed[position] = value;
        return StringUtils::DecompressGZIP(Base64::Encode(packed));
    };
    EXPECT_EQ(withLengthByte(0, 3), "par");
    EXPECT_ANY_THROW(withLengthByte(3, '\x7f'));
    EXPECT_ANY_THROW(withLengthByte(3, '\xff'));
}

TEST_F(CoreTest, TheSceneHostRelaysFramesAndPausesAndIsRemadeWhenDestroyed)
{
    int ticks = 0;
    std::vector<bool> pauses;
    const Action tick = [&] { ++ticks; };
    SceneAttachment::AddUpdateListener(tick);
    SceneAttachment::AddUpdateListener(tick);
    SceneAttachment::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
    Step(2);
    engine->SetPaused(true);
    engine->SetPaused(false);
    // The listener was added twice but runs once a frame.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(pauses, (std::vector{true, false}));

    Scene::Find(SceneAttachment::OBJECT_NAME)->Destroy();
    // The listeners went with the host, so there is nothing to remove, yet asking makes a new
    // host.
    EXPECT_FALSE(SceneAttachment::RemoveUpdateListener(tick));
    EXPECT_TRUE(Scene::Find(SceneAttachment::OBJECT_NAME));
}

TEST_F(CoreTest, AnUnansweredConnectionCheckEndsAfterTenSeconds)
{
    Settings::Override("PingAddress", "nowhere");
    std::vector<bool> answers;
    CoroutineContollerImpl controller;
    NetUtils::CheckConnection(controller, [&](bool connected) { answers.push_back(connected); });
    // Stops just short of the limit; the next second passes it, and the single answer is false.
    StepSeconds(9.9f);
    EXPECT_TRUE(answers.empty());
    StepSeconds(1);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_TRUE(NetUtils::Initialized);
}

int OpenSockets()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may close between listing and reading, as the one used for the listing
        // itself will. The error code keeps that from throwing, and the empty path counts as no
        // socket.
        std::error_code error;
        count += std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:");
    }
    return count;
}

TEST_F(CoreTest, AsShippedTheConnectionCheckSendsNothing)
{
    EXPECT_EQ(Settings::Get("PingAddress"), "");
    // The process may hold sockets already, so the count is compared with this one and not with
    // zero.
    const int before = OpenSockets();
    std::vector<bool> answers;
    CoroutineContollerImpl controller;
    NetUtils::CheckConnection(controller, [&](bool connected) { answers.push_back(connected); });
    StepSeconds(1);
    EXPECT_EQ(OpenSockets(), before);
    StepSeconds(10);
    EXPECT_EQ(answers, std::vector{false});
}

} // namespace
} // namespace saltmarrow::tolvane
