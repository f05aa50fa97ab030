/*
 * Plays short made-up dialogs and checks how their lines are typed, tapped through, chained and
 * fitted into the window. The fixture writes its own texts and dialog records before the story
 * fixture sets up the game, and the tests then start dialogs by id through DialogSystem. Taps go
 * in as finger input and need frames to take effect, so the tests alternate between input, steps
 * and a look at the dialogs panel.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class DialogTest : public StoryTest {
protected:
    void SetUp() override
    {
        // The long text has 20 letters and begins with one that takes two bytes in UTF-8, so
        // counting bytes instead of letters would show in the half-typed line.
        WriteResource("Text/en/test_dialogs.json",
                      R"({"Dialogs/long": "äbcdefghijklmnopqrst", "Dialogs/short": "Aye"})");
        // Records with the same dialogId form one dialog, spoken in the order given. The last line
        // of "first" has a command that leads on into "meet_dot".
        WriteResource("Data/dialog_data.json", R"({"root": [
            {"dialogId": "first", "text": "long", "characterName": "Ann"},
            {"dialogId": "first", "text": "short", "characterName": "Bob", "onCompleteCommand": "say_meet_dot"},
            {"dialogId": "meet_dot", "text": "short", "characterName": "Cat"},
            {"dialogId": "meet_dot", "text": "short", "characterName": "Dot", "onCompleteCommand": "ui_enable_shop_HUD"},
            {"dialogId": "portrait", "text": "long", "characterName": "Ann", "characterImage": "portrait_maud"}
        ]})");
        // Comes last so that the files are in place when the game is set up.
        StoryTest::SetUp();
    }

    static bool Says(const std::string& text) { return Shows("dialogs_panel", text); }

    void Tap(Vec2 place = {640, 400})
    {
        // Press and release each get a frame of their own, so that both are noticed.
        InputFeed::FingerDown(0, place);
        Step();
        InputFeed::FingerUp(0, place);
        Step();
    }
};

TEST_F(DialogTest, LinesAreTypedAndTappedThroughIntoAChainedDialog)
{
    Resolve<DialogSystem>().StartDialog("first");
    // Sixteen frames are enough for ten of the twenty letters. The first tap then completes the
    // line, and only the next one moves on.
    Step(16);
    EXPECT_TRUE(Says("äbcdefghij"));
    Tap();
    EXPECT_TRUE(Says("äbcdefghijklmnopqrst"));

    for (const char* speaker : {"Bob", "Cat", "Dot"}) {
        Tap();
        EXPECT_TRUE(Says(speaker)) << speaker;
        // Gives the short line time to be typed out; otherwise the next tap would merely complete
        // it.
        StepSeconds(1.1f);
    }
    // The last line is on show, but its command runs only when that line is tapped away.
    EXPECT_TRUE(Player().enabledUI.empty());
    Tap();
    EXPECT_FALSE(IsOpen("dialogs_panel"));
    EXPECT_EQ(Count(Player().enabledUI), 1);
}

TEST_F(DialogTest, ADialogWithoutLinesDoesNotSpoilTheNext)
{
    Resolve<DialogSystem>().StartDialog("none");
    EXPECT_FALSE(IsOpen("dialogs_panel"));
    // The empty dialog opened nothing and must leave nothing behind that would hold up or replace
    // this one.
    Resolve<DialogSystem>().StartDialog("first");
    Step();
    EXPECT_TRUE(Says("Ann"));
}

// The story's dialog and the lesson's box get smaller in a window narrower than they are, and keep their size where
// they fit, though both stand low with parts reaching far above them.
TEST_F(DialogTest, TheStorysDialogAndTheLessonsBoxStandWholeInANarrowWindow)
{
    // Kept so that the window can be given its old size at the end, as the screen is shared with
    // later tests.
    const Vec2 window = Screen::Size();
    Resolve<DialogSystem>().StartDialog("portrait");
    Gui().OpenPanelView("tutorial_panel", false);
    const ObjectRef lesson = Gui().GetPanelView("tutorial_panel")->Object()->Find("InteractiveDialog");
    lesson->SetActive(true);
    const std::vector<ObjectRef> pieces{Gui().GetPanelView("dialogs_panel")->Object()->Find("Speech"), lesson};
    // Width alone does not decide: 1024x768 fits, but 1024x1000 does not, because the window's
    // shape counts. Its width is 1.33 times its height in the first case and 1.02 times in the
    // second.
    for (const auto& [width, height, fits] : {std::tuple{1920, 1080, true},
                                              {1280, 720, true},
                                              {1024, 768, true},
                                              {2560, 1080, true},
                                              {1100, 1000, false},
                                              {1024, 1000, false},
                                              {800, 1000, false}}) {
        Screen::SetSize(width, height);
        StepSeconds(0.5f);
        const Rect whole(0, 0, float(width), float(height));
        for (const ObjectRef& piece : pieces) {
            const Rect drawn = DrawnBounds(*piece);
            const std::string at = piece->Name() + " at " + std::to_string(width) + "x" + std::to_string(height);
            // An empty rectangle would mean that the piece is not drawn at all, so it counts as a
            // failure.
            EXPECT_TRUE(!drawn.IsEmpty() && whole.Contains(drawn.Min()) && whole.Contains(drawn.Max())) << at;
            if (fits)
                EXPECT_FLOAT_EQ(piece->LocalScale().x, 1) << at;
            else
                EXPECT_LT(piece->LocalScale().x, 1) << at;
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

} // namespace

} // namespace saltmarrow
