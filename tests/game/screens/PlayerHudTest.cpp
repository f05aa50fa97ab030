#include "engine/text/Localization.h"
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

TEST_F(HintsTest, HintsGoRoundWhateverTheLevel)
{
    // Hints that fit anywhere, at any step; the box is brought round to the end of the list first.
    Levels()[0].hints = {"deck", "gift", "repair"};
    Levels()[1].hints = {};
    Levels().back().hints = {"map"};
    for (int turn = 0; turn < 3 && Next(Levels()[0].hints) != "repair"; ++turn) {
    }
    EXPECT_EQ(Typed("deck"), "deck");
    Hints().closeButton->Click();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    EXPECT_EQ(Typed("gift"), "gift");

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
    Levels()[0].hints = {"deck"};
    EXPECT_EQ(Typed("deck"), "deck");
    Resolve<DatabaseService>().Set("complete_star_missions", false, false, false);
    TutorialService::ForceCompleteTutorial("hiring");
    TutorialService::Notify("unlock_star_mission");
    ASSERT_TRUE(TutorialService::IsTutorialActive());
    Step(1);
    EXPECT_EQ(Typed("deck"), "");
    TutorialService::CompleteCurrentTutorial();
    Step(1);
    EXPECT_EQ(Typed("deck"), "deck");
}

// A hint waits for the place and the step that it speaks of, and gives way to the next in turn.
TEST_F(HintsTest, AHintIsTypedOnlyWhereAndWhileItFits)
{
    Levels()[0].hints = {"tap_heap", "cargo", "missions", "deck", "merge"};
    MissionProgressionData& missions = *Data().GetMissionProgressionData();
    const auto setStep = [&](const char* step) {
        missions.currentMission = MakePtr(*Data().GetMissionDataFromStep(step));
        missions.currentMissionStepId = step;
    };
    const auto next = [this] { return Next({"tap_heap", "cargo", "missions", "deck", "merge"}); };
    TutorialService::ForceCompleteTutorial("merge_and_order"); // merging has been taught
    setStep("saw_planks");                                     // the sawmill wants twigs
    StepSeconds(100);                                          // long enough on the island to be lost
    std::set<std::string> shown;
    for (int turn = 0; turn < 6; ++turn)
        shown.insert(next());
    // The tip about cargo waits for the sea, and the one about merging is not for a player who has been taught it.
    EXPECT_EQ(shown, (std::set<std::string>{"deck", "missions", "tap_heap"}));

    setStep("build_ship_hull_0"); // the ship wants worked wood, not twigs
    Gui().ChangeState(GUIStates::kMissionTimeline);
    Step(2);
    Gui().ChangeState(GUIStates::kLevelHud);
    Step(1);
    // Nor is the way to the mission button shown just after it was pressed.
    EXPECT_EQ(next(), "deck");
    EXPECT_EQ(next(), "deck");

    // The tip about cargo waits ashore until the step is to be done at sea.
    Levels()[0].hints = {"cargo"};
    Hints().SetHint();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    setStep("salvage_timber");
    Hints().SetHint();
    EXPECT_TRUE(Hints().content->ActiveSelf());
    EXPECT_EQ(Typed("cargo"), "cargo");
    Levels()[0].hints = {"tap_heap", "cargo", "missions", "deck", "merge"};

    // The heap's tip that stands in the box gives way as soon as the step stops wanting twigs.
    setStep("saw_planks");
    ASSERT_EQ(next(), "tap_heap");
    setStep("build_ship_hull_0");
    Step(2);
    EXPECT_NE(Hints().label->Text(), Localization::Translate("Hint/tap_heap"));

    // Nor is the heap the tip once the sawmill has all its twigs and is at work on them.
    setStep("saw_planks");
    const GameEntity sawmill = Spawn("sawmill_1");
    ASSERT_TRUE(sawmill.hasOrderList());
    ASSERT_EQ(next(), "tap_heap");
    sawmill.orderList().ForceFillAllOders();
    Step(2);
    EXPECT_NE(Hints().label->Text(), Localization::Translate("Hint/tap_heap"));
    for (int turn = 0; turn < 4; ++turn)
        EXPECT_NE(next(), "tap_heap");
}

// The tip about gun rings waits until the player has had a cannon, or the step asks for one.
TEST_F(HintsTest, TheGunRingsTipWaitsForACannon)
{
    Levels()[0].hints = {"gun_ring"};
    MissionProgressionData& missions = *Data().GetMissionProgressionData();
    missions.currentMission = MakePtr(*Data().GetMissionDataFromStep("saw_planks"));
    missions.currentMissionStepId = "saw_planks";
    std::erase_if(Data().GetProgressionData()->discoveredItems,
                  [](const std::string& id) { return id.starts_with("weapon"); });
    Hints().SetHint();
    EXPECT_FALSE(Hints().content->ActiveSelf());
    Data().Discover("weapon_1_0");
    EXPECT_EQ(Typed("gun_ring"), "gun_ring");
}

} // namespace
} // namespace saltmarrow
