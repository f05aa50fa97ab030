/*
 * Checks the rules of progression at sea: gaining pirate levels, unlocking areas, spending quick
 * travel charges and reading an island's timers from its saved state. Run sends a command through
 * the CommandService of the resolved GameLogic, and a command that is not allowed throws out of
 * it. Results are read back from the shared progression and player data. Tests about levels put in
 * a small table with UseLevels first, so that the sums can be followed by hand.
 */
#include "game/sea/logic/GameLogic.h"

#include "game/framework/gui/GUIService.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/presenters/PirateLevelViewPresenter.h"
#include "tests/game/support/GameTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class GameLogicTest : public GameTest {
public:
    // Public because the test takes this method's address through GameLogicTest, which C++ does
    // not allow a derived class for a protected member.
    void OnLevelUp(const PirateLeveledUpEvent& message) { levelUps.push_back(message.NewLevel); }

protected:
    static GameLogic& Logic() { return Resolve<GameLogic>(); }
    static ProgressionData& Progress() { return *Data().GetProgressionData(); }
    static void Run(const IGameCommand& command) { Logic().CommandService().ExecuteCommand(command); }
    // Replaces the whole table. An entry holds a level and the experience needed to leave it, so
    // {0, 10} means ten points lead from level 0 to 1.
    static void UseLevels(std::vector<PirateLevelConfig> levels)
    {
        Logic().GameConfigs().PirateLevelConfigList = std::move(levels);
    }

    std::vector<int> levelUps;
};

TEST_F(GameLogicTest, ExperienceCrossesLevelsAndStopsAtTheHighest)
{
    UseLevels({{0, 10}, {1, 20}, {2, 30}});
    const struct {
        // 9 is one short of the first level, and 1 more reaches it with nothing over. 55 pays 20
        // for level 2 and 30 for level 3 and leaves 5. Level 3 has no entry, so the last 100
        // changes nothing.
        int gain, level, xp;
    } steps[] = {{9, 0, 9}, {1, 1, 0}, {55, 3, 5}, {100, 3, 5}};
    for (const auto& step : steps) {
        Run(AddPirateXpCommand(step.gain, Vec3(0)));
        EXPECT_EQ(Progress().pirateLevel, step.level) << step.gain;
        EXPECT_EQ(Progress().pirateXp, step.xp) << step.gain;
    }
    // The command passes quietly over experience at the highest level, but the logic called
    // directly throws, so other callers have to check first.
    EXPECT_THROW(Logic().PirateLevelLogic().AddPirateXp(1), Error);
}

TEST_F(GameLogicTest, ALevelIsFoundInATableThatIsOutOfOrder)
{
    // Levels are looked up by their number, not by their place in the list. 2 is below the list's
    // size of 3 but has no entry, while 3 is beyond it, and the two get different messages.
    UseLevels({{1, 20}, {0, 10}, {7, 30}});
    const IGameConfigs& configs = Logic().GameConfigs();
    EXPECT_EQ(configs.GetPirateLevelConfig(0).levelUpXp, 10);
    EXPECT_THAT([&] { configs.GetPirateLevelConfig(2); }, ThrowsMessage<Error>(HasSubstr("There is no config")));
    EXPECT_THAT([&] { configs.GetPirateLevelConfig(3); }, ThrowsMessage<Error>(HasSubstr("have 3 levels")));
}

TEST_F(GameLogicTest, TheBarAnnouncesEachLevelOnceEvenWhenInterrupted)
{
    UseLevels({{0, 10}, {1, 20}, {2, 30}});
    Logic().MessageBrokerService().Subscribe<PirateLeveledUpEvent, GameLogicTest>(this, &GameLogicTest::OnLevelUp);
    const auto bar = Resolve<GUIService>().GetPanelView<PirateLevelViewPresenter>("pirate_level_hud");

    bar->SetData(2, 5);
    // Waits only for the first announcement, so that the next SetData cuts into a bar that still
    // has level 2 to show.
    ASSERT_TRUE(StepUntil([&] { return !levelUps.empty(); }));
    bar->SetData(3, 0);
    StepSeconds(4);

    // The second target neither repeats level 1 nor skips level 2.
    EXPECT_THAT(levelUps, ElementsAre(1, 2, 3));
}

TEST_F(GameLogicTest, AnAreaUnlocksOnceAndOnlyAtItsLevel)
{
    const UnlockZoneAreaCommand unlock("zone_level_0", "ZoneObjects_1");
    const IZoneDataProvider& zones = Logic().ZoneDataProvider();
    const ZoneAreaInfo area = zones.GetZoneAreaInfo(unlock.ZoneId, unlock.AreaId);
    const std::size_t islandsBefore = zones.GetZoneIslandEntityInfoList(unlock.ZoneId).size();
    // One level short must throw; the increment below then reaches exactly the level required,
    // which is enough.
    Progress().pirateLevel = area.UnlockPirateLevel - 1;
    EXPECT_THROW(Run(unlock), Error);

    ++Progress().pirateLevel;
    Run(unlock);

    EXPECT_THAT([&] { Run(unlock); }, ThrowsMessage<Error>(HasSubstr("is not ready to unlock")));
    // The new area joins the list behind the one already open, and the refused second attempt has
    // not added it again.
    EXPECT_THAT(Progress().zoneAreasUnlocked[unlock.ZoneId], ElementsAre("ZoneObjects", "ZoneObjects_1"));
    EXPECT_GT(zones.GetZoneIslandEntityInfoList(unlock.ZoneId).size(), islandsBefore);
}

TEST_F(GameLogicTest, QuickTravelIsFreeAtFirstAndThenSpendsCharges)
{
    Player().quickTravelCharges = 1;
    // Below the configured level a trip costs nothing, so the single charge is still there.
    Run(QuickTravelCommand("camp"));
    EXPECT_EQ(Player().quickTravelCharges, 1);

    // Rounded up to the first whole level at which trips are no longer free: a setting of 2.5
    // would give 3.
    Progress().pirateLevel = CeilToInt(Data().GetGameConfig()->infiniteQuickTravelUntilLevel);
    Run(QuickTravelCommand("camp"));
    // The trip before used the only charge, so this one is refused until the recharge restores the
    // configured number.
    EXPECT_THROW(Run(QuickTravelCommand("camp")), Error);
    Run(RechargeQuickTravelChargesCommand());
    EXPECT_EQ(Player().quickTravelCharges, Data().GetGameConfig()->quickTravelCharges);
}

TEST_F(GameLogicTest, AnIslandsTimersAreToldAsTheyStandNow)
{
    using States = OrderListComponent::States;
    const std::vector<RuntimeOrderData> orders = {{"wood", 1, 1}};
    // Saved 100 seconds ago. The producer had 40 left and stands at 40 - 100 = -60; the building
    // had 130 left and stands at 30.
    RuntimeLevelData island{.levelId = "island_level_1", .date = DateTime::Now().AddSeconds(-100)};
    for (const RuntimeGridObjectData& object : std::vector<RuntimeGridObjectData>{
             {.id = "producer", .timedCommEnabled = true, .remainingTime = 40},
             {.id = "building",
             .orderList = orders,
             .currentOrderState = States::UNDER_COMPLETION,
             .completionTime = 130},
             {.id = "waiting", .timedCommEnabled = true, .remainingTime = 500, .orderList = orders}})
        island.runtimeGridObjects.push_back(std::make_shared<RuntimeGridObjectData>(object));
    Database().Set("runtime_island_level_1", island, false, false);

    const std::vector<LevelResourceInfo> infos = Logic().LevelDataProvider().GetLevelResourceInfos("island_level_1");

    ASSERT_EQ(infos.size(), 3u);
    EXPECT_NEAR(infos[0].CooldownTimer, -60, 0.1);
    EXPECT_NEAR(infos[1].CooldownTimer, 30, 0.1);
    EXPECT_TRUE(infos[1].HasOrder);
    // An order that is not under completion has no running time, so -1 is told, even though the
    // object's own timer would still have 400 seconds to go.
    EXPECT_EQ(infos[2].CooldownTimer, -1);
    EXPECT_FALSE(infos[2].HasOrder);

    // The clock now stands before the time of saving. Plain subtraction would give about 3630
    // seconds, but no time counts as passed and the saved 130 is told.
    WallClock::Advance(-3600);
    EXPECT_EQ(Logic().LevelDataProvider().GetLevelResourceInfos("island_level_1")[1].CooldownTimer, 130);
}

} // namespace
} // namespace saltmarrow
