#include "engine/text/Localization.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/hints/HintsHud.h"
#include "game/screens/hud/PlayerHUDSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/GameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/presenters/SmallPresenters.h"
#include "tests/game/screens/ScreensTest.h"

namespace saltmarrow {
namespace {

using PlayerHudTest = ScreensTest;

TEST_F(PlayerHudTest, TheFiguresFollowTheRecords)
{
    EXPECT_EQ(Bound(BindingKeys::kShipLevel), "0");
    Data().GetCrewData()->shipCrewSize = 7;
    Player().maxShipHp = 120;
    Player().maxHpCap = 200;
    Player().currentShipHp = 45.6f;
    Resolve<PlayerHUDSystem>().Execute();
    EXPECT_EQ(Bound(BindingKeys::kCrewActive), "0/7");
    EXPECT_EQ(Bound(BindingKeys::kShipHpCurrentValue), "46/120");

    Player().shipHpExtension = 30; // a hull plate is fitted
    Resolve<PlayerHUDSystem>().Execute();
    EXPECT_EQ(Bound(BindingKeys::kShipHpCurrentValue), "46/150");
}

TEST_F(PlayerHudTest, FlyingExperienceGoesBackToItsPool)
{
    const auto texts = [] { return Gui().Canvas()->GetComponentsInChildren<FlyingVfxViewPresenter>(true).size(); };
    const std::size_t before = texts();
    for (int gain = 0; gain < 8; ++gain) {
        Resolve<IGameServiceLocator>().CommandService().ExecuteCommand(AddPirateXpCommand(1, Vec3(300, 300, 0)));
        StepSeconds(2.5f);
    }
    EXPECT_EQ(texts(), before);
}

TEST_F(PlayerHudTest, TheCampLeadsBackToWhereThePlayerCameFrom)
{
    Commands().Execute({}, "ui_enable_camp_HUD", GameEntity());
    for (const std::string& from : {Player().currentLevelId, Player().currentShipLevelId}) {
        Travel(from);
        Travel(Constants::CAMP_LEVEL_ID);
        EXPECT_FALSE(View("level_hud", "camp_island")->ActiveSelf());
        Click("level_hud", "exit_camp");
        StepSeconds(2);
        EXPECT_EQ(Player().currentLevelId, from);
        EXPECT_TRUE(View("level_hud", "camp_island")->ActiveSelf());
        EXPECT_FALSE(View("level_hud", "exit_camp")->ActiveSelf());
    }
}

TEST_F(PlayerHudTest, SurrenderingReturnsToTheIsland)
{
    const std::string home = Player().currentLevelId;
    Travel("arena_level_1");
    Click("arena_hud", "surrender");
    Click("generic_yes_no_panel", "yes");
    StepSeconds(2);
    EXPECT_EQ(Player().currentLevelId, home);
    EXPECT_TRUE(Gui().IsInState(GUIStates::kLevelHud));
}

class HintsTest : public ScreensTest {
protected:
    static HintsHud& Hints() { return *Gui().Canvas()->GetComponentInChildren<HintsHud>(true); }
    static std::vector<PirateLevelConfig>& Levels() { return Resolve<GameLogic>().GameConfigs().PirateLevelConfigList; }

    // The key, once its hint stands complete in the open box.
    std::string Typed(const std::string& key)
    {
        const std::string text = Localization::Translate("Hint/" + key);
        StepUntil([&] { return Hints().label->Text() == text; }, 30);
        return Hints().content->ActiveInHierarchy() && Hints().label->Text() == text ? key : "";
    }
};

TEST_F(HintsTest, HintsGoRoundWhateverTheLevel)
{
    Levels()[0].hints = {"merge", "sell", "crew"};
    Levels()[1].hints = {};
    Levels().back().hints = {"map"};
    EXPECT_EQ(Typed("merge"), "merge");
    Hints().closeButton->Click();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    EXPECT_EQ(Typed("sell"), "sell");

    PirateLevel() = 1;
    Hints().SetHint();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    PirateLevel() = static_cast<int>(Levels().size());
    EXPECT_EQ(Typed("map"), "map");

    Resolve<IGameServiceLocator>().MessageBrokerService().Publish(HintsTutorialEvent{.IsEnabled = false});
    EXPECT_FALSE(Hints().content->ActiveInHierarchy());
}

TEST_F(HintsTest, ATutorialStepKeepsTheBoxShut)
{
    Levels()[0].hints = {"merge"};
    EXPECT_EQ(Typed("merge"), "merge");
    Resolve<DatabaseService>().Set("complete_star_missions", false, false, false);
    TutorialService::Notify("has_spare_hands");
    ASSERT_TRUE(TutorialService::IsTutorialActive());
    Step(1);
    EXPECT_EQ(Typed("merge"), "");
    TutorialService::CompleteCurrentTutorial();
    Step(1);
    EXPECT_EQ(Typed("merge"), "merge");
}

} // namespace
} // namespace saltmarrow
