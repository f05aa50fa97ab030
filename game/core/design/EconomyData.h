/*
 * Describes what the player can combine, deliver, win, buy and exchange, as plain rows without
 * logic. Rows refer to objects, commands and other rows by text id, and nothing here checks that
 * an id exists, so code that follows one must handle a search that finds nothing. Each struct has
 * a Table alias for the table that holds it.
 */
#pragma once

#include "game/core/design/Table.h"

#include <string>
#include <vector>

// Design rows of merges, orders, loot, the shop and trade.
namespace saltmarrow {

// A row has no id of its own and is told apart by selected and target together.
// TableQueries::FirstWith compares a single field, so a search for the pair needs First with a
// test of both.
struct MergeComboData {
    std::string selected; // the dragged object
    std::string target;
    std::string output;
    std::string vfx;
    std::string mergeCompleteCommand;
    std::string tutorialTrigger;

    FIELDS(selected, target, output, vfx, mergeCompleteCommand, tutorialTrigger)
};

using MergeComboDataRoot = Table<MergeComboData>;

enum class SpeedUpType { FULL_HC_COST, HALF_TIME_COST };

struct OrderListData {
    std::string id;
    std::string onOrderFilledCommand;
    std::string onOrderCompleteCommand;
    std::string onOrderUpdateCommand;
    // The numbers of the two lists are not interchangeable: 3 in objectOrderList asks for three
    // objects of that id, while 3 in typeOrderList is an order value, which need not mean three
    // objects.
    CountList objectOrderList; // object id, number of objects
    CountList typeOrderList;   // type id, order value
    std::string prerequisiteDiscovery;
    std::string prerequisiteMissionStepCompletion;
    float completionTime = 0;
    bool requiresCompleteConfirmation = false;
    int scCost = 0;
    int hcCost = 0;
    int rewardXp = 0;
    bool hideHCSpeedup = false;
    SpeedUpType speedUpType = SpeedUpType::FULL_HC_COST;
    bool canForceFill = false;
    int minShipLevel = 0;
    std::vector<std::string> ignoreOrderShipLevel; // ids accepted below minShipLevel
    std::vector<std::string> storeUnlimited;       // ids accepted beyond the ordered amount
    std::string requiresArenaCompletion;
    TextPairs hintMapping;
    bool resetWhenCompleted = false;
    bool dontPersistWhenComplete = false;
    bool ignoreTypeOrdersLeftOvers = false;

    FIELDS(id, onOrderFilledCommand, onOrderCompleteCommand, onOrderUpdateCommand, objectOrderList, typeOrderList,
           prerequisiteDiscovery, prerequisiteMissionStepCompletion, completionTime, requiresCompleteConfirmation,
           scCost, hcCost, rewardXp, hideHCSpeedup, speedUpType, canForceFill, minShipLevel, ignoreOrderShipLevel,
           storeUnlimited, requiresArenaCompletion, hintMapping, resetWhenCompleted, dontPersistWhenComplete,
           ignoreTypeOrdersLeftOvers)
};

using OrderListDataRoot = Table<OrderListData>;

struct LootData {
    std::string lootId;
    int minShipLevel = 0;
    std::string type;
    CountList guaranteedObjectLoot; // object id, amount
    // Weights are relative, not percentages: with weights 3 and 1 the first loot is three times as
    // likely as the second, and adding an entry lowers the chance of those already there.
    CountList chanceLootId;         // loot id, weight
    // These ids lead to further LootData rows. A row that reaches itself this way would give code
    // that follows the ids no end.
    std::vector<std::string> guaranteedLootId;

    FIELDS(lootId, minShipLevel, type, guaranteedObjectLoot, chanceLootId, guaranteedLootId)
};

using LootDataRoot = Table<LootData>;

struct ItemShopData {
    std::string objectId;
    int slotIndex = 0;
    CurrencyType currencyType = CurrencyType::SOFT_CURR;
    int cost = 0;
    int amounts = 0;
    int weight = 0;
    int minShipLevel = 0;
    // With minShipLevel 5, a value of 8 covers levels 5 to 7, and 0 covers 5 and above. While
    // showOnlyWhenUnlocked is false, neither bound counts.
    int maxShipLevel = 0; // exclusive; 0: no upper bound
    bool singlePurchase = false;
    bool showOnlyWhenUnlocked = false; // whether the level window applies

    FIELDS(objectId, slotIndex, currencyType, cost, amounts, weight, minShipLevel, maxShipLevel, singlePurchase,
           showOnlyWhenUnlocked)
};

using ItemShopDataRoot = Table<ItemShopData>;

struct TradeData {
    // The id field has its own name here, as lootId has in LootData, so a search with FirstWith
    // must be given &TradeData::tradeId.
    std::string tradeId;
    std::string tradeBuilding;
    TextPairs tradeTypeMapping;
    TextPairs tradeObjectMapping;
    std::vector<std::string> bonusExchangeItems;
    float cooldown = 0;
    std::string tradeTitle;
    std::string tradeIcon;
    int quickOpenHCCost = 0;

    FIELDS(tradeId, tradeBuilding, tradeTypeMapping, tradeObjectMapping, bonusExchangeItems, cooldown, tradeTitle,
           tradeIcon, quickOpenHCCost)
};

using TradeDataRoot = Table<TradeData>;

} // namespace saltmarrow
