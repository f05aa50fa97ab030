/*
 * Plays through the game's questions, messages and the panel of a sunken ship. A test writes
 * records or calls a panel's Setup, clicks its buttons, and then reads back the GUI state, the
 * records or the saved rows. Callbacks leave their names in a list, so that what ran, and in which
 * order, can be compared. The respawn tests travel to a zone first, then share a helper that sinks
 * the ship and waits for the respawn state.
 */
#include "game/core/time/GameTimeSystem.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/dialogs/PlayerShipRespawnPanelSystem.h"
#include "tests/game/screens/ScreensTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using DialogsTest = ScreensTest;

TEST_F(DialogsTest, AnAnswerClosesFirstAndMayAskAgain)
{
    auto& dialog = Resolve<GenericYesNoPanelSystem>();
    std::vector<std::string> ran;
    dialog.Setup("Replaced", "", [&] { ran.push_back("replaced"); });
    // The dialog closes before it calls back, so time runs again inside the callback and a new
    // question can be set there. That Setup takes the place of the callback that is still running;
    // the name held in the closure, pushed afterwards, shows that the closure outlives its own
    // replacement.
    dialog.Setup("First", "", [&, name = std::string("first")] {
        EXPECT_EQ(GameTimeSystem::timeScale(), 1);
        dialog.Setup("Second", "", [&] { ran.push_back("second"); });
        ran.push_back(name);
    });
    EXPECT_TRUE(GameTimeSystem::TimeStopped());

    Click("generic_yes_no_panel", "yes");
    EXPECT_EQ(Question(), "Second");
    Click("generic_yes_no_panel", "no");
    EXPECT_EQ(Question(), "");
    EXPECT_THAT(ran, testing::ElementsAre("first"));
}

TEST_F(DialogsTest, AStateChangeClosesAQuestionButNotAMessage)
{
    Resolve<GenericYesNoPanelSystem>().Setup("Well?", "", {});
    Resolve<GenericConfirmationPanelSystem>().Setup("Hear this");
    Gui().ChangeState(GUIStates::kShop);
    EXPECT_EQ(Question(), "");
    EXPECT_TRUE(IsOpen("generic_confirmation_panel"));
}

TEST_F(UnstartedGameTest, TheResetNoticeIsConfirmedForGood)
{
    WriteSavedRecord(Constants::DB_KEY_RESET_PROGRESS, true);
    ASSERT_TRUE(StartGame());
    const Handle<GUIPanelView> notice = Resolve<GUIService>().GetPanelView("progress_reset_panel");
    ASSERT_TRUE(notice->Object()->ActiveSelf());
    notice->GetView<GUIButtonView>("confirm")->button->Click();
    Database().Flush();
    EXPECT_FALSE(notice->Object()->ActiveSelf());
    EXPECT_THAT(SavedRow(Constants::DB_KEY_RESET_PROGRESS), testing::HasSubstr(R"("value":false)"));
}

class RespawnTest : public ScreensTest {
protected:
    static constexpr char kPanel[] = "player_ship_respawn_panel";

    void Sink()
    {
        // The hit points are held twice, in the ship's entity at sea and in the player's record.
        // Both go to zero, so that the two agree that she is sunk.
        Resolve<SceneSystem>().GetPlayerShip().zoneObjectStats().hp = Player().currentShipHp = 0;
        ASSERT_TRUE(StepUntil([] { return Gui().IsInState(GUIStates::kRespawn); }));
    }
};

TEST_F(RespawnTest, ARepairIsFreeAtFirstAndThenCostsGold)
{
    const GameConfig& config = *Data().GetGameConfig();
    Travel("zone_level_0");
    Purse().softCurrency = 0;
    PirateLevel() = config.enableShipRespawnSCCostShipLevel - 1;
    Sink();
    EXPECT_TRUE(View(kPanel, "free_container")->ActiveSelf());
    Click(kPanel, "respaw_here");
    EXPECT_TRUE(Gui().IsInState(GUIStates::kZoneHud));
    EXPECT_EQ(Player().currentShipHp, Player().maxShipExtendedHp());

    ++PirateLevel();
    Sink();
    Click(kPanel, "respaw_here");
    EXPECT_TRUE(Gui().IsInState(GUIStates::kRespawn));
    Click("generic_confirmation_panel", "close");
    // With no gold, the click above left the respawn state standing and opened a message. Now the
    // purse holds the exact price, so paying must leave 0.
    Purse().softCurrency = config.shipRespawnSCCost;
    Click(kPanel, "respaw_here");
    EXPECT_EQ(Purse().softCurrency, 0);
    EXPECT_TRUE(Resolve<SceneSystem>().GetPlayerShip());
}

TEST_F(RespawnTest, LimpingHomeLeavesTheShipDamaged)
{
    const std::string home = Player().currentLevelId;
    Travel("zone_level_0");
    Sink();
    Click(kPanel, "respaw_island");
    EXPECT_FLOAT_EQ(Player().currentShipHp,
                    Player().maxShipExtendedHp() * PlayerShipRespawnPanelSystem::kHpShareAfterSinking);
    EXPECT_TRUE(StepUntil([&] { return Player().currentLevelId == home && Gui().IsInState(GUIStates::kLevelHud); }));
}

} // namespace
} // namespace saltmarrow
