/*
 * Checks in which order panels are refreshed, hidden and shown, and what happens when a controller
 * changes the interface from within its own callback. A recording controller sits on each of p1,
 * p2 and p3 and writes to one shared list, which the tests compare. The interface is already in
 * state a when the controllers are attached, so its first showing is not in the list.
 */
#include "engine/ui/Button.h"
#include "tests/game/framework/FrameworkTest.h"

namespace saltmarrow {

namespace {

struct Controller : IGUIController {
    void OnRefresh() override { calls->push_back("refresh " + id); }
    void OnDisappear() override { calls->push_back("hide " + id); }

    void OnAppear() override
    {
        calls->push_back("show " + id);
        // The action is cleared before it runs, because it may make the same panel appear again
        // and would then call itself without end.
        if (const Action action = std::exchange(onNextAppear, nullptr))
            action();
    }

    std::string id;
    Texts* calls = nullptr;
    Action onNextAppear;
};

class GUIServiceTest : public FrameworkTest {
protected:
    GUIServiceTest()
    {
        for (const char* id : {"p1", "p2", "p3"}) {
            // A map keeps its elements in place as others are added, so the pointer given to the
            // view stays good.
            Controller& controller = controllers[id];
            controller.id = id;
            controller.calls = &calls;
            Gui().GetPanelView(id)->AssignController(&controller);
        }
    }

    Texts TakeCalls() { return std::exchange(calls, {}); }
    bool IsShown(const char* id) { return Gui().GetPanelView(id)->Object()->ActiveSelf(); }

    std::map<std::string, Controller> controllers;
    Texts calls;
};

TEST_F(GUIServiceTest, StatesRefreshHideAndShowInOrder)
{
    Gui().ChangeState("b");
    EXPECT_THAT(TakeCalls(), ElementsAre("refresh p1", "refresh p2", "show p1", "show p2", "show p3"));
    Gui().ChangeState("a");
    EXPECT_THAT(TakeCalls(), ElementsAre("refresh p1", "refresh p2", "hide p3", "show p1", "show p2"));

    // Asking for the current state is silent, while an unknown state or panel logs an error; no
    // controller is called in either case.
    Gui().ChangeState("a");
    Gui().ChangeState("nowhere");
    EXPECT_FALSE(Gui().OpenPanelView("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State is note valid \"nowhere\""),
                                          HasSubstr("Requested Panel is null nothing")));
    EXPECT_THAT(TakeCalls(), ElementsAre());

    Gui().OpenPanelView("p3", true);
    Gui().OpenPanelView("p3", true);
    // Panels opened as global, with true, are spared here, and the others close in the reverse of
    // the order in which they were shown.
    Gui().CloseAllPanels(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("show p3", "refresh p3", "hide p2", "hide p1"));
    EXPECT_THAT(Gui().globalActivePanels(), ElementsAre("p3"));
}

TEST_F(GUIServiceTest, AGlobalPanelOutlivesAStateThatHeldItToo)
{
    Gui().ChangeState("b");
    Gui().OpenPanelView("p3", true);
    Gui().ChangeState("a");
    EXPECT_TRUE(IsShown("p3"));
}

TEST_F(GUIServiceTest, APanelThatClosesAsItAppearsCanOpenAgain)
{
    controllers["p3"].onNextAppear = [&] { Gui().ClosePanelView("p3"); };
    Gui().OpenPanelView("p3", true);
    EXPECT_FALSE(IsShown("p3"));
    Gui().OpenPanelView("p3", true);
    EXPECT_TRUE(IsShown("p3"));
}

TEST_F(GUIServiceTest, AStateLeftWhileItAppearsShowsNoMoreOfItsPanels)
{
    // p1 comes before p3 in b, so the switch back to a happens while p3 is still waiting; it must
    // not be shown afterwards.
    controllers["p1"].onNextAppear = [&] { Gui().ChangeState("a"); };
    Gui().ChangeState("b");
    EXPECT_TRUE(Gui().IsInState("a"));
    EXPECT_FALSE(IsShown("p3"));
}

TEST_F(GUIServiceTest, ViewsAreReadyBeforeTheirPanelOpens)
{
    const Handle<GUIPanelView> panel = Gui().GetPanelView("p3");
    EXPECT_FALSE(panel->ViewObject("secret")->ActiveSelf());
    EXPECT_ANY_THROW(panel->GetView<GUIButtonView>("secret"));

    // Opening the panel drops a listener added by OnClick, but keeps one added with true.
    panel->OnClick("go", [&] { calls.push_back("dropped"); });
    panel->GetView<GUIButtonView>("go")->AddListener([&] { calls.push_back("kept"); }, true);
    Gui().OpenPanelView("p3")->GetView<GUIButtonView>("go")->button->Click();
    EXPECT_THAT(calls, ElementsAre("show p3", "kept"));
}

} // namespace

} // namespace saltmarrow
