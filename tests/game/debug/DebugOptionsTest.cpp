/*
 * Runs the debug console's options by name, the way a developer would press them, and checks their
 * effect on the game. Press looks an option up, calls its action, steps the game and fails on any
 * logged error. Options take their arguments from the shared DebugOptions object, so a test sets
 * the level, object or amount there before pressing. Shortcuts and the ship's debug circles are
 * tested by running their systems by hand.
 */
#include "game/debug/DebugOptions.h"

#include "engine/app/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/input/InputFeed.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Time.h"
#include "game/core/entities/SceneSystem.h"
#include "game/debug/RadialDrawerSystems.h"
#include "game/debug/ShortcutSystem.h"
#include "game/sea/logic/IGameLogic.h"
#include "tests/game/support/GameTest.h"

namespace saltmarrow {
namespace {

class DebugOptionsTest : public GameTest {
protected:
    void Press(std::string_view name)
    {
        SCOPED_TRACE(name);
        // The subject must hold an Action, as std::get throws for any other kind. A missing name
        // ends only Press, not the test that called it.
        const DebugOption* option =
            FindIf(DebugConsole::Options(), [&](const auto& each) { return each.name == name; });
        ASSERT_TRUE(option);
        std::get<Action>(option->subject)();
        // The extra steps let errors that surface a few frames later be caught under this option's
        // name.
        Step(3);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>());
    }
};

TEST_F(DebugOptionsTest, EveryHarmlessOptionRunsOnAnIslandAndAtSea)
{
    // These would end the run or, in the case of the time scale, stop saving for every option that
    // follows.
    const std::vector<std::string> drastic = {"ForceRestartGame", "TestFatalCrash", "ToggleTimeScale"};
    DebugOptions& options = Resolve<DebugOptions>();
    options.amount = 5;
    for (const char* level : {"island_level_0", "zone_level_0"}) {
        options.levelId = level;
        for (const DebugOption& option : DebugConsole::Options()) {
            if (!std::holds_alternative<Action>(option.subject) || Contains(drastic, option.name))
                continue;
            // An option may itself lead to another level, so the place is checked before each one
            // and not just once per round.
            if (Player().currentLevelId != level)
                Press("GotoLevel");
            Press(option.name);
        }
    }
    EXPECT_GT(Data().GetCurrencyData()->softCurrency, 200000);
}

TEST_F(DebugOptionsTest, SpawnsWhatIsAskedForAndGoesBackToThePreviousLevel)
{
    Press("CompleteAllTutorials");
    Resolve<DebugOptions>().objectId = "weapon_1_2";
    Press("SpawnSingleObject");
    Resolve<DebugOptions>().objectId = "crew_member_harvester_w_1";
    Press("SpawnCrewMember");
    EXPECT_TRUE(Resolve<SceneSystem>().GetEntityWithObjectId("weapon_1_2"));
    EXPECT_TRUE(Resolve<SceneSystem>().GetEntityWithObjectId("crew_member_harvester_w_1"));

    Press("GoToCurrentZone");
    EXPECT_EQ(Player().currentLevelId, "zone_level_0");
    Press("GoToPreviousLevel");
    EXPECT_EQ(Player().currentLevelId, "island_level_0");
}

TEST_F(DebugOptionsTest, UnlockingEverythingLeavesALevelThatTheTableKnows)
{
    Press("UnlockAllIslands");
    // The experience comes on top of everything unlocked, where a level past the end of the table
    // could result. It must stop at the highest known level.
    Press("Add1000Xp");
    const IPirateLevelDataProvider& pirate = Resolve<IGameDataProvider>().PirateLevelDataProvider();
    EXPECT_EQ(pirate.PirateLevel(), pirate.PirateMaxLevel());
}

TEST_F(DebugOptionsTest, NothingIsSavedDuringFastForward)
{
    const std::string before = SavedRow("currency_data");
    // Currency is added and time away is spent during fast forward, yet the stored row must not
    // change.
    Press("ToggleTimeScale");
    Press("Add100000SC");
    SpendTimeAway(1);
    EXPECT_EQ(SavedRow("currency_data"), before);

    // The second press returns the scale to 1. The next spell away then saves the currency added
    // earlier, so it was held back and not lost.
    Press("ToggleTimeScale");
    SpendTimeAway(1);
    EXPECT_EQ(Time::EngineScale(), 1);
    EXPECT_NE(SavedRow("currency_data"), before);
}

TEST_F(DebugOptionsTest, TheWipeEndsTheGameAndQuittingDoesNotBringTheSaveBack)
{
    const std::string saveFile = Database().SaveFilePath();
    ASSERT_TRUE(Files::Exists(saveFile));
    Press("ForceRestartGame");
    EXPECT_TRUE(Application::IsQuitRequested());
    // Quitting is a moment at which the game could write its data again, so the file is checked
    // after it and not straight after the wipe.
    engine->Quit();
    EXPECT_FALSE(Files::Exists(saveFile));
}

TEST_F(DebugOptionsTest, AShortcutNeedsShiftAndOnlyTheFirstOfAFrameRuns)
{
    // A copy, because the live data changes underneath.
    const CurrencyData before = *Data().GetCurrencyData();
    InputFeed::KeyDown(Key::H);
    Step();
    Resolve<ShortcutSystem>().Execute();
    // H is released first so that the next press counts as a new one. Pressed without shift it
    // must add nothing, so the total rises by 100000 once, not twice.
    InputFeed::KeyUp(Key::H);
    Step();
    // H and S go down in the same frame and only H's option may run, so the hard currency stays as
    // it was.
    for (const Key key : {Key::LeftShift, Key::H, Key::S})
        InputFeed::KeyDown(key);
    Step();
    Resolve<ShortcutSystem>().Execute();

    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, before.softCurrency + 100000);
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, before.hardCurrency);
}

TEST_F(DebugOptionsTest, TheShipsCirclesShowItsReachOnceItIsFound)
{
    Press("GoToCurrentZone");
    ShipCollectRadialDrawerSystem drawer;
    drawer.Initialize();
    // The first run only finds the ship and draws nothing; the circles appear from the second run
    // on.
    drawer.Execute();
    EXPECT_TRUE(DebugDraw::Lines().empty());

    drawer.Execute();
    ASSERT_EQ(DebugDraw::Lines().size(), 2u * 180);
    // Any point of the circle would do. The start of this line must lie at the collect distance
    // from the ship, within a thousandth.
    EXPECT_NEAR(Distance(DebugDraw::Lines()[40].from, Resolve<SceneSystem>().GetPlayerShip().position()),
                Data().GetGameConfig()->minShipTapCollectDistance, 1e-3);
}

} // namespace
} // namespace saltmarrow
