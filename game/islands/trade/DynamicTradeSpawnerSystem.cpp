/*
 * Decides on arrival at the camp whether a trader is due, takes the next id from a rotation whose
 * position is kept in the database, and spawns that trader on a random free shore cell of a type
 * it accepts. The cooldown starts only when a trader has been sent.
 */
#include "game/islands/trade/DynamicTradeSpawnerSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

namespace {

constexpr char kRotationKey[] = "dynamic_trade_index";
constexpr int kMaxTraders = 3;
constexpr int kShoreRow = 0;

} // namespace

void DynamicTradeSpawnerSystem::Awake()
{
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
    gameConfig = dataProvider->GetGameConfig();
}

void DynamicTradeSpawnerSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    TryInstatiateDynamicTrader();
}

void DynamicTradeSpawnerSystem::TryInstatiateDynamicTrader()
{
    // The empty list is ruled out here because TakeNextTrader divides by its length.
    if (gameConfig->dynamicTradeIds.empty() || !IsTraderDue())
        return;
    // This uses up the trader's turn before a cell is looked for. If no cell fits, the next call
    // goes on to the following trader, and the cooldown has not started.
    CommandData arrival = SpawnOnGridRecord(TakeNextTrader());
    arrival.animate = false;

    // Every id in the rotation needs a record of this type, from which the filter below reads the
    // accepted cells.
    const auto trader = database->Get<GridObjectData>(arrival.output);
    const GridService::Cells shore = gridService->GetAllCells([&](GameEntity cell) {
        return cell.row() == kShoreRow && !gridService->IsOccupied(cell) &&
               Contains(trader->positionOnTypeCells, cell.typeId());
    });
    if (shore.empty())
        return;
    commandSystem->Execute({}, arrival, Random::Pick(shore), GameEntity());
    playerData->dynamicTradeCooldown = float(gameConfig->dynamicTradeCoolodown);
}

bool DynamicTradeSpawnerSystem::IsTraderDue()
{
    const auto level = dataProvider->GetLevelDetails(playerData->currentLevelId);
    // Also false for a level without details.
    const bool isAtCamp = level && level->isIsland && !level->isTavern && level->id == Constants::CAMP_LEVEL_ID;
    // A thief on the island holds the trader back. So do three traders on the grid: another can
    // come only once one of them has gone.
    return isAtCamp && Entities(GameMatcher::Thief).empty() && playerData->dynamicTradeCooldown < kFloatEpsilon &&
           progressionData->pirateLevel >= gameConfig->dynamicTradeMinShipLevel &&
           !TutorialService::IsTutorialActive() && !database->Get<bool>(Constants::DB_KEY_DID_COMPLETE_ARENA) &&
           Count(sceneSystem->GetAllEntitiesWithTypeOnGrid(Constants::OBJECT_TYPE_DYNAMIC_TRADE)) < kMaxTraders;
}

std::string DynamicTradeSpawnerSystem::TakeNextTrader()
{
    const std::vector<std::string>& rotation = gameConfig->dynamicTradeIds;
    const int stored = database->Get<int>(kRotationKey);
    // The list may be shorter than when the position was saved: a stored 4 with three ids starts
    // again at 0.
    const int index = stored >= 0 && stored < Count(rotation) ? stored : 0;
    // Wraps at the end: after index 2 of three ids, (2 + 1) % 3 stores 0.
    database->Set(kRotationKey, (index + 1) % Count(rotation), true, false);
    return rotation[index];
}

} // namespace saltmarrow
