#include "engine/text/Localization.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/hints/HintsHud.h"
#include "game/screens/hud/PlayerHUDSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/GameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/presenters/SmallPresenters.h"
#include "tests/game/screens/ScreensTest.h"

#include <set>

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

    // Moves the box on to its next hint, and gives the key of the one of these that it types out.
    std::string Next(const std::vector<std::string>& keys)
    {
        Hints().SetHint();
        Step(1); // the typing starts from an empty label
        std::string typed;
        StepUntil(
            [&] {
                for (const std::string& key : keys)
                    if (Hints().label->Text() == Localization::Translate("Hint/" + key))
                        typed = key;
                return !typed.empty();
            },
            30);
        return typed;
    }

    // The key, once its hint stands complete in the open box.
    std::string Typed(const std::string& key)
    {
        const std::string text = Localization::Translate("Hint/" + key);
        StepUntil([&] { return Hints().label->Text() == text; }, 30);
        return Hints().content->ActiveInHierarchy() && Hints().label->Text() == text ? key : "";
    }
};

TEST_F(HintsTest, HintsGoRoundInTurnWhateverTheLevel)
{
    Levels()[0].hints = {"deck", "gift", "repair"};
    Levels()[1].hints = {};
    Levels().back().hints = {"map"};
    // The box is brought round to the end of the list first; from there the hints come strictly in turn.
    for (int turn = 0; turn < 3 && Next(Levels()[0].hints) != "repair"; ++turn) {
    }
    for (const char* key : {"deck", "gift", "repair", "deck", "gift"})
        EXPECT_EQ(Typed(key), key);

    // Closed, the box stays shut until the hint has been typed and has idled; then it opens with the next.
    Hints().closeButton->Click();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    EXPECT_EQ(Typed("repair"), "repair");

    PirateLevel() = 1;
    Hints().SetHint();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    PirateLevel() = static_cast<int>(Levels().size());
    EXPECT_EQ(Typed("map"), "map");

    // Whatever the place, the step or a running lesson: a tip about the sea is typed ashore in its turn too.
    Levels().back().hints = {"cargo", "tap_heap", "merge"};
    TutorialService::ForceCompleteTutorial("merge_and_order");
    for (int turn = 0; turn < 3 && Next(Levels().back().hints) != "merge"; ++turn) {
    }
    Resolve<DatabaseService>().Set("complete_star_missions", false, false, false);
    TutorialService::ForceCompleteTutorial("hiring");
    TutorialService::Notify("unlock_star_mission");
    ASSERT_TRUE(TutorialService::IsTutorialActive());
    for (const char* key : {"cargo", "tap_heap", "merge"})
        EXPECT_EQ(Typed(key), key);
    TutorialService::CompleteCurrentTutorial();

    IMessageBrokerService& broker = Resolve<IGameServiceLocator>().MessageBrokerService();
    broker.Publish(HintsTutorialEvent{.IsEnabled = false});
    EXPECT_FALSE(Hints().content->ActiveInHierarchy());
    broker.Publish(HintsTutorialEvent{.IsEnabled = true});
    EXPECT_TRUE(Hints().Object()->ActiveSelf());
}

} // namespace
} // namespace saltmarrow
