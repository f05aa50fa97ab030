/*
 * Checks the rules for reading design tables and player data: currency limits, level ranges,
 * weights, mission order and loot. Tests fill the database with small tables, set the pirate level
 * or progress, and query the provider or GameUtils. Random picks are repeated many times through
 * Outcomes and compared as a set, which shows both what can be drawn and what is kept out.
 */
#include "game/core/utils/GameUtils.h"
#include "tests/game/core/StoreTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using DataProviderTest = StoreTest;

// Two equally likely results are practically certain to both turn up in 200 draws. The set is
// sorted, so expectations list results alphabetically, not in table order.
template <class Draw>
std::set<std::string> Outcomes(Draw draw)
{
    std::set<std::string> seen;
    for (int count = 0; count < 200; ++count)
        seen.insert(draw());
    return seen;
}

TEST_F(DataProviderTest, BalancesStayBetweenZeroAndTheLargestInt)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    Database().Set(Constants::DB_KEY_CURRENCY_DATA, CurrencyData{300, 10}, true, false);
    // Spending 500 of 300 stops at 0, and gaining the largest int on top of 10 stays at that limit
    // instead of wrapping.
    Data().SpendSC(500);
    Data().GainHC(kMax);
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, 0);
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, kMax);

    // The smallest int has no positive counterpart, so plain negation would overflow. Spending it
    // must still lift the balance to the limit.
    Data().SpendSC(std::numeric_limits<int>::min());
    Data().SpendHC(kMax - 7);
    EXPECT_TRUE(Data().HasSC(kMax));
    EXPECT_TRUE(Data().HasHC(7));
    EXPECT_FALSE(Data().HasHC(8));
}

TEST_F(DataProviderTest, ShopDrawsOnlyOffersThatAreAvailable)
{
    SetPirateLevel(5);
    // At level 5 a minimum of 5 lets an offer in, while a maximum of 5 already shuts it out.
    // "teaser" is still locked but may be shown, as it lacks showOnlyWhenUnlocked. "weightless"
    // has no weight, yet is drawn as the only offer in its slot; slot 2 has none and gives an
    // empty result.
    AddTable<ItemShopData>({
        {.objectId = "unbounded", .weight = 1, .minShipLevel = 5, .showOnlyWhenUnlocked = true},
        {.objectId = "outgrown", .weight = 1, .maxShipLevel = 5, .showOnlyWhenUnlocked = true},
        {.objectId = "teaser", .weight = 1, .minShipLevel = 9},
        {.objectId = "bought", .weight = 1, .singlePurchase = true},
        {.objectId = "weightless", .slotIndex = 1},
    });
    // A single purchase is remembered under "purchase_" plus the object id.
    Database().Set("purchase_bought", true, true, false);

    EXPECT_THAT(Outcomes([] { return Data().GetWeightedItemShopData(0)->objectId; }),
                ElementsAre("teaser", "unbounded"));
    EXPECT_EQ(Data().GetWeightedItemShopData(1)->objectId, "weightless");
    EXPECT_FALSE(Data().GetWeightedItemShopData(2));
}

TEST_F(DataProviderTest, RowsWithoutAnUpperBoundAreOnlyAFallback)
{
    AddTable<ThiefData>(
        {{.id = "early", .minShipLevel = 1, .maxShipLevel = 3}, {.id = "late", .minShipLevel = 2, .maxShipLevel = -1}});
    const auto draw = [] { return Data().GetRandomThiefData()->id; };

    SetPirateLevel(0);
    EXPECT_FALSE(Data().GetRandomThiefData());
    // Both rows cover level 3, but the bounded one wins each time. Its maximum is inclusive here,
    // so "late" takes over only at level 4. Level 0 lies below both rows and yields nothing.
    SetPirateLevel(3);
    EXPECT_THAT(Outcomes(draw), ElementsAre("early"));
    SetPirateLevel(4);
    EXPECT_THAT(Outcomes(draw), ElementsAre("late"));
}

TEST_F(DataProviderTest, FollowsTheMissionChainAndTheLadder)
{
    AddTable<MissionData>({{.missionStepId = "a"}, {.missionStepId = "b"}, {.missionStepId = "c"}});
    EXPECT_EQ(Data().GetNextMissionDataFromStep("a")->missionStepId, "b");
    EXPECT_FALSE(Data().GetNextMissionDataFromStep("c"));
    EXPECT_FALSE(Data().GetNextMissionDataFromStep("unknown"));

    AddTable<PirateBlackListData>({{.requiredMissionStepId = "c"}, {.requiredMissionStepId = "a"}});
    // Ranks count from 1 at the top of the table: rank 2 is the second row, which needs the
    // completed step "a", and rank 1 is the first, which needs "c".
    Database().Set(Constants::DB_KEY_PLAYER_DATA, PlayerData{.currentOpponentRank = 2}, true, false);
    Database().Set(Constants::DB_KEY_MISSION_PROGRESSION_DATA, MissionProgressionData{.completedMissionSteps = {"a"}},
                   true, false);
    EXPECT_TRUE(Data().HasUnlockedBoss());
    // Changes the stored player data in place, so no further Set is needed.
    Player().currentOpponentRank = 1;
    EXPECT_FALSE(Data().HasUnlockedBoss());
}

TEST_F(DataProviderTest, CrewMemberKeepsTheDetailsDrawnForIt)
{
    std::vector<CrewMemberDetails> rows;
    for (int row = 0; row < 50; ++row)
        rows.push_back({fmt::format("Name{}", row), fmt::format("Surname{}", row), row});
    AddTable(rows);

    const std::string name = Data().GetCrewMemberDetails("deckhand", 7).GetName();
    // With 50 rows, this holds on each run only if a row already given to one member is not drawn
    // for another.
    EXPECT_NE(Data().GetCrewMemberDetails("deckhand", 8).GetName(), name);
    EXPECT_EQ(Data().GetCrewMemberDetails("deckhand", 7).GetName(), name);
    EXPECT_THAT(Database().PersistedKeys(), ElementsAre("members_details_indexes"));
}

TEST_F(DataProviderTest, LootIsGuaranteedObjectsThenSubTablesThenOneChance)
{
    for (const LootData& row : std::vector<LootData>{
             {.lootId = "sub", .guaranteedObjectLoot = {{"rope", 1}}},
             {.lootId = "locked", .minShipLevel = 9, .guaranteedObjectLoot = {{"crown", 1}}},
             {.lootId = "gems", .guaranteedObjectLoot = {{"gem", 3}}},
             {.lootId = "coins", .guaranteedObjectLoot = {{"coin", 4}}},
         })
        Database().AddReadonly(row.lootId, row, false, false);
    // The zero amount is dropped, then "missing" and "locked" are passed over and "sub" gives its
    // rope. For the single chance "locked" is out despite its weight of 50, "sub" weighs 0 and
    // "missing" has no row, which leaves gems and coins at even odds.
    const LootData chest{.lootId = "chest",
                         .guaranteedObjectLoot = {{"wood", 2}, {"nothing", 0}},
                         .chanceLootId = {{"locked", 50}, {"sub", 0}, {"gems", 1}, {"missing", 9}, {"coins", 1}},
                         .guaranteedLootId = {"missing", "locked", "sub"}};
    // One opening becomes one string, so the order of the loot is compared along with its content.
    const auto open = [&] {
        std::string text;
        for (const auto& loot : GameUtils::BuildLootFromData(Database(), chest, {}))
            text += fmt::format("{}:{}x{} ", loot.lootId, loot.objectId, loot.amount);
        return text;
    };

    EXPECT_THAT(Outcomes(open),
                ElementsAre("chest:woodx2 sub:ropex1 coins:coinx4 ", "chest:woodx2 sub:ropex1 gems:gemx3 "));
    EXPECT_TRUE(GameUtils::DoesChestContainGuaranteedRewards({.guaranteedLootId = {"missing", "sub"}}, Database(), {}));
    EXPECT_TRUE(GameUtils::DoesChestContainChanceRewards(chest, Database(), {}));
    // The only chance entry is locked, and the guaranteed "sub" does not count as a chance reward.
    EXPECT_FALSE(GameUtils::DoesChestContainChanceRewards(
        {.chanceLootId = {{"locked", 1}}, .guaranteedLootId = {"sub"}}, Database(), {}));
}

} // namespace
} // namespace saltmarrow
