#include "engine/input/InputFeed.h"
#include "game/crew/missions/DialogSystem.h"
#include "tests/game/missions/StoryTest.h"

namespace saltmarrow {

namespace {

class DialogTest : public StoryTest {
protected:
    void SetUp() override
    {
        WriteResource("Text/en/test_dialogs.json",
                      R"({"Dialogs/long": "äbcdefghijklmnopqrst", "Dialogs/short": "Aye"})");
        WriteResource("Data/dialog_data.json", R"({"root": [
            {"dialogId": "first", "text": "long", "characterName": "Ann"},
            {"dialogId": "first", "text": "short", "characterName": "Bob", "onCompleteCommand": "say_meet_dot"},
            {"dialogId": "meet_dot", "text": "short", "characterName": "Cat"},
            {"dialogId": "meet_dot", "text": "short", "characterName": "Dot", "onCompleteCommand": "ui_enable_shop_HUD"}
        ]})");
        StoryTest::SetUp();
    }

    static bool Says(const std::string& text) { return Shows("dialogs_panel", text); }

    void Tap(Vec2 place = {640, 400})
    {
        InputFeed::FingerDown(0, place);
        Step();
        InputFeed::FingerUp(0, place);
        Step();
    }
};

TEST_F(DialogTest, LinesAreTypedAndTappedThroughIntoAChainedDialog)
{
    Resolve<DialogSystem>().StartDialog("first");
    Step(16);
    EXPECT_TRUE(Says("äbcdefghij"));
    Tap();
    EXPECT_TRUE(Says("äbcdefghijklmnopqrst"));

    for (const char* speaker : {"Bob", "Cat", "Dot"}) {
        Tap();
        EXPECT_TRUE(Says(speaker)) << speaker;
        StepSeconds(1.1f);
    }
    EXPECT_TRUE(Player().enabledUI.empty());
    Tap();
    EXPECT_FALSE(IsOpen("dialogs_panel"));
    EXPECT_EQ(Count(Player().enabledUI), 1);
}

TEST_F(DialogTest, ADialogWithoutLinesDoesNotSpoilTheNext)
{
    Resolve<DialogSystem>().StartDialog("none");
    EXPECT_FALSE(IsOpen("dialogs_panel"));
    Resolve<DialogSystem>().StartDialog("first");
    Step();
    EXPECT_TRUE(Says("Ann"));
}

} // namespace

} // namespace saltmarrow
