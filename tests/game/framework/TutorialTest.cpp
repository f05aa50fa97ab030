/*
 * Runs small tutorials written as JSON and follows them through their steps: dialogs, mask, pause,
 * actions, analytics and saved progress. The fixture registers itself as an action handler and
 * gathers the action names in one list, so the tests can check the order of awake, start and exit
 * work. Notify raises a trigger, Run advances the frames and the service together, and fed taps
 * move on the steps that wait for a tap.
 */
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include "game/framework/tutorial/TutorialActionHandler.h"
#include "game/framework/tutorial/TutorialService.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/game/support/RecordingAnalytics.h"

namespace saltmarrow {

namespace {

class TutorialTest : public FrameworkTest, public TutorialActionHandler {
protected:
    TutorialTest()
    {
        WriteResource("Text/en/fixture.json", R"({"Tutorial/first0": "Ahoy!", "Tutorial/first1": "Press it."})");
        // Both first and second wait for the same trigger. The row of second comes earlier but
        // needs first to be complete, so one "begin" starts first and a later one starts second.
        // Only first is marked to persist.
        AddAsset(Constants::DB_KEY_TUTORIALS, R"({"root": [
            {"id": "second", "trigger": "begin", "prerequisite": "first"}, {"id": "first", "trigger": "begin", "persist": true},
            {"id": "holed", "trigger": "holed"}]})");
        // The step with index 1 stands before the one with index 0, so steps have to run by index
        // and not by row. A text is found by id and index: step 0 of first shows
        // "Tutorial/first0".
        AddAsset(Constants::DB_KEY_TUTORIAL_STEPS, R"({"root": [
            {"id": "first", "index": 1, "successTrigger": "move_next", "dialogType": 2, "maskAlpha": 0.5,
             "maskGUIView": {"Key": "p1", "Value": "go"}, "awakeActions": ["awake1"], "exitActions": ["exit1"]},
            {"id": "first", "index": 0, "successTrigger": "read", "dialogType": 1, "pause": true, "entryAnimLength": 0.3,
             "dialogSize": {"x": 0, "y": -300, "width": 900, "height": 200},
             "awakeActions": ["awake0"], "startActions": ["start0"], "preExitActions": ["preExit0"], "exitActions": ["exit0"]},
            {"id": "second", "index": 0, "successTrigger": "done", "preExitActions": ["notify"], "exitActions": ["exit"]},
            {"id": "holed", "index": 0, "successTrigger": "read", "dialogType": 1, "maskAlpha": 0.5, "maskAnchor": 2,
             "maskSize": {"x": 0, "y": 0, "width": 400, "height": 400}},
            {"id": "holed", "index": 1, "successTrigger": "read", "dialogType": 1}]})");
        tolvane::ServiceLocator::Instance().BootService(&tolvane::IAnalyticsService::kType, analytics);
        Localization::Reset();
        Get<TutorialService>().Initialize();
        TutorialService::AddActionHandler(this);
    }

    void HandleAwakeActions(const Texts& list) override
    {
        actions.insert(actions.end(), list.begin(), list.end());
        // Raises the success trigger of second from inside its own pre-exit actions, when the step
        // is already ending.
        if (Contains(list, "notify"))
            TutorialService::Notify("done");
    }

    void HandleStartActions(const Texts& list) override { HandleAwakeActions(list); }
    void HandleExitActions(const Texts& list) override { HandleAwakeActions(list); }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            Get<TutorialService>().Execute();
        }
    }

    ObjectRef Part(const char* path) { return Gui().GetPanelView("tutorial_panel")->Object()->Find(path); }

    Texts actions;
    const std::shared_ptr<tolvane::RecordingAnalytics> analytics = std::make_shared<tolvane::RecordingAnalytics>();
};

TEST_F(TutorialTest, RunsItsStepsUnderItsMask)
{
    TutorialService::Notify("begin");
    // Three frames are 0.1 s, well inside the entry fade of 0.3 s, so the trigger comes too early;
    // the 15 frames that follow carry the step past the fade.
    Run(3);
    TutorialService::Notify("read"); // lost in the fade
    Run(15);
    EXPECT_THAT(actions, ElementsAre("awake0", "start0"));
    EXPECT_EQ(Time::EngineScale(), 0);
    EXPECT_TRUE(Part("InteractiveDialog")->ActiveInHierarchy());
    EXPECT_EQ(Part("InteractiveDialog")->Rect().Size(), Vec2(900, 200));
    EXPECT_EQ(Part("InteractiveDialog/Text")->GetComponent<Label>()->Text(), "Ahoy!");

    // The tap that goes on is the lesson's alone.
    EXPECT_TRUE(UIEvents::IsOverUI({20, 20}));
    InputFeed::FingerDown(0, {20, 20});
    InputFeed::FingerUp(0, {20, 20});
    Run(5);
    EXPECT_THAT(actions, ElementsAre("awake0", "start0", "preExit0", "exit0", "awake1"));
    // Leaving the paused step sets time going again, and the info dialog of step 1 lets touches
    // through.
    EXPECT_EQ(Time::EngineScale(), 1);
    EXPECT_EQ(Part("InfoDialog/Text")->GetComponent<Label>()->Text(), "Press it.");
    EXPECT_FALSE(UIEvents::IsOverUI({20, 20}));

    const Handle<GUIButtonView> button = Gui().GetPanelView("p1")->GetView<GUIButtonView>("go");
    const Handle<Image> mask = Part("Mask")->GetComponent<Image>();
    EXPECT_EQ(mask->color.a, 0.5f);
    // The hole is kept as fractions of the screen, so it is multiplied by the screen size before
    // it is compared with the button's rectangle.
    EXPECT_LT(Distance(mask->hole.Min() * Screen::Size(), button->Object()->Rect().WorldRect().Min()), 0.1);
    EXPECT_LT(Distance(mask->hole.Max() * Screen::Size(), button->Object()->Rect().WorldRect().Max()), 0.1);

    // A wider window moves the button, and the hole goes with it.
    const Vec2 window = Screen::Size();
    Screen::SetSize(2560, 1080);
    Run(1);
    EXPECT_LT(Distance(mask->hole.Min() * Screen::Size(), button->Object()->Rect().WorldRect().Min()), 0.1);
    EXPECT_LT(Distance(mask->hole.Max() * Screen::Size(), button->Object()->Rect().WorldRect().Max()), 0.1);
    // The size belongs to the process and not to the fixture, so it is put back for the tests that
    // follow.
    Screen::SetSize(int(window.x), int(window.y));

    button->button->Click();
    EXPECT_FALSE(TutorialService::IsTutorialActive());
    // What the fixture stored is left out, and first is the one tutorial here that persists.
    EXPECT_THAT(Get<DatabaseService>().PersistedKeys(), ElementsAre("complete_first"));
    EXPECT_THAT(Gui().globalActivePanels(), ElementsAre());
    EXPECT_THAT(analytics->events, ElementsAre("tutorial id=first step=0", "tutorial id=first step=1"));
}

TEST_F(TutorialTest, AStepThatGoesOnAtATapTakesEveryTouchButThoseInItsOwnHole)
{
    // The mask is 400 by 400 about the centre in 1920 by 1080 units, so it reaches 200 units each
    // way and a point 100 units off lies inside. The offset is scaled to the real window.
    const Vec2 inHole = Screen::Size() / 2.0f + Vec2(100, 100) * Screen::Size() / Vec2(1920, 1080);
    TutorialService::Notify("holed");
    Run(15);
    EXPECT_FALSE(UIEvents::IsOverUI(inHole));
    EXPECT_TRUE(UIEvents::IsOverUI({20, 20}));

    // What the pointing finger shows takes a touch too.
    const Vec2 pointed(200, 150);
    Store("finger_pointer", std::string("Templates/Parts/Fingers#pointer"));
    // The position is given in 1920 by 1080 units, so the pixel point is converted first.
    Get<FactoryGUI>().PointFingerToScreenPos(pointed * Vec2(1920, 1080) / Screen::Size(), 0);
    EXPECT_FALSE(UIEvents::IsOverUI(pointed + Vec2(4, -4)));
    Get<FactoryGUI>().DisablePointerFinger();
    EXPECT_TRUE(UIEvents::IsOverUI(pointed + Vec2(4, -4)));

    // The next step has no hole of its own, though the dimmer still shows the last one.
    InputFeed::FingerDown(0, {20, 20});
    InputFeed::FingerUp(0, {20, 20});
    Run(15);
    ASSERT_TRUE(Part("InteractiveDialog")->ActiveInHierarchy());
    EXPECT_FALSE(Part("Mask")->GetComponent<Image>()->hole.IsEmpty());
    EXPECT_TRUE(UIEvents::IsOverUI(inHole));

    InputFeed::FingerDown(0, {20, 20});
    InputFeed::FingerUp(0, {20, 20});
    Run(5);
    EXPECT_FALSE(TutorialService::IsTutorialActive());
    EXPECT_FALSE(UIEvents::IsOverUI({20, 20}));
}

TEST_F(TutorialTest, AForcedCompletionUndoesEveryStepAndHearsNoTrigger)
{
    TutorialService::Notify("begin");
    Run(15);
    InputFeed::KeyDown(Key::Tab);
    Run(1);
    // Step 1 never began, so there is no awake1 here, yet its exit1 still runs: a forced end also
    // calls the exit actions of a step that was not reached.
    EXPECT_THAT(std::exchange(actions, {}), ElementsAre("awake0", "start0", "preExit0", "exit0", "exit1"));
    EXPECT_EQ(Time::EngineScale(), 1);

    TutorialService::Notify("begin");
    Run(5);
    // The action "notify" raises "done" in the middle of the completion. If that trigger were
    // heard, the step could end a second time and the list would be longer.
    TutorialService::CompleteTutorial("second");
    EXPECT_THAT(actions, ElementsAre("notify", "exit"));
    EXPECT_FALSE(TutorialService::IsTutorialActive());
    // Without persist, second does not count as complete afterwards.
    EXPECT_FALSE(TutorialService::IsTutorialComplete("second"));

    // Its exit lists put away fingers that were never shown.
    EXPECT_NO_THROW(Get<FactoryGUI>().DisablePointerFinger());
    EXPECT_NO_THROW(Get<FactoryGUI>().DisableSliderFinger());
}

TEST_F(TutorialTest, TablesThatWouldBlockThePlayerAreRefused)
{
    // A tutorial with no steps, a step without a success trigger, and a negative delay: each must
    // fail as the service initialises, with the tutorial named in the message.
    for (const char* rows :
         {R"([])", R"([{"id": "first"}])", R"([{"id": "first", "successTrigger": "x", "stepDelay": -1}])"}) {
        AddAsset(Constants::DB_KEY_TUTORIALS, R"({"root": [{"id": "first"}]})");
        // Doubled braces come out of fmt::format as single ones, so the first case gives {"root":
        // []}.
        AddAsset(Constants::DB_KEY_TUTORIAL_STEPS, fmt::format(R"({{"root": {}}})", rows));
        EXPECT_THAT([&] { Get<TutorialService>().Initialize(); }, ThrowsMessage<Error>(HasSubstr("\"first\""))) << rows;
    }
}

} // namespace

} // namespace saltmarrow
