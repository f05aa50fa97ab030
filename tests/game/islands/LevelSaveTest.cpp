/*
 * Checks what survives when a level is left, reloaded or quit. The usual path is to put objects on
 * an emptied island, leave it, move the clock and come back, then look at the grid, the player's
 * data or the saved database rows. A return rebuilds the level's objects, so the tests look them
 * up again by cell or id instead of using entities held from before.
 */
#include "tests/game/islands/IslandTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace saltmarrow {

using LevelSaveTest = IslandTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs on GameTest, because the setup of IslandTest would clear away the objects this looks for.
TEST_F(GameTest, AFirstVisitShowsCloudsAndNotWhatTheyHide)
{
    EXPECT_EQ(Resolve<GridService>().GetCell(9, 5).cell().occupant.objectId(), "cloud_2");
    EXPECT_FALSE(Resolve<SceneSystem>().GetEntityWithObjectId("wood_node"));
    EXPECT_THAT(SavedRow("runtime_island_level_0"), HasSubstr("sawmill_0"));
}

TEST_F(LevelSaveTest, TheIslandKeepsItsOwnAndTheDeckTravels)
{
    const std::int64_t uniqueId = Put("wood_2", 4, 4).uniqueId();
    // A deck cell. The ship level counts its columns from 0, so column -5 here is column 0 there,
    // and the rope is expected at (2, 0) after the switch.
    Put("rope_2", 2, -5);
    Put("weapon_1_1", 3, -4);
    // Of the two weapons, only the one on an extension cell counts as mounted and reaches
    // weaponIds; the one on the plain deck cell does not.
    Put("weapon_1_0", Grid().GetAllCellsWithTypeId("extension").front());
    Leave();
    EXPECT_THAT(Player().weaponIds, ElementsAre("weapon_1_0"));

    Enter("ship_level_0");
    EXPECT_EQ(IdAt(2, 0), "rope_2");
    EXPECT_EQ(CountOf("wood_2"), 0);
    ComeBackAfter(1);
    EXPECT_EQ(At(4, 4).uniqueId(), uniqueId);
    EXPECT_EQ(IdAt(2, -5), "rope_2");
    EXPECT_EQ(CountOf("ship_hull_0"), 1);
}

TEST_F(LevelSaveTest, TimersCatchUpOnceHoweverOftenTheLevelIsReloaded)
{
    const GameEntity source = Put("wood_source", 4, 4); // one more every 5 seconds, up to 16
    source.objectContainer().currentAmount = 2;
    source.timedCommand().enabled = true;
    source.timedCommand().remainingTime = 2;
    OrderListComponent& list = Put("sawmill_1", 6, 2).orderList();
    list.currentState = OrderListComponent::States::UNDER_COMPLETION;
    list.completionTime = 100;
    Put("trader_post", 1, 3).ReplaceTrade({.isCooldown = true, .cooldown = 14});

    // Away for 13 seconds, the source is due at 2, 7 and 12 seconds, so 2 becomes 5. The order
    // list goes from 100 to 87 and the trade cooldown from 14 to 1. The two reloads that follow
    // must neither add to this nor take from it.
    ComeBackAfter(13);
    ComeBackAfter(0);     // before the due timeouts have run
    ComeBackAfter(-3600); // the clock was set back
    EXPECT_NEAR(At(6, 2).orderList().completionTime, 87, 0.01f);
    Step(2);
    EXPECT_EQ(At(4, 4).objectContainer().currentAmount, 5);
    EXPECT_TRUE(Find("trader_post").trade().isCooldown);
    // The last second of the cooldown runs out in play, which shows that the timer goes on after
    // the reload.
    StepSeconds(1.1f);
    EXPECT_FALSE(Find("trader_post").trade().isCooldown);

    Leave();
    EXPECT_FALSE(Resolve<GridLevelObjectsLoaderSystem>().DidAnyTimerCompleteForLevel(kIsland));
    WallClock::Advance(3600);
    EXPECT_TRUE(Resolve<GridLevelObjectsLoaderSystem>().DidAnyTimerCompleteForLevel(kIsland));
    Enter(kIsland);
    Step(2);
    // An hour would be worth 720 more, but the source stops at its limit of 16.
    EXPECT_EQ(At(4, 4).objectContainer().currentAmount, 16);
    EXPECT_EQ(CountOf("wood_1"), 1);
}

TEST_F(LevelSaveTest, ACarriedObjectIsSavedWhereItStood)
{
    // Lifted and not set down, so the objects are in hand when the level is saved. The sum at the
    // end catches one that was lost as well as one saved twice.
    Grid().Lift(Put("wood_2", 4, 4));
    Grid().Lift(Put("rope_2", 2, -5));
    ComeBackAfter(1);
    EXPECT_EQ(IdAt(4, 4), "wood_2");
    EXPECT_EQ(IdAt(2, -5), "rope_2");
    EXPECT_EQ(CountOf("wood_2") + CountOf("rope_2"), 2);
}

TEST_F(LevelSaveTest, AnObjectWithoutRoomWaitsInTheRecordUntilThereIsSome)
{
    const GameEntity source = Put("wood_source", 4, 4);
    Grid().Lift(source);
    // The cell the source was lifted from is filled too, so SetDown finds no place and the entity
    // is gone. From here on only the record knows of it.
    FillWith("coin_4");
    EXPECT_FALSE(Grid().SetDown(source));
    EXPECT_FALSE(source);

    ComeBackAfter(1);
    EXPECT_EQ(CountOf("wood_source"), 0);
    EXPECT_EQ(TakeErrors().size(), 1);

    Remove(At(2, 2));
    ComeBackAfter(1);
    EXPECT_EQ(IdAt(2, 2), "wood_source");
    // A second reload shows that the object left the waiting entries when it was placed; if it
    // were still among them, there would be two.
    ComeBackAfter(1);
    EXPECT_EQ(CountOf("wood_source"), 1);
}

TEST_F(LevelSaveTest, SalvageThatFindsNoDeckCellStaysOnTheList)
{
    FillWith("coin_4");
    // Salvage may also land on extension cells, which FillWith leaves free. They are filled here
    // so that (2, -5) is the one free deck cell, enough for the first of the two things.
    for (GameEntity slot : Grid().GetAllCellsWithTypeId("extension"))
        Put("weapon_1_0", slot);
    Remove(At(2, -5));
    Player().collectedObjectsFromZone = {"rope_1", "cloth_1"};
    ComeBackAfter(1);
    EXPECT_EQ(IdAt(2, -5), "rope_1");
    EXPECT_THAT(Player().collectedObjectsFromZone, ElementsAre("cloth_1"));
}

// Each thing brought home lands on a free deck cell drawn at random, beside what is on deck as often as anywhere else.
TEST_F(LevelSaveTest, SalvageLandsOnAFreeDeckCellDrawnAtRandom)
{
    const auto deck = [] { return Grid().GetAllCellsWithTypeId(GridService::TypeIds{"ship", "extension"}); };
    GridService::Cells free;
    std::ranges::copy_if(deck(), std::back_inserter(free), [](GameEntity cell) { return !Grid().IsOccupied(cell); });
    ASSERT_GT(free.size(), 4u);
    const std::pair<int, int> middle(free[free.size() / 2].row(), free[free.size() / 2].column());
    Put("crate_wood", free[free.size() / 2]);

    std::set<std::pair<int, int>> landings;
    int beside = 0;
    for (int load = 0; load < 24; ++load) {
        Player().collectedObjectsFromZone = {"crate_rope"};
        ComeBackAfter(1);
        EXPECT_TRUE(Player().collectedObjectsFromZone.empty());
        // Kept in a local because deck() returns a new list each time, and the iterator found
        // below points into it.
        const GridService::Cells cells = deck();
        const auto cell = std::ranges::find_if(cells, [](GameEntity each) {
            return Grid().IsOccupied(each) && each.cell().occupant.objectId() == "crate_rope";
        });
        ASSERT_NE(cell, cells.end());
        landings.emplace(cell->row(), cell->column());
        // Counts a landing when the larger of the row and column distances is 1, so diagonal
        // neighbours of the crate are included.
        beside += std::max(std::abs(cell->row() - middle.first), std::abs(cell->column() - middle.second)) == 1;
        // Frees the cell again, so that each load draws from the same free cells.
        Remove(cell->cell().occupant);
    }
    EXPECT_GT(landings.size(), 4u);
    EXPECT_GT(beside, 0);
}

TEST_F(LevelSaveTest, QuittingSavesUnlessATutorialForbidsIt)
{
    Put("iron_4", 4, 4);
    // With persistence off, time away must leave the row as it was; with it on, quitting alone is
    // enough to write the iron.
    Resolve<LevelPersistentSystem>().enablePersistence = false;
    SpendTimeAway(1);
    EXPECT_THAT(SavedRow("runtime_island_level_0"), Not(HasSubstr("iron_4")));

    Resolve<LevelPersistentSystem>().enablePersistence = true;
    engine->Quit();
    EXPECT_THAT(SavedRow("runtime_island_level_0"), HasSubstr("iron_4"));
}

TEST_F(LevelSaveTest, TheIslandIsOnDiskBeforeAFightBegins)
{
    Put("iron_4", 4, 4);
    Leave();
    Enter("arena_level_1");
    EXPECT_THAT(SavedRow("runtime_island_level_0"), HasSubstr("iron_4"));
    EXPECT_THAT(SavedRow("player_data"), Not(HasSubstr("arena_level_1")));

    Data().GetCurrencyData()->softCurrency = 4321;
    engine->Quit();
    EXPECT_THAT(SavedRow("currency_data"), HasSubstr("4321"));
    EXPECT_EQ(SavedRow("runtime_arena_level_1"), "");
}

TEST_F(LevelSaveTest, OverlappingSwitchesBuildOneLevel)
{
    Put("wood_2", 4, 4);
    // The second switch is asked for before the first has had a frame to finish. The last request
    // wins, and nothing from the zone may be left on the grid.
    Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0");
    Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen(kIsland);
    EXPECT_TRUE(Resolve<GUIService>().IsInState("loading_state"));
    StepSeconds(0.5f);
    EXPECT_EQ(Player().currentLevelId, kIsland);
    EXPECT_EQ(CountOf("wood_2"), 1);
    EXPECT_TRUE(Entities(GameMatcher::ZoneObject).empty());
    EXPECT_TRUE(Resolve<GUIService>().IsInState("level_hud_state"));
}

TEST_F(LevelSaveTest, AZonesFirstRecordHidesAreasThatAreNotUnlocked)
{
    const auto area = Data().GetZoneMapDataByZone("zone_level_0").back();
    // The level is just what the last area asks for, and its cloud is still expected in the
    // record: reaching the level does not by itself unlock the area.
    Data().GetProgressionData()->pirateLevel = area->pirateLevel;
    // Writes the zone's first record without the zone being entered.
    Resolve<LevelPersistentSystem>().SaveLevel("zone_level_0", true, false);
    EXPECT_THAT(SavedRow("runtime_zone_level_0"), HasSubstr('"' + area->areaCloudId + '"'));
    EXPECT_THAT(SavedRow("runtime_zone_level_0"), HasSubstr(Data().GetLevelDetails(kIsland)->zoneObjectId));
}

} // namespace saltmarrow
