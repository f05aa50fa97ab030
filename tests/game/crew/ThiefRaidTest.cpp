/*
 * Runs thief raids on an island and checks what is stolen, what is recorded and whether the player
 * gets the controls back. Most tests call Steal directly with the fixture's own thief data, which
 * skips the conditions that decide when a raid may start; the first test covers those. A raid
 * needs loot on the island's grid and room for a ship in the zone, and leaves an entry in the
 * saved list of active thieves. However it ends, dragging must work again on both the level and
 * the zone.
 */
#include "game/core/startup/Main.h"
#include "game/framework/gesture/GestureService.h"
#include "game/islands/thieves/ThiefChestLootSetupSystem.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"
#include "tests/game/crew/CrewTest.h"

namespace saltmarrow {
namespace {

constexpr char kLoot[] = "iron_1";
constexpr char kThief[] = "thief_petty";

class ThiefRaidTest : public CrewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrewTest::SetUp());
        Travel("zone_level_0");
        Travel("island_level_0");
        // The required level and an expired cooldown make CanCreateThiefInstance true at the
        // start, so a test can block it with one condition at a time.
        PirateLevel() = Data().GetThiefData(kThief)->minShipLevel;
        Player().thiefSystemCooldown = 0;
        // This is a copy, so the changes to the loot and the amount below do not reach the shared
        // table.
        thiefData = MakePtr(*Data().GetThiefData(kThief));
        thiefData->stealItems = {kLoot};
        thiefData->stealAmount = 2;
    }

    static ThiefInstatiationSystem& Thieves() { return Resolve<ThiefInstatiationSystem>(); }
    static auto& OnRecord() { return Data().GetThievesSaveData()->activeThieves; }
    // Both gesture services must allow dragging; if either is off, the player counts as without
    // controls.
    static bool HasControls()
    {
        const GameSystemGroups& groups = MainObject().Groups();
        return groups.levelGestureService->enableDrag && groups.zoneGestureService->enableDrag;
    }

    Ptr<ThiefData> thiefData;
};

TEST_F(ThiefRaidTest, ARaidWaitsForItsMoment)
{
    ASSERT_TRUE(Thieves().CanCreateThiefInstance());
    Player().showNewZones = true;
    EXPECT_FALSE(Thieves().CanCreateThiefInstance());
    // Each condition is undone before the next is set, so every refusal has a single cause.
    Player().showNewZones = false;
    Database().Set(Constants::DB_KEY_DID_COMPLETE_ARENA, true, false, false);
    EXPECT_FALSE(Thieves().CanCreateThiefInstance());
    Database().Set(Constants::DB_KEY_DID_COMPLETE_ARENA, false, false, false);

    Spawn(kLoot);
    Spawn("locked_thief_chest");
    // With a locked chest on the level no raid begins, yet the cooldown is set all the same.
    Thieves().StartThief();
    EXPECT_FALSE(Thieves().IsRaiding());
    EXPECT_EQ(Player().thiefSystemCooldown, 7200);
}

TEST_F(ThiefRaidTest, OnlyWhatStandsOnTheGridIsTaken)
{
    const GameEntity carried = Spawn(kLoot);
    Spawn(kLoot);
    // The lifted item is off the grid. The thief may take two, but only one stands there, so the
    // record lists one item and the carried one survives.
    Grid().Lift(carried);
    Thieves().Steal(thiefData);
    Step(2);
    EXPECT_FALSE(HasControls());
    EXPECT_FALSE(IsOpen("level_hud"));

    ASSERT_TRUE(StepUntil([] { return !Thieves().IsRaiding(); }, 30));
    EXPECT_EQ(All(kLoot), std::vector{carried});
    EXPECT_EQ(OnRecord().at(0)->stolenItems, std::vector<std::string>{kLoot});
    EXPECT_GT(Player().thiefSystemCooldown, 0);
    EXPECT_TRUE(HasControls());
    EXPECT_TRUE(IsOpen("level_hud"));
}

TEST_F(ThiefRaidTest, NothingIsTakenWhenNoShipCanBeLeftAtSea)
{
    const GameEntity item = Spawn(kLoot);
    const GameEntity cell = item.grid().pivot;
    // Without the zone's objects there is no place for the thief's ship. Steal must then leave
    // everything as it was: the item on its cell, no ship, no record and the controls on.
    Database().Get<RuntimeLevelData>("runtime_zone_level_0")->runtimeZoneObjects.clear();
    Thieves().Steal(thiefData);
    EXPECT_FALSE(Thieves().IsRaiding());
    EXPECT_EQ(item.grid().pivot, cell);
    EXPECT_EQ(CountOf(thiefData->gridShipId), 0);
    EXPECT_TRUE(OnRecord().empty());
    EXPECT_TRUE(HasControls());
}

TEST_F(ThiefRaidTest, ABuildingOnACrowdedShoreKeepsItsPlace)
{
    const std::vector<GameEntity> shore = Grid().GetAllCells([](GameEntity cell) { return cell.row() == 0; });
    const GameEntity item = Spawn(kLoot);
    ASSERT_NE(item.grid().pivot.row(), 0);
    const GameEntity building = Spawn("boathouse_2");
    // The building is moved from wherever it spawned to the first shore cell it fits, and the rest
    // of the grid is filled, so a landing finds no free cell there.
    Grid().DeAttach(building);
    const GameEntity* place = FindIf(shore, [&](GameEntity cell) { return Grid().DoesFit(building, cell); });
    ASSERT_TRUE(place);
    Grid().SetDown(building, *place, false);
    FillGridWith("iron_4");

    // Each attempt lands on a random cell of the shore, and is then called off for want of a place at sea.
    Database().Get<RuntimeLevelData>("runtime_zone_level_0")->runtimeZoneObjects.clear();
    // The landing cell is random, so one attempt could miss the building. Checking after each of
    // thirty makes it likely that the building's cells are hit.
    for (int attempt = 0; attempt < 30; ++attempt) {
        Thieves().Steal(thiefData);
        ASSERT_EQ(building.grid().pivot, *place);
    }
}

TEST_F(ThiefRaidTest, AnEarlyReturnEndsTheRaidOnce)
{
    Spawn(kLoot);
    Spawn(kLoot);
    Thieves().Steal(thiefData);
    const GameEntity thief = All(kThief).at(0);
    ASSERT_TRUE(StepUntil([&] { return thief.thief().target.isEnabled(); }));
    // Destroying the target in mid-approach forces the thief to turn back early.
    thief.thief().target.Destroy();

    ASSERT_TRUE(StepUntil([&] { return thief.thief().moveSpeed == 0; }));
    // The handle is tested before its component is read, since the thief may already be gone. A
    // thief that sets off a second time also ends this wait, and the next check then fails.
    ASSERT_TRUE(StepUntil([&] { return !thief || thief.thief().moveSpeed > 0; }));
    EXPECT_FALSE(thief);
    EXPECT_EQ(CountOf(kLoot), 0);
    EXPECT_TRUE(HasControls());
}

TEST_F(ThiefRaidTest, LootThatIsStillGlidingToItsCellIsFollowed)
{
    const GameEntity item = Spawn(kLoot);
    Thieves().Steal(thiefData);
    const GameEntity thief = All(kThief).at(0);
    ASSERT_TRUE(StepUntil([&] { return thief.thief().target == item; }));
    // The tween is stopped and the item shifted two units, so it no longer lies where its cell is.
    // The thief must go to the item's own position or the wait for its removal runs out.
    item.CancelTween();
    item.SetPosition(item.position() + Vec3(2, 0, 0));

    ASSERT_TRUE(StepUntil([&] { return !item; }));
    EXPECT_TRUE(StepUntil(HasControls));
}

TEST_F(ThiefRaidTest, LeavingInMidRaidGivesTheControlsBack)
{
    // The first round leaves the island for another island, the second leaves that one for the
    // zone, so both kinds of HUD are checked.
    for (const char* destination : {"island_level_1", "zone_level_0"}) {
        Spawn(kLoot);
        Thieves().Steal(thiefData);
        StepSeconds(1);
        Travel(destination);
        // Ten seconds give any delayed step of the abandoned raid time to run on the new level.
        StepSeconds(10);
        EXPECT_TRUE(HasControls());
        EXPECT_TRUE(IsOpen(Data().GetLevelDetails(destination)->isZone ? "zone_hud" : "level_hud"));
    }
    // Back on the first island the loot is gone although the raid was never watched to its end,
    // and each of the two raids has left its record.
    Travel("island_level_0");
    EXPECT_EQ(CountOf(kLoot), 0);
    EXPECT_EQ(Count(OnRecord()), 2);
}

TEST_F(ThiefRaidTest, EachChestHoldsTheLootOfItsOwnRaid)
{
    ThievesSaveData& thieves = *Data().GetThievesSaveData();
    std::vector<GameEntity> chests;
    for (const char* stolen : {"wood_1", "cloth_1"}) {
        chests.push_back(Spawn(thiefData->chestObjectId));
        // The chest is added first, so the count serves as the thief's id: 1 for the wood and 2
        // for the cloth. Each thief is then tied to its chest by the same number.
        thieves.AddThief(Count(chests), kThief, {stolen});
        thieves.CollectFrom(Count(chests), thiefData->chestObjectId);
    }
    // Initialize runs once both records exist. It has to share them out between two chests of the
    // same kind and remove them from the list.
    Resolve<ThiefChestLootSetupSystem>().Initialize();

    const auto holds = [](GameEntity chest, const char* objectId) {
        return FindIf(chest.lootHolder().remainingLoot, [&](const auto& loot) { return loot.objectId == objectId; });
    };
    EXPECT_TRUE(holds(chests[0], "wood_1") && !holds(chests[0], "cloth_1"));
    EXPECT_TRUE(holds(chests[1], "cloth_1") && !holds(chests[1], "wood_1"));
    EXPECT_TRUE(holds(chests[1], thiefData->bonusItems.at(0).c_str()));
    EXPECT_TRUE(OnRecord().empty());
}

} // namespace
} // namespace saltmarrow
