/*
 * Checks the rules that game records and components keep in memory, with no store and no running
 * game. Each test builds its own objects, and the order tests share one starting list. Most
 * expected values sit on an edge, such as a full order, a repeated id, a cut fraction or the
 * largest int.
 */
#include "game/core/data/Records.h"
#include "game/core/components/Components.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/core/utils/GameUtils.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

// Keeps the options in data but replaces both order lists, so that each test starts from 2 barrels
// and 16 wood.
OrderListComponent Orders(OrderListData data)
{
    data.objectOrderList = {{"barrel", 2}};
    data.typeOrderList = {{"wood", 16}};
    return OrderListComponent::FromData(MakePtr(data));
}

TEST(OrderList, CountsObjectsByNumberAndTypesByValue)
{
    OrderListComponent list = Orders({});
    EXPECT_TRUE(list.AddOrder("barrel", 8));
    EXPECT_TRUE(list.AddOrder("wood", 8));
    EXPECT_FLOAT_EQ(list.GetFillPercentage(), 0.5f);

    // The barrel's 8 counts as one object, which makes 2 of 2. Wood goes from 8 to 12, still short
    // of 16, and the next 8 makes 20: 16 fill the order and 4 are left over.
    list.AddOrder("barrel", 8);
    list.AddOrder("wood", 4);
    EXPECT_FALSE(list.Filled());
    list.AddOrder("wood", 8);
    EXPECT_TRUE(list.Filled());
    EXPECT_FALSE(list.AddOrder("barrel", 1));
    EXPECT_EQ(list.OrderAmount("wood"), 16);
    EXPECT_EQ(list.GetOrder("wood")->leftoverAmount, 4);

    list = Orders({.ignoreTypeOrdersLeftOvers = true});
    list.AddOrder("wood", 32);
    EXPECT_EQ(list.GetOrder("wood")->leftoverAmount, 0);
}

TEST(OrderList, OnlyUnlimitedEntriesKeepASurplus)
{
    OrderListComponent list = Orders({.storeUnlimited = {"wood"}});
    list.SetOrder("barrel", 9);
    list.SetOrder("wood", 20);
    EXPECT_TRUE(list.AddOrder("wood", 4));
    EXPECT_EQ(list.OrderAmount("barrel"), 2);
    EXPECT_FLOAT_EQ(list.GetFillPercentage(), 1);

    // Takes away what was ordered, not what is held: wood stands at 20 + 4 = 24, so 24 - 16 leaves
    // 8, while barrels were cut to 2 when set and end at 0.
    list.ConsumeAllOrders();
    EXPECT_EQ(list.OrderAmount("barrel"), 0);
    EXPECT_EQ(list.OrderAmount("wood"), 8);
}

TEST(SaveRecords, EntriesAreUpdatedInPlace)
{
    StarMissionProgressionData stars;
    for (const char* id : {"a", "b", "c"})
        stars.AddStarMission(id, 10, "", "");
    stars.activeStarMissions[1]->currentAmount = 4;
    stars.ExpireStarMission("b");
    EXPECT_EQ(stars.GetActiveStarMissionCount(), 2);
    // Reuses the place of the expired "b", so the list stays at three entries. The 4 set above
    // shows that the old progress does not pass to the new mission.
    stars.AddStarMission("d", 10, "", "");
    ASSERT_EQ(stars.activeStarMissions.size(), 3u);
    EXPECT_EQ(stars.activeStarMissions[1]->id, "d");
    EXPECT_EQ(stars.activeStarMissions[1]->currentAmount, 0);

    ExpeditionProgressionData expeditions;
    expeditions.AddExpedition({"cave"});
    const auto reef = expeditions.AddExpedition({"reef", {{"cook", 1}}});
    // The same id updates the entry that the earlier handle points to: the time becomes 60 and
    // cook 2 replaces cook 1. No new index is used up, so the counter stays at 2.
    expeditions.AddExpedition({"reef", {{"cook", 2}}, 60});
    EXPECT_EQ(reef->currentTime, 60);
    EXPECT_EQ(reef->expeditionIndex, 1);
    EXPECT_EQ(expeditions.expeditionIndex, 2);
    EXPECT_FALSE(expeditions.IsCrewMemberOnExpedition("cook", 1));
    EXPECT_EQ(expeditions.GetExpeditionForCrewMember("cook", 2), reef);
}

TEST(Components, KeepTheirLimits)
{
    GroupSpawnerComponent group{.maxSize = 2};
    EXPECT_TRUE(group.AddInGroup(1));
    EXPECT_FALSE(group.AddInGroup(1));
    EXPECT_TRUE(group.AddInGroup(2));
    EXPECT_FALSE(group.AddInGroup(3));

    LootHolderComponent chest{"chest", {{"", "gem", 1}, {"", "gem", 3}}};
    // Uses up just the first of the two gem entries, leaving the one that counts 3.
    chest.ConsumeObject("gem");
    EXPECT_EQ(chest.remainingLoot.size(), 1u);
    EXPECT_EQ(chest.GetTotalLootCount(), 3);

    EXPECT_EQ(Weapon({.damage = 10}, 1.25f).baseStats.damage, 12);
    EXPECT_EQ((IntVector2{3, 5}.GetHashCode()), 242651921);
}

TEST(GameTexts, TimesAndNumbers)
{
    using namespace ConversionUtils;
    using GameUtils::GetFormattedTime;
    // Times drop the fraction, so 59.9 gives 59s, and ToAA cuts 12.399K to 12.3K, while FormatCost
    // rounds 999.5 up to 1 000.
    const std::pair<std::string, const char*> cases[] = {
        {GetFormattedTime(59.9f, true), "59s"},
        {GetFormattedTime(-3, true), "00s"},
        {GetFormattedTime(61, false), "1m 01s"},
        {GetFormattedTime(3605, true), "1h"},
        {GetFormattedTime(3661, true), "1h 01m 01s"},
        {GetFormattedTime(3661, false), "1h 01m"},
        {GetFormattedTime(86400, true), "1d 0h 00m 00s"},
        {GetFormattedTime(90061, false), "1d 1h 01m"},
        {FormatCost(0.4), "0"},
        {FormatCost(7), "7"},
        {FormatCost(999.5), "1 000"},
        {FormatCost(12345678901234), "12 345 678 901 234"},
        {FormatCost(-1234), "-   1 234"},
        {ToAA(0.5, 1), "0.5"},
        {ToAA(100, 0), "100"},
        {ToAA(1000, 2), "1K"},
        {ToAA(12399, 1), "12.3K"},
        {ToAA(5e6, 1), "5M"},
        {ToAA(2e18, 1), "2ab"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(GameValues, OrderValuesArePowersOfTwo)
{
    EXPECT_EQ(GameUtils::Level2OrderValue(10), 1024);
    // 2 to the power 31 is one more than a 32-bit int can hold, so the result stops at the largest
    // int. The way back rounds down: 1000 lies between 512 and 1024, hence level 9.
    EXPECT_EQ(GameUtils::Level2OrderValue(31), 2147483647);
    for (const auto& [value, level] : {std::pair{0, 0}, {1, 0}, {8, 3}, {1000, 9}, {1024, 10}})
        EXPECT_EQ(GameUtils::OrderValue2Level(value), level) << value;
}

} // namespace
} // namespace saltmarrow
