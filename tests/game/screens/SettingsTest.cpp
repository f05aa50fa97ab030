#include "engine/resources/Settings.h"
#include "engine/ui/Label.h"
#include "tests/game/screens/ScreensTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using SettingsTest = ScreensTest;

// On a machine without a mail program, "Contact us" says where to write instead, and the game goes on.
TEST_F(SettingsTest, AMailThatNothingOpensSaysWhereToWrite)
{
    UseDesktopOpener("exit 3");

    Gui().OpenPanelView("settings_panel");
    Step();
    Click("settings_panel", "contactUs");
    ASSERT_TRUE(WaitUntil([] { return IsOpen("generic_confirmation_panel"); }, 5));
    const std::string said = View("generic_confirmation_panel", "description")->GetComponent<Label>()->Text();
    EXPECT_THAT(said, testing::StartsWith("No mail program could open a message here. Write to "));
    EXPECT_THAT(said, testing::HasSubstr(Settings::Get("support.address")));
    EXPECT_THAT(said, testing::HasSubstr(Bound(BindingKeys::kSettingsNimbrelId)));
    Click("generic_confirmation_panel", "close");
    EXPECT_FALSE(IsOpen("generic_confirmation_panel"));
}

} // namespace
} // namespace saltmarrow
