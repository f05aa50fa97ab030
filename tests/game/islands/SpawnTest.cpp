/*
 * Executes spawn, loot and unlock commands on a loaded island and reads the grid back to see where
 * things land, what gives way, and what stays undone when there is no room. Tests arrange the
 * cells first, often by filling the grid with coin_4 and emptying a chosen few, so that the
 * expected place is the only one possible. The callback given to Execute hands back the spawned
 * entity or the completed flag. Complaints made by a command are taken out with TakeErrors, which
 * the tests do where they expect one.
 */
#include "game/islands/trade/DynamicTradeSpawnerSystem.h"
#include "tests/game/islands/IslandTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {

using SpawnTest = IslandTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SpawnTest, ARunEndsAtTheFirstObjectWithoutRoom)
{
    FillWith("coin_4");
    Remove(At(5, 5));
    // Three are asked for and one cell is free: the first takes (5, 5), the second finds no room,
    // and the run ends there.
    CommandData three = SpawnOnGridRecord("wood_0");
    three.count = 3;
    int reports = 0;
    // The command runs at (2, 2), which is taken, so the object has to find (5, 5) by itself. The
    // callback comes once for the whole run, not once per object.
    Commands().Execute([&](const CommandCallback&) { ++reports; }, three, Cell(2, 2), GameEntity());

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(IdAt(5, 5), "wood_0");
    EXPECT_EQ(CountOf("wood_0"), 1);
    // ElementsAre with one matcher demands exactly one error, so the third object must not be
    // tried after the second has failed.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not fit the entity wood_0")));
}

TEST_F(SpawnTest, OthersArePushedAsideEvenWhenTheOnlyRoomIsAtTheGivenCell)
{
    for (GameEntity cell : Grid().GetAllCellsWithTypeId("grid")) {
        // Four wood_0 lie in rows 4 and 5, columns 2 and 3, and rocks on the rest. Only cells of
        // type "grid" are filled, so cells of other types stay as they were.
        const bool isInSquare = (cell.row() == 4 || cell.row() == 5) && (cell.column() == 2 || cell.column() == 3);
        Put(isInSquare ? "wood_0" : "deco_rock", cell);
    }
    EXPECT_EQ(Put("sawmill_1", 4, 2).grid().pivot, Cell(4, 2));
    // Still four: the wood that made way for the sawmill was moved, not destroyed.
    EXPECT_EQ(Resolve<SceneSystem>().GetAllEntitiesWithTypeOnGrid("wood").size(), 4);
}

TEST_F(SpawnTest, AnObjectMayBeDestroyedByItsOwnSpawnCommand)
{
    // The object names this record by its key in onSpawnCommand, and destroyTrigger makes the
    // command remove the object that set it off, here the one just being placed.
    Database().Set("vanish", CommandData{.type = "SPAWN_ON_GRID", .destroyTrigger = true}, false, false);
    Design<GridObjectDataExtension>("iron_3").onSpawnCommand = "vanish";
    // The entity that comes back from a placement can already be gone, so it has to be tested
    // before use.
    EXPECT_FALSE(Put("iron_3", 4, 4));
    EXPECT_FALSE(At(4, 4));
    // Discovery is recorded although the object did not outlive its own spawn.
    EXPECT_TRUE(Data().HasDiscovered("iron_3"));
}

TEST_F(SpawnTest, AChestKeepsWhatDoesNotFitAndGoesWithItsLastItem)
{
    const GameEntity crate = Put("crate_wood", 4, 4);
    // The last number is how many of the item are left. A single free cell at (2, 2) cannot hold
    // sawmill_1, so the count stays 1 and the chest stays too.
    crate.lootHolder().remainingLoot = {{"", "sawmill_1", 1}};
    FillWith("coin_4");
    Remove(At(2, 2));
    Commands().Execute({}, "take_loot", crate);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate.lootHolder().GetTotalLootCount(), 1);

    crate.lootHolder().remainingLoot = {{"", "rope_1", 1}};
    // The cell is read beforehand because the crate's grid data goes with the crate.
    const GameEntity cell = crate.grid().pivot;
    Commands().Execute({}, "take_loot", crate);
    EXPECT_FALSE(crate);
    // (2, 2) is still free, yet the last item takes the cell that the vanishing chest leaves.
    EXPECT_EQ(cell.cell().occupant.objectId(), "rope_1");
}

// Each item goes to the free cell nearest the chest's, so they lie together about it, and the last one, which takes the
// chest away, lands on the chest's own cell.
TEST_F(SpawnTest, LootLiesOnTheCellsNearestItsChestAndTheLastOnTheChestsOwn)
{
    const GameEntity crate = Put("crate_wood", 4, 4);
    const GameEntity cell = crate.grid().pivot;
    // Four of one item take four commands: three leave the chest standing, and the fourth empties
    // it.
    crate.lootHolder().remainingLoot = {{"", "rope_1", 4}};
    Step();
    std::vector<GameEntity> made;
    for (int taken = 0; taken < 4; ++taken) {
        Commands().Execute([&](const CommandCallback& result) { made.push_back(result.spawned); }, "take_loot", crate);
        StepSeconds(1);
    }
    ASSERT_EQ(made.size(), 4);
    for (int i = 0; i < 3; ++i) {
        const GameEntity pivot = made[i].grid().pivot;
        // Row and column distances are added, so 1 means directly above, below, left or right; a
        // diagonal neighbour would give 2 and fail.
        EXPECT_EQ(std::abs(pivot.row() - cell.row()) + std::abs(pivot.column() - cell.column()), 1)
            << i << " on " << pivot.row() << " " << pivot.column();
    }
    EXPECT_FALSE(crate);
    EXPECT_EQ(made[3].grid().pivot, cell);
}

// A given cell where the thing fits is where it goes, however far from where the command runs.
TEST_F(SpawnTest, AThingGoesToItsGivenCellWhereItFits)
{
    GameEntity made;
    // Position and cell are passed separately: the command runs at (2, 2) but names (9, 4).
    // Placement by position would come out near (2, 2) instead.
    Commands().Execute([&](const CommandCallback& result) { made = result.spawned; }, SpawnOnGridRecord("wood_0"),
                       Cell(2, 2).position(), Cell(9, 4), GameEntity());
    ASSERT_TRUE(made);
    EXPECT_EQ(made.grid().pivot, Cell(9, 4));
}

TEST_F(SpawnTest, AnUnlockedChestHoldsTheLockedOnesLoot)
{
    const GameEntity locked = Put("locked_thief_chest", 4, 4);
    // A loot id and a count set by hand make it possible to tell loot carried over from loot
    // freshly made for the new chest.
    locked.ReplaceLootHolder({"stolen", {{"", "rope_2", 3}}});
    Commands().Execute({}, "unlock_chest_thief", locked);
    EXPECT_FALSE(locked);
    // The unlocked chest stands on the same cell, and both the id and the three items have moved
    // over to it.
    EXPECT_EQ(At(4, 4).lootHolder().triggerLootId, "stolen");
    EXPECT_EQ(At(4, 4).lootHolder().GetTotalLootCount(), 3);
}

TEST_F(SpawnTest, AnObjectSentToAFullIslandTakesAResourcesPlaceOrWaits)
{
    const auto send = [](const std::string& id) {
        // Starts as false, so a command that never calls back counts as not completed.
        bool completed = false;
        Commands().Execute([&](const CommandCallback& result) { completed = result.completed; },
                           CommandData{.type = "SPAWN_IN_ISLAND", .output = id}, GameEntity());
        return completed;
    };
    Put("rope_0", 4, 4);
    FillWith("coin_4");
    EXPECT_TRUE(send("npc_dot"));
    // rope_0 was the object that gave up its place; the coins around it did not.
    EXPECT_EQ(IdAt(4, 4), "npc_dot");

    // Now coins and npc_dot fill the island and nothing yields. The command fails with one error,
    // but the object is remembered and appears once a cell is free and the player has come back.
    EXPECT_FALSE(send("npc_clinker"));
    EXPECT_EQ(TakeErrors().size(), 1);
    Remove(At(2, 2));
    ComeBackAfter(1);
    EXPECT_EQ(IdAt(2, 2), "npc_clinker");
}

TEST_F(SpawnTest, AnIslandNeverVisitedGetsItsOwnObjectsAndTheOneSentThere)
{
    const CommandData send{
        .type = "SPAWN_IN_ISLAND", .output = "crate_rope", .payload = {{"ISLAND_LOCATION", "island_level_1"}}};
    Commands().Execute({}, send, GameEntity());
    // The payload names another island, so nothing may appear on the present one.
    EXPECT_EQ(CountOf("crate_rope"), 0);
    Leave();
    Enter("island_level_1");
    // The island's own objects must still be set out on the first visit; the crate waiting for it
    // comes in addition and does not stand in for them.
    EXPECT_EQ(CountOf("ropewalk_0"), 1);
    EXPECT_GT(Find("crate_rope").lootHolder().GetTotalLootCount(), 0);
}

TEST_F(SpawnTest, TradersComeToTheCampInTurnUpToThree)
{
    const auto tryArrival = [] {
        // An arrival sets a new cooldown, so it is cleared before each attempt; otherwise only the
        // first attempt could succeed.
        Player().dynamicTradeCooldown = 0;
        Resolve<DynamicTradeSpawnerSystem>().TryInstatiateDynamicTrader();
        return Resolve<SceneSystem>().GetAllEntitiesWithTypeOnGrid("dynamic_trader").size();
    };
    Leave();
    Enter("camp_island_level");
    TutorialService::CompleteAllTutorials();
    EXPECT_EQ(tryArrival(), 0) << "too early in the game";

    Data().GetProgressionData()->pirateLevel = 4;
    // The stored index chooses who comes next: from 17 it is trader_timber, then trader_silk.
    Database().Set("dynamic_trade_index", 17, true, false);
    EXPECT_EQ(tryArrival(), 1);
    EXPECT_EQ(CountOf("trader_timber"), 1);
    EXPECT_GT(Player().dynamicTradeCooldown, 0);
    tryArrival();
    EXPECT_EQ(CountOf("trader_silk"), 1);
    tryArrival();
    // The third trader came with the attempt before; this fourth one adds nobody, as three is the
    // limit.
    EXPECT_EQ(tryArrival(), 3);
    // Three arrivals starting at 17 lead to 0, so the index wraps round instead of growing.
    EXPECT_EQ(Database().Get<int>("dynamic_trade_index"), 0);
}

TEST_F(SpawnTest, ACommandGivenOnlyAPositionRunsAtTheNearestCell)
{
    // The point lies a little off the centre of (9, 4) on both ground axes but is still closer to
    // it than to its neighbours.
    Commands().Execute({}, SpawnOnGridRecord("wood_0"), Cell(9, 4).position() + Vec3(1, 0, 1), GameEntity());
    EXPECT_EQ(IdAt(9, 4), "wood_0");
}

TEST_F(SpawnTest, WhatAppearsIsPutWhereNoCharacterHidesIt)
{
    const GameEntity maud = Put("npc_maud", 4, 2);
    Step();
    ASSERT_TRUE(Grid().IsOutOfSight(Cell(5, 1), {})) << "the cell behind her";
    GameEntity made;
    Commands().Execute([&](const CommandCallback& result) { made = result.spawned; }, SpawnOnGridRecord("wood_1"),
                       Cell(5, 1), maud);
    ASSERT_TRUE(made);
    const GameEntity pivot = made.grid().pivot;
    EXPECT_NE(pivot, Cell(5, 1));
    EXPECT_FALSE(Grid().IsOutOfSight(pivot, made));
    // Row and column distances together may be at most 2, so moving into sight must not send the
    // object across the island.
    EXPECT_LE(std::abs(pivot.row() - 5) + std::abs(pivot.column() - 1), 2) << "and still near where it was meant to be";

    // What a level puts back keeps its cell, and only a character hides a cell.
    EXPECT_EQ(IdAt(5, 1), "");
    Put("wood_1", 5, 1);
    EXPECT_EQ(IdAt(5, 1), "wood_1");
    // (3, 5) lies one row on and one column back from the palm, just as (5, 1) does from npc_maud,
    // so the two cases differ only in what stands in front.
    Put("deco_palm", 2, 6);
    Step();
    EXPECT_FALSE(Grid().IsOutOfSight(Cell(3, 5), {})) << "behind a palm";
}

TEST_F(SpawnTest, ACrewMemberWhoIsNotOnDutyIsOnlyCollectedAtTheCamp)
{
    const CommandData draw{.type = "SPAWN_CREW_GOTCHA", .count = 1};
    Commands().Execute({}, draw, Cell(4, 4), GameEntity());
    EXPECT_EQ(Entities(GameMatcher::CrewMember).size(), 1);

    Leave();
    Enter("camp_island_level");
    // Counted after entering, since the camp may already have crew of its own. The draw there adds
    // to the discovered list but puts no further member on the ground.
    const std::size_t present = Entities(GameMatcher::CrewMember).size();
    const std::size_t met = Data().GetCrewData()->discoveredCrewMembers.size();
    Commands().Execute({}, draw, Cell(4, 4), GameEntity());
    EXPECT_EQ(Entities(GameMatcher::CrewMember).size(), present);
    EXPECT_EQ(Data().GetCrewData()->discoveredCrewMembers.size(), met + 1);
}

TEST_F(SpawnTest, WhatAppearsKeepsOffTheMatsUnlessItIsMeantForOneOrThereIsNoOtherRoom)
{
    const GridService::Cells mats = Grid().GetAllCellsWithTypeId(GridService::TypeIds{"shop", "trade"});
    ASSERT_FALSE(mats.empty());
    const GameEntity mat = mats.front();
    // The ground cell next to the mat, and the one farthest from it.
    const GridService::Cells ground = Grid().GetAllCellsWithTypeId("grid");
    const auto distanceTo = [](GameEntity from) {
        return [from](GameEntity to) { return Distance(from.position(), to.position()); };
    };
    const GameEntity beside = *std::ranges::min_element(ground, {}, distanceTo(mat));
    // Measured from the cell where the commands will run, so a nearest-first search reaches the
    // mats long before this one.
    const GameEntity farthest = *std::ranges::max_element(ground, {}, distanceTo(beside));
    FillWith("coin_4");
    // Filling covered the mats as well. With them and the far cell emptied, those are the only
    // places left to choose from.
    for (GameEntity each : mats)
        Remove(each.cell().occupant);
    Remove(farthest.cell().occupant);

    // Animated and silent spawns must follow the same rule, so both are tried on the same
    // arrangement.
    for (const bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "appearing" : "put back");
        CommandData loot = SpawnOnGridRecord("rope_1");
        loot.animate = animate;
        Commands().Execute({}, loot, beside, GameEntity());
        EXPECT_EQ(IdAt(farthest.row(), farthest.column()), "rope_1") << "the free cell far off, not the mat beside";
        EXPECT_FALSE(Grid().IsOccupied(mat));
        // Frees the cell again for the next round.
        Remove(farthest.cell().occupant);
    }

    // With the far cell filled the mats are the only room, which makes them acceptable.
    Put("coin_4", farthest);
    Commands().Execute({}, SpawnOnGridRecord("rope_1"), beside, GameEntity());
    EXPECT_EQ(CountOf("rope_1"), 1) << "with no other room it goes on a mat";
    EXPECT_TRUE(std::ranges::any_of(mats, [](GameEntity each) { return Grid().IsOccupied(each); }));

    // The rope went to a mat that the test does not know beforehand, so all are looked through and
    // cleared.
    for (GameEntity each : mats)
        if (Grid().IsOccupied(each))
            Remove(each.cell().occupant);
    EXPECT_EQ(Put("rope_2", mat).grid().pivot, mat) << "what is given onto a mat, as a trade's goods are, stays there";
}

} // namespace saltmarrow
