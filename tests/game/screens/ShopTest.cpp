/*
 * Fills the shop with item records of its own and buys through the buttons of the rows, then
 * compares the purse, the stock and the objects that arrived. Rows are read from the panel afresh
 * at each use, since a redraw may replace them. Later tests turn to the refresh timer, the way
 * back to the arena and the currency bar.
 */
#include "game/islands/grid/GridService.h"
#include "game/screens/shop/CurrencyPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/shop/ShopItemTab.h"
#include "tests/game/screens/ScreensTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

class ShopTest : public ScreensTest {
protected:
    static ShopItemPanelSystem& Shop() { return Resolve<ShopItemPanelSystem>(); }

    // The records go in before ShowItemPanel, which draws its rows from them; in the other order a
    // test would click on goods that it did not choose.
    static void OpenWith(std::vector<ItemShopData> records)
    {
        Commands().Execute({}, "ui_enable_shop_HUD", GameEntity());
        Database().Get<ItemShopDataRoot>(Constants::DB_KEY_ITEM_SHOP_DATA_ROOT)->root = std::move(records);
        Shop().ShowItemPanel();
    }

    static std::vector<Handle<ShopItemTab>> Rows()
    {
        return View("item_shop_panel", "item_shop_content")->GetComponentsInChildren<ShopItemTab>();
    }

    static void Buy(int row) { Rows().at(row)->buyButton->Click(); }
};

TEST_F(ShopTest, OneObjectInTwoSlotsHasTwoPricesAndTwoStocks)
{
    Purse() = {100, 5};
    OpenWith({{.objectId = "iron_2", .slotIndex = 0, .cost = 30, .amounts = 3, .weight = 1},
              {.objectId = "iron_2",
               .slotIndex = 1,
               .currencyType = CurrencyType::HARD_CURR,
               .cost = 2,
               .amounts = 1,
               .weight = 1}});
    // Slot 1 holds one piece at 2 gems: the first click takes 5 down to 3, and the second finds it
    // sold out and takes nothing.
    Buy(1);
    Buy(1);
    EXPECT_EQ(Purse().softCurrency, 100);
    EXPECT_EQ(Purse().hardCurrency, 3);
    EXPECT_EQ(All("iron_2").size(), 1u);

    Shop().OnRefresh();
    EXPECT_EQ(Rows()[0]->amountText->Text(), "x3");
    EXPECT_TRUE(Rows()[1]->soldOut->ActiveSelf());
}

TEST_F(ShopTest, ANegativePriceIsFreeAndASinglePurchaseIsNotDrawnAgain)
{
    Purse() = {0, Data().GetGameConfig()->itemShopResetCost};
    OpenWith({{.objectId = "iron_2", .cost = -5, .amounts = 2, .weight = 1, .singlePurchase = true}});
    // A cost of -5 is charged as 0: the purse stays at 0 gold rather than rising to 5.
    Buy(0);
    EXPECT_EQ(Purse().softCurrency, 0);
    EXPECT_EQ(All("iron_2").size(), 1u);

    Click("item_shop_panel", "speed_up_button");
    Step();
    EXPECT_EQ(Purse().hardCurrency, 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ShopTest, NothingIsSoldWithoutGoldLevelOrRoom)
{
    Purse() = {29, 0};
    OpenWith({{.objectId = "iron_2", .cost = 30, .amounts = 1, .weight = 1},
              {.objectId = "iron_2", .slotIndex = 1, .amounts = 1, .weight = 1, .minShipLevel = 5}});
    Buy(0);
    EXPECT_EQ(Question(), "Not enough gold");
    Click("generic_yes_no_panel", "no");
    Buy(1);

    Purse().softCurrency = 30;
    // With each cell locked the goods have nowhere to go, so the 30 gold, which would now suffice,
    // must stay in the purse.
    for (GameEntity cell : Grid().GetAllCells([](GameEntity) { return true; }))
        cell.cell().lockCell = true;
    Buy(0);
    EXPECT_EQ(Purse().softCurrency, 30);
    EXPECT_TRUE(All("iron_2").empty());
}

TEST_F(ShopTest, OnlyADrawBehindClosedDoorsIsNews)
{
    const auto isNew = [] { return Resolve<DataBindingService>().GetData<bool>(BindingKeys::kItemShopNew)->value(); };
    const int period = Data().GetGameConfig()->itemShopRefreshTime;
    Shop().ShowItemPanel();
    SpendTimeAway(period + 1);
    Step(2);
    EXPECT_FALSE(isNew());

    Click("item_shop_panel", "close");
    SpendTimeAway(period + 1);
    Step(2);
    EXPECT_TRUE(isNew());
    EXPECT_NEAR(Player().shopRefreshRemainingTime, period, 1);
}

TEST_F(ShopTest, ClosingInTheArenaReturnsToTheFight)
{
    Travel("arena_level_1");
    Shop().ShowCurrencyPanel();
    Click("item_shop_panel", "close");
    EXPECT_TRUE(Gui().IsInState(GUIStates::kArenaHud));
}

TEST_F(ShopTest, TheBarCountsUpWithTheCoinsAndThenCatchesUp)
{
    Purse() = {0, 9};
    Step();
    Resolve<CurrencyPanelSystem>().AnimateCoinsToHUD(Vec3(0), 1235);
    Purse() = {1235, 4};

    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame, Step()) {
        const std::string bar = Bound(BindingKeys::kEconomySC) + "/" + Bound(BindingKeys::kEconomyHC);
        if (shown.empty() || shown.back() != bar)
            shown.push_back(bar);
    }
    // Half of 1235, cut to 617, is added twice and makes 1234; the last step takes up the record's
    // 1235. The gem record fell to 4 before the first frame, yet the bar shows 9 until the count
    // is over.
    EXPECT_THAT(shown, testing::ElementsAre("0/9", "617/9", "1 234/9", "1 235/4"));
}

} // namespace
} // namespace saltmarrow
