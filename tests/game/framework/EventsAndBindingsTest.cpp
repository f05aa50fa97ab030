/*
 * Tests the plumbing beneath the game's screens: the event bus, the tree of bound data, the
 * components that show bound values, the pause and quit notices and some utilities. Events and
 * bindings both push to their listeners as soon as something is dispatched or written, so most
 * checks follow directly without a step. The order and number of calls are part of what is tested,
 * which is why the helpers append every call to a string or list.
 */
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/framework/core/Utils.h"
#include "game/framework/core/UtilsFiles.h"
#include "game/framework/databinding/BindingComponents.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/bindings/DataBindingInitializerSystem.h"
#include "tests/game/framework/FrameworkTest.h"

namespace saltmarrow {

namespace {

using Bus = EventDispatcherService<int>;

// All listeners of a test append to one string, so it shows the order across them as well as the
// count.
struct Listener : IEventListener<int> {
    Listener(char name, std::string& heard) : name(name), heard(heard) {}

    void Receive(const std::string&, const int&) override
    {
        heard += name;
        // The action is taken out before it runs, so it happens once even if it causes another
        // event to arrive.
        if (const Action action = std::exchange(once, nullptr))
            action();
    }

    char name;
    std::string& heard;
    Action once;
};

TEST(EventBus, WalksTheLiveList)
{
    std::string heard;
    Listener a('a', heard), b('b', heard), c('c', heard), late('l', heard);
    Bus::Subscribe(&a, "x");
    Bus::Subscribe(&b, "x");
    Bus::Subscribe(&c, "");
    // Leaving during its own call moves b into a's place, and the walk passes b over. The empty
    // name hears every event, so c comes next, and its two subscriptions of late are reached in
    // the same walk: a, c, l, l.
    a.once = [&] { Bus::Unsubscribe(&a); };
    c.once = [&] {
        Bus::Subscribe(&late, "x");
        Bus::Subscribe(&late, "x");
    };
    {
        // This listener is destroyed before the dispatch and never calls Unsubscribe itself, so it
        // must leave the bus on destruction.
        Listener gone('g', heard);
        Bus::Subscribe(&gone, "x");
    }

    Bus::Dispatch("x", 0);
    EXPECT_EQ(std::exchange(heard, ""), "acll");
    // One call removes both entries of late. Then "x" reaches b and c, and "other" reaches c
    // alone, giving "bcc".
    Bus::Unsubscribe(&late);
    Bus::Dispatch("x", 0);
    Bus::Dispatch("other", 0);
    EXPECT_EQ(heard, "bcc");

    Listener added('n', heard);
    Bus::Subscribe(&added, "other");
    Bus::Dispatch("other", 0);
    EXPECT_EQ(heard, "bcccn") << "a subscription after a dispatch of the same event";
}

struct Recorder : BindingComponent<std::string> {
    void OnValueChanged(const std::string&, const std::string& value) override { values.push_back(value); }
    Texts values;
};

TEST(DataBinding, ABranchKeepsItsTypeAndTellsEveryWrite)
{
    DataBindingService tree;
    Recorder recorder;
    // Binding reports the current value at once, here the empty default. The second binding of the
    // same recorder adds neither a report nor a double entry.
    tree.Bind<std::string>("game.ui.name", &recorder).Bind<std::string>("game.ui.name", &recorder);
    // Writing an equal value is still reported. The bool does not match the branch's string type,
    // so it is dropped without a report.
    tree.AddData("game.ui.name", "Ada").AddData("game.ui.name", "Ada").AddData("game.ui.name", true);
    EXPECT_THAT(recorder.values, ElementsAre("", "Ada", "Ada"));
    EXPECT_FALSE(tree.GetData<bool>("game.ui.name"));
    EXPECT_TRUE(tree.ContainsNode("game.ui"));
    EXPECT_THROW(tree.AddData("", 1), std::invalid_argument);

    // An inner node can take a value of its own and still keep its children and their listeners.
    tree.AddData("game.ui", 7, true).AddData("game.ui.name", "Bo");
    EXPECT_EQ(tree.GetData<int>("game.ui")->value(), 7);
    EXPECT_EQ(recorder.values.back(), "Bo");
}

TEST_F(FrameworkTest, BoundValuesReachTheScreen)
{
    // Sets up the game's branches, so the view finds its paths when it binds.
    DataBindingInitializerSystem().Initialize();
    AddAsset("bound", R"({"rect": {"size": 100},
        "StateBindingComponent": {"path": "game.ui.hud.state", "states": [
            {"id": "level", "enable": ["Level"], "disable": ["Once"]}, {"id": "camp", "enable": ["Camp"]}]},
        "children": [{"name": "Level"}, {"name": "Camp"}, {"name": "Once"},
            {"name": "Gold", "Label": {}, "RichTextBindingComponent": {"path": "game.ui.economy.sc"}},
            {"name": "New", "ViewObjectToggleBindingComponent": {"path": "game.ui.crew.new"}},
            {"name": "Face", "Image": {}, "ImageBindingComponent": {"path": "game.ui.dialog.character", "setNativeSize": true, "multiplyNativeSize": 2}}]})");
    // Written before the view exists, so the label must pick the value up when it is created.
    Bindings().AddData(BindingKeys::kEconomySC, "12");
    const ObjectRef view = Template("Fixture/bound").Instantiate(Gui().Canvas());
    Step();
    const auto shown = [&] {
        Texts names;
        for (const char* name : {"Level", "Camp", "Once", "New"})
            if (view->Find(name)->ActiveSelf())
                names.push_back(name);
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("Level"));
    EXPECT_EQ(view->Find("Gold")->GetComponent<Label>()->Text(), "12");
    EXPECT_FALSE(view->Find("Face")->GetComponent<Image>()->Enabled());

    Bindings()
        .AddData(BindingKeys::kHudState, "camp")
        .AddData(BindingKeys::kCrewNew, true)
        .AddData(BindingKeys::kDialogCharacter, "icon_coin");
    // Once stays hidden: the level state switched it off and the camp state does not switch it on.
    EXPECT_THAT(shown(), ElementsAre("Camp", "New"));
    EXPECT_TRUE(view->Find("Face")->GetComponent<Image>()->Enabled());
    EXPECT_EQ(view->Find("Face")->Rect().Size(), Sprite::Get("icon_coin").Size() * 2.0f);

    view->Destroy();
    Step();
    // The destroyed label must have left the tree, or this write would reach an object that is
    // gone.
    EXPECT_NO_THROW(Bindings().AddData(BindingKeys::kEconomySC, "13"));
}

TEST_F(FrameworkTest, QuittingPausesOnceAndAFailingListenerStopsNoOther)
{
    Texts calls;
    SceneAttachment::ListenPause([](bool) { Fail("broken"); });
    SceneAttachment::ListenPause([&](bool paused) { calls.push_back(paused ? "pause" : "resume"); });
    SceneAttachment::ListenQuit([&] { calls.push_back("quit"); });
    Scene::NotifyPause(true); // before the host has booted
    Step(2);

    // The game is already paused, so quitting adds no second pause, while each quit notice is
    // passed on. The failing listener therefore ran once and leaves one error.
    Scene::NotifyQuit();
    Scene::NotifyQuit();
    EXPECT_THAT(calls, ElementsAre("pause", "quit", "quit"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(FrameworkTest, UtilsCountPlaceAndClear)
{
    EXPECT_EQ(Utils::GenerateUniqueId(Get<DatabaseService>()), 0);
    EXPECT_EQ(Utils::GenerateUniqueId(Get<DatabaseService>()), 1);
    EXPECT_THAT(Get<DatabaseService>().PersistedKeys(), ElementsAre("global_unique_id"));

    // The numbers fit a screen of 1920 by 1080. From the right, 1920 - 10 - 100 = 1810, and from
    // the top, 1080 - 20 - 50 = 1010. Centred, 960 + 10 - 50 = 920 and 540 + 20 - 25 = 535.
    EXPECT_EQ(Utils::GetScreenPos({10, 20, 100, 50}, UIAnchor::RIGHT_TOP), Vec2(1810, 1010));
    EXPECT_EQ(Utils::GetScreenPos({10, 20, 100, 50}, UIAnchor::CENTER), Vec2(920, 535));

    Texture fog(128, 128, Color());
    // The negative row counts back from the texture's height, 128 - 30 = 98. The hole has radius
    // 10 and a soft edge: clear at its centre, partly clear 6 pixels out and untouched 13 pixels
    // out.
    Utils::ClearTexture(fog, Color(), 50, -30, 10);
    EXPECT_EQ(fog.GetPixel(50, 98).a, 0);
    EXPECT_NEAR(fog.GetPixel(56, 98).a, 0.25, 0.01);
    EXPECT_EQ(fog.GetPixel(63, 98).a, 1);

    const std::string file = Files::InDataFolder("record");
    Utils::WriteBinary(Asset{"first"}, file, true);
    // The file may appear some time after the call returns, so the test waits for it before
    // reading.
    ASSERT_TRUE(WaitUntil([&] { return Files::Exists(file); }));
    EXPECT_EQ(Utils::ReadBinary<Asset>(file).id, "first");
    // A damaged file must raise an error and not come back as an empty or half-read record.
    Files::WriteAtomically(file, "damaged");
    EXPECT_ANY_THROW(Utils::ReadBinary<Asset>(file));
}

} // namespace

} // namespace saltmarrow
