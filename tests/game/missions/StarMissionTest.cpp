/*
 * Follows star missions from the draw through progress to the reward, an expiry or a purchase with
 * gems. SetUp leaves "star_beams" and two drawn missions held, and the tests then edit that
 * progression data directly. The mission system answers to reported creations, steps and the ship
 * upgrade event, while the details card is worked by clicks. An open card stops game time, so
 * tests that close it in different ways also check that time runs again.
 */
#include "game/core/data/DatabaseService.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/missions/StarMissionHUDSystem.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "game/framework/tutorial/TutorialService.h"
#include "tests/game/missions/StoryTest.h"

#include <set>

namespace saltmarrow {

namespace {

constexpr char kDetails[] = "star_mission_details";

class StarMissionTest : public StoryTest {
protected:
    // The player holds "star_beams", which wants two of "wood_2", and two missions of the draw.
    void SetUp() override
    {
        // A fatal failure inside the base call would return from that call alone; the wrapper
        // stops this SetUp too.
        ASSERT_NO_FATAL_FAILURE(StoryTest::SetUp());
        Data().GetProgressionData()->pirateLevel = 2;
        const auto row = Data().GetStarMission("star_beams");
        // Added before the draw, so that "star_beams" is held whatever the draw picks for the
        // remaining slots.
        Held().AddStarMission(row->id, row->expireTime, row->tag, row->type);
        Stars().TryAddNewMissions();
    }

    static StarMissionSystem& Stars() { return Resolve<StarMissionSystem>(); }
    static StarMissionProgressionData& Held() { return *Data().GetStarMissionProgressionData(); }
    static Ptr<ActiveStarMission> Beams() { return Held().GetStarMission("star_beams"); }
    static void OpenBeams() { Click(Resolve<StarMissionHUDSystem>().GetStartMissionHUDRectTr("star_beams")); }
    // Reports a creation straight to the mission system without spawning anything, so one call can
    // carry more than the mission wants.
    static void Make(const std::string& id, int amount)
    {
        Stars().TryUpdateStarMission(Constants::SM_CREATE_OBJECT, amount, id, Vec3(0));
    }
};

TEST_F(StarMissionTest, ProgressCountsMatchesUpToTheAmount)
{
    Make("wood_1", 1);
    // This one is a real spawn, so the count also has to arrive by the game's own route. The
    // "wood_1" before it adds nothing; 1 and then 5 more would make 6, which is held at the wanted
    // 2.
    Run(SpawnOnGridRecord("wood_2"));
    EXPECT_EQ(Beams()->currentAmount, 1);
    EXPECT_EQ(Beams()->state, StarMissionState::ACTIVE);
    Make("wood_2", 5);
    EXPECT_EQ(Beams()->currentAmount, 2);
    EXPECT_EQ(Beams()->state, StarMissionState::COMPLETED);
}

TEST_F(StarMissionTest, ACollectionPaysOnceThoughAnotherMissionExpiredUnderTheOpenCard)
{
    Make("wood_2", 2);
    OpenBeams();
    // Slot 0 is "star_beams", added first in SetUp, so this expires one of the drawn missions
    // while the card shows the other.
    Held().activeStarMissions[1]->remainingTime = 0;
    Step();

    // Counted after the expiry has been stepped, so the difference below comes from collecting
    // alone.
    const int chests = CountOf("chest_small");
    Click(kDetails, "collect_button");
    // A second collection, past the closed card, must not bring a second chest.
    Stars().ForceCollectStarMission("star_beams");
    EXPECT_EQ(CountOf("chest_small"), chests + 1);
    EXPECT_FALSE(IsOpen(kDetails));
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
}

TEST_F(StarMissionTest, AMissionThatRunsOutClosesItsCardAndIsReplacedFromAnotherFamily)
{
    OpenBeams();
    Beams()->remainingTime = 0;
    Step();
    EXPECT_FALSE(IsOpen(kDetails));
    EXPECT_FALSE(GameTimeSystem::TimeStopped());

    const std::vector<std::string> tags = Stars().GetCurrentActiveStarMissionTags();
    // Three different tags prove both that the empty slot was filled and that no family is held
    // twice.
    EXPECT_EQ(std::set(tags.begin(), tags.end()).size(), 3u);
    EXPECT_FALSE(Contains(tags, "make"));
}

// Slots are drawn at a group start, a ship upgrade, an expiry or a collection; a new pirate level alone draws nothing.
TEST_F(StarMissionTest, ALevelReachedIsDrawnForAtTheNextShipUpgrade)
{
    Held().activeStarMissions.clear();
    Data().GetProgressionData()->pirateLevel = 0;
    Stars().TryAddNewMissions();
    Step();
    ASSERT_TRUE(Held().activeStarMissions.empty()) << "the draw has odd jobs for a player of no level";

    Data().GetProgressionData()->pirateLevel = 2;
    Step();
    EXPECT_TRUE(Held().activeStarMissions.empty());
    // The same data that gave nothing on a step fills all three slots once the event arrives.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, "");
    EXPECT_EQ(Held().GetActiveStarMissionCount(), 3);
}

// The lesson about the stars at the side comes with the first draw that holds any, never over empty slots.
TEST_F(StarMissionTest, TheLessonOnOddJobsComesWhenThereAreSome)
{
    // Clears the lesson's completion mark, so that it is able to start in this test.
    Resolve<DatabaseService>().Set("complete_star_missions", false, false, false);
    TutorialService::ForceCompleteTutorial("hiring");
    Held().activeStarMissions.clear();
    Data().GetProgressionData()->pirateLevel = 0;
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, "");
    EXPECT_FALSE(TutorialService::IsTutorialActive()) << "no odd job to show";

    Data().GetProgressionData()->pirateLevel = 2;
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, "");
    ASSERT_TRUE(TutorialService::IsTutorialActive());
    EXPECT_EQ(TutorialService::CurrentTutorial()->id, "star_missions");
    EXPECT_EQ(Held().GetActiveStarMissionCount(), 3);
}

TEST_F(StarMissionTest, GemsFinishAMissionOnlyWhenThereAreEnough)
{
    // A reference, so later reads show what the purchases took.
    int& gems = Data().GetCurrencyData()->hardCurrency;
    const int price = Data().GetStarMission("star_beams")->completeHCcost;
    gems = price - 1;
    OpenBeams();
    Click(kDetails, "quick_complete");
    EXPECT_TRUE(Shows("generic_yes_no_panel", "Not enough gems"));
    EXPECT_EQ(Beams()->state, StarMissionState::ACTIVE);

    // Enough for two purchases, so a repeated charge would show: with a price of 5, 10 gems must
    // end at 5 and not at 0.
    gems = 2 * price;
    Click(kDetails, "quick_complete");
    Click(kDetails, "quick_complete");
    EXPECT_EQ(gems, price);
    EXPECT_TRUE(Shows(kDetails, "Collect"));
}

TEST_F(StarMissionTest, ALevelSwitchUnderTheCardRestartsTimeAndTheRewardWaitsForLand)
{
    Make("wood_2", 2);
    OpenBeams();
    Travel("zone_level_0");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());

    // The mission is completed, yet collecting at sea leaves it in that state, still to be paid
    // out.
    OpenBeams();
    Click(kDetails, "collect_button");
    EXPECT_EQ(Beams()->state, StarMissionState::COMPLETED);
}

TEST_F(StarMissionTest, NothingCountsInTheArena)
{
    Travel("arena_level_1");
    Make("wood_2", 1);
    EXPECT_EQ(Beams()->currentAmount, 0);
}

} // namespace

} // namespace saltmarrow
