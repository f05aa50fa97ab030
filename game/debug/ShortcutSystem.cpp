/*
 * Runs cheats, either from the keyboard with Shift held or from the buttons that DebugOptions
 * lists. Execute looks for the first pressed key in a table of method pointers and calls its
 * method. The cheats work in three ways: they write to the player's records, run the game's own
 * commands, or call a system directly. Where a cheat does several of these, the records are
 * usually prepared first, because the system called afterwards may read them.
 */
#include "game/debug/ShortcutSystem.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/missions/SideMissionInstatiationSystem.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/islands/orders/OrderListSystem.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"
#include "game/islands/trade/DynamicTradeSpawnerSystem.h"
#include "game/screens/intro/IntroTutorialPanelSystem.h"
#include "game/sea/logic/IGameLogic.h"

namespace saltmarrow {

namespace {

constexpr float kFastForward = 50;

struct Shortcut {
    Key key;
    void (ShortcutSystem::*cheat)();
};

// Searched from top to bottom, so the earlier entry wins when two keys go down together. Cheats
// without a key, such as UnlockArena, can be run from the debug console.
constexpr Shortcut kShortcuts[] = {
    {Key::T, &ShortcutSystem::ScaleTime},
    {Key::F, &ShortcutSystem::ForceFillAllOrders},
    {Key::U, &ShortcutSystem::UnlockAllIslands},
    {Key::V, &ShortcutSystem::VisitAllIslands},
    {Key::M, &ShortcutSystem::EnableWorldMap},
    {Key::D, &ShortcutSystem::DestroyAllEnemyShips},
    {Key::S, &ShortcutSystem::Add100000SC},
    {Key::H, &ShortcutSystem::Add10000HC},
    {Key::Q, &ShortcutSystem::ForceCompleteCurrentMissionStep},
    {Key::E, &ShortcutSystem::CompleteAllExpeditions},
    {Key::G, &ShortcutSystem::ResetThief},
    {Key::B, &ShortcutSystem::ResetSideMission},
    {Key::Y, &ShortcutSystem::ResetBandits},
    {Key::I, &ShortcutSystem::ResetBandits},
    {Key::C, &ShortcutSystem::ResetCrackedTiles},
    {Key::P, &ShortcutSystem::SpawnZoneMapPiece},
    {Key::J, &ShortcutSystem::JumpToZone1},
    {Key::Tab, &ShortcutSystem::CompleteAllTutorials},
    {Key::R, &ShortcutSystem::ReduceTimersRemainingTime},
};

// Gives a reference to the database's own list, so writing through it changes the loaded design
// data and not the player's progress.
std::vector<LevelDetailsData>& Levels(DatabaseService& database)
{
    return database.Get<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT)->root;
}

} // namespace

void ShortcutSystem::Execute()
{
    if (!Input::ShiftHeld())
        return;
    for (const Shortcut& shortcut : kShortcuts) {
        // One cheat per update: the rest of the table is skipped after a match.
        if (Input::KeyPressed(shortcut.key))
            return (this->*shortcut.cheat)();
    }
}

void ShortcutSystem::ScaleTime()
{
    // Acts as a toggle. At scale 1 the test holds and the scale becomes 50; at 50 it fails and the
    // scale returns to 1.
    const bool speedUp = Time::EngineScale() < kFastForward;
    Time::SetEngineScale(speedUp ? kFastForward : 1);
    speedUp ? GameTimeSystem::SpeedUp() : GameTimeSystem::Reset();
    // Level persistence is off while time is sped up and comes back with normal speed.
    levelPersistent->enablePersistence = !speedUp;
}

void ShortcutSystem::ForceFillAllOrders()
{
    for (GameEntity building : Entities(GameMatcher::OrderList)) {
        // An earlier building's commands, or its own, may have done away with it.
        if (!building.hasOrderList())
            continue;
        // Holds its own pointer to the record, because the commands below may remove the component
        // that it was read from.
        const Ptr<const OrderListData> data = building.orderList().data;
        building.orderList().ForceFillAllOders();
        commandSystem->Execute({}, data->onOrderFilledCommand, building);
        // The command just run may have removed the order list, so this is asked again before
        // completing it.
        if (building.hasOrderList())
            orderListSystem->CompleteOrder(building, *data);
    }
}

// Raises the pirate level to its maximum; the list of visited islands is not touched.
void ShortcutSystem::UnlockAllIslands()
{
    dataProvider->GetProgressionData()->pirateLevel = logic->PirateLevelDataProvider().PirateMaxLevel();
}

void ShortcutSystem::VisitAllIslands()
{
    for (const LevelDetailsData& level : Levels(*database)) {
        // Levels that are not islands are left out of the visited list, though ClearAllIslandsFog
        // below applies to them as well.
        if (level.isIsland)
            dataProvider->GetProgressionData()->visitedIslands.push_back(level.id);
    }
    ClearAllIslandsFog();
}

void ShortcutSystem::EnableWorldMap()
{
    for (const char* command :
         {"ui_enable_world_map_button_map_HUD_zone", "ui_enable_camp_HUD", "ui_enable_anchor_button_HUD"})
        commandSystem->Execute({}, command, GameEntity());
}

// Affects everything with ZoneObjectStats that is not marked as the player's. The entities are not
// destroyed here; their hp just drops below zero.
void ShortcutSystem::DestroyAllEnemyShips()
{
    for (GameEntity ship : Entities(GameMatcher::ZoneObjectStats)) {
        if (!ship.zoneObjectStats().isPlayer)
            ship.zoneObjectStats().hp = -1;
    }
}

void ShortcutSystem::Add100000SC()
{
    dataProvider->GainSC(100000);
}

void ShortcutSystem::Add10000HC()
{
    dataProvider->GainHC(10000);
}

// Sends the trigger that the current step waits for, instead of editing the progress record. Does
// nothing when the step id has no mission data.
void ShortcutSystem::ForceCompleteCurrentMissionStep()
{
    const std::string& stepId = dataProvider->GetMissionProgressionData()->currentMissionStepId;
    if (const Ptr<const MissionData> step = dataProvider->GetMissionDataFromStep(stepId))
        commandSystem->Execute(
            {}, CommandData{.type = Constants::COMMAND_MISSION_TRIGGER, .output = step->completeTrigger}, GameEntity());
}

// Sets the time of running expeditions to 0 and leaves their state alone, so the change to the
// next state is still to come from elsewhere.
void ShortcutSystem::CompleteAllExpeditions()
{
    for (const auto& expedition : dataProvider->GetExpeditionProgressionData()->expeditionInProgress) {
        if (expedition->state == ExpeditionInProgressState::IN_PROGRESS)
            expedition->currentTime = 0;
    }
}

// The cooldown and the news flags are cleared before StartThief, so it finds neither in its way.
void ShortcutSystem::ResetThief()
{
    dataProvider->GetPlayerData()->thiefSystemCooldown = 0;
    DismissNews();
    thiefInstatiation->StartThief();
}

// Same order as in ResetThief: first the cooldown and the flags, then the start.
void ShortcutSystem::ResetSideMission()
{
    dataProvider->GetStarMissionProgressionData()->sideMissionCooldown = 0;
    DismissNews();
    sideMissionInstatiation->StartSideMission();
}

// Only clears the time; unlike ResetThief, it starts nothing itself.
void ShortcutSystem::ResetBandits()
{
    dataProvider->GetPlayerData()->banditResetTime = 0;
}

void ShortcutSystem::ResetCrackedTiles()
{
    dataProvider->GetPlayerData()->crackedShipTileCooldown = 0;
}

void ShortcutSystem::SpawnZoneMapPiece()
{
    SpawnOnGrid("zone_map_piece_0");
}

void ShortcutSystem::JumpToZone1()
{
    // A pass covers the order lists that exist when it begins. Lists that appear as earlier orders
    // are completed can be filled by a later pass.
    for (int pass = 0; pass < 3; ++pass)
        ForceFillAllOrders();
    // The level is loaded before the spawns, so that the crew member and the weapon arrive there.
    GoToLevel("island_level_3");
    SpawnCrew("crew_member_harvester_w_1");
    SpawnOnGrid("weapon_1_0");
    for (const char* tutorial : {"merge_and_order", "sail", "sail_island_2", "weapon_equip"})
        TutorialService::CompleteTutorial(tutorial);
    // Loads the level again, now with the four tutorials completed; the unloading saves what was
    // spawned.
    GoToLevel("island_level_3");
    introPanel->CloseIntroTutorial();
    // Set after the last GoToLevel, since unloading a level overwrites such ids in the player's
    // records.
    dataProvider->GetPlayerData()->currentZoneLevelId = "zone_level_1";
    EnableWorldMap();
}

void ShortcutSystem::CompleteAllTutorials()
{
    introPanel->CloseIntroTutorial();
    TutorialService::CompleteAllTutorials();
}

// Leaves 1 and not 0, so that each timer still runs out by itself. Disabled timers are skipped.
void ShortcutSystem::ReduceTimersRemainingTime()
{
    for (GameEntity object : Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::TimedCommand))) {
        if (object.timedCommand().enabled)
            object.timedCommand().remainingTime = 1;
    }
}

// Shows the arena's button, then adds the mission step that each opponent requires to the
// completed ones, without running any mission.
void ShortcutSystem::UnlockArena()
{
    commandSystem->Execute({}, "ui_enable_pirate_blacklist_HUD", GameEntity());
    for (const Ptr<const PirateBlackListData>& opponent : dataProvider->GetAllPirateBlackListData())
        dataProvider->GetMissionProgressionData()->completedMissionSteps.push_back(opponent->requiredMissionStepId);
}

void ShortcutSystem::ResetShipwreckEncounter()
{
    for (const auto& encounter : dataProvider->GetPlayerData()->zoneShipwreckEncounter)
        encounter->refreshTime = 0;
}

void ShortcutSystem::ResetRescueEncounter()
{
    for (const auto& encounter : dataProvider->GetPlayerData()->zoneRescueEncounter)
        encounter->refreshTime = 0;
}

// The cooldown has to be 0 before the spawner is asked for a trader.
void ShortcutSystem::ResetDynamicTrade()
{
    dataProvider->GetPlayerData()->dynamicTradeCooldown = 0;
    dynamicTradeSpawnerSystem->TryInstatiateDynamicTrader();
}

// The id is a copy, since unloading overwrites the records that callers take it from.
void ShortcutSystem::GoToLevel(std::string levelId)
{
    // An unknown or empty id leaves the current level loaded.
    if (!dataProvider->GetLevelDetails(levelId))
        return;
    // The current level is saved and unloaded before the next one loads.
    levelLoader->UnloadAndSaveLevel(true);
    levelLoader->LoadLevel(std::move(levelId));
}

void ShortcutSystem::SpawnOnGrid(const std::string& objectId)
{
    // The console's objectId field starts out empty, so a button pressed too early does nothing.
    if (objectId.empty())
        return;
    const CommandData spawn = SpawnOnGridRecord(objectId);
    commandSystem->Execute({}, spawn, Vec3(0), GameEntity(), GameEntity());
}

// Ignores an empty id, like SpawnOnGrid, and asks for exactly one crew member.
void ShortcutSystem::SpawnCrew(const std::string& objectId)
{
    if (!objectId.empty())
        commandSystem->Execute({}, CommandData{.type = Constants::COMMAND_SPAWN_CREW, .output = objectId, .count = 1},
                               GameEntity());
}

// Sets a flag on every level, island or not, and does not count any as visited.
void ShortcutSystem::ClearAllIslandsFog()
{
    for (LevelDetailsData& level : Levels(*database))
        level.unlockWithoutVisiting = true;
}

// Clears two flags that live in different records, one for new zones and one for a new mission.
// ResetThief and ResetSideMission call this before they start their event.
void ShortcutSystem::DismissNews()
{
    dataProvider->GetPlayerData()->showNewZones = false;
    dataProvider->GetMissionProgressionData()->hasNewMission = false;
}

} // namespace saltmarrow
