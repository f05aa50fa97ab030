/*
 * Builds the entries of the debug console and the few actions that need more than one call to
 * ShortcutSystem. An entry is either a button with an action or a pointer to one of this object's
 * fields, such as levelId or amount. The console works on those fields and the buttons read them
 * when pressed, so this object must outlive the list that it returns. Most of the work is passed
 * on to ShortcutSystem.
 */
#include "game/debug/DebugOptions.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/CrashReports.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "game/core/Constants.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/startup/GameServices.h"
#include "game/debug/ShortcutSystem.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow {

std::vector<DebugOption> DebugOptions::List()
{
    // Binds a ShortcutSystem method to the injected instance through a raw pointer, so that system
    // must live as long as the list.
    const auto cheat = [this](void (ShortcutSystem::*method)()) { return Action(&*shortcuts, method); };
    // A function and not a stored pointer, so that a button looks up the player data when it is
    // pressed and sees the current level ids. A missing previousLevelId becomes an empty id, and
    // GoToLevel ignores ids that have no level details.
    const auto player = [this] { return dataProvider->GetPlayerData(); };
    return {
        {"Levels", "GoToCurrentZone", [=, this] { shortcuts->GoToLevel(player()->currentZoneLevelId); }},
        {"Levels", "GoToPreviousLevel", [=, this] { shortcuts->GoToLevel(player()->previousLevelId.value_or("")); }},
        {"Levels", "GoToShipLevel", [=, this] { shortcuts->GoToLevel(player()->currentShipLevelId); }},
        {"Levels", "levelId", &levelId},
        {"Levels", "GotoLevel", [this] { shortcuts->GoToLevel(levelId); }},
        {"Gameplay", "objectId", &objectId},
        {"Gameplay", "SpawnCrewMember", [this] { shortcuts->SpawnCrew(objectId); }},
        {"Gameplay", "Add10Xp", [this] { AddXp(10); }},
        {"Gameplay", "Add100Xp", [this] { AddXp(100); }},
        {"Gameplay", "Add1000Xp", [this] { AddXp(1000); }},
        {"Gameplay", "ForceFillCompleteCurrentMission", cheat(&ShortcutSystem::ForceCompleteCurrentMissionStep)},
        {"Gameplay", "ForceFillAllOrders", cheat(&ShortcutSystem::ForceFillAllOrders)},
        {"Gameplay", "UnlockArena", cheat(&ShortcutSystem::UnlockArena)},
        {"Gameplay", "DestroyPlayerShip", [this] { DestroyPlayerShip(); }},
        {"Gameplay", "DestroyAllEnemyShips", cheat(&ShortcutSystem::DestroyAllEnemyShips)},
        {"Gameplay", "UnlockAllIslands", cheat(&ShortcutSystem::UnlockAllIslands)},
        {"Gameplay", "EnableWorldMap", cheat(&ShortcutSystem::EnableWorldMap)},
        {"Gameplay", "ReduceTimersRemainingTime", cheat(&ShortcutSystem::ReduceTimersRemainingTime)},
        {"Gameplay", "CompleteAllExpeditions", cheat(&ShortcutSystem::CompleteAllExpeditions)},
        {"Gameplay", "VisitAllIslands", cheat(&ShortcutSystem::VisitAllIslands)},
        {"Gameplay", "ResetThief", [this] { ResetThief(); }},
        {"Gameplay", "ResetDynamictrade", cheat(&ShortcutSystem::ResetDynamicTrade)},
        {"Gameplay", "ResetBandits", cheat(&ShortcutSystem::ResetBandits)},
        {"Gameplay", "ResetSideMission", cheat(&ShortcutSystem::ResetSideMission)},
        {"Gameplay", "ResetCrackedTiles", cheat(&ShortcutSystem::ResetCrackedTiles)},
        {"Gameplay", "ResetRescueEncounter", cheat(&ShortcutSystem::ResetRescueEncounter)},
        {"Gameplay", "ResetShipwreckEncounter", cheat(&ShortcutSystem::ResetShipwreckEncounter)},
        {"Gameplay", "ClearAllIslandsFog", cheat(&ShortcutSystem::ClearAllIslandsFog)},
        {"Gameplay", "JumpToZone1", cheat(&ShortcutSystem::JumpToZone1)},
        {"Economy", "Add100000SC", cheat(&ShortcutSystem::Add100000SC)},
        {"Economy", "Add10000HC", cheat(&ShortcutSystem::Add10000HC)},
        {"Economy", "amount", &amount},
        {"Economy", "AddAmountSC", [this] { dataProvider->GainSC(amount); }},
        {"Economy", "AddAmountHC", [this] { dataProvider->GainHC(amount); }},
        {"Time", "ToggleTimeScale", cheat(&ShortcutSystem::ScaleTime)},
        {"Persistence", "ForceRestartGame", &ForceRestartGame},
        {"QA", "TestFatalCrash", [] { CrashReports::TestCrash(); }},
        {"QA", "TestNonFatalCrash", &CrashReports::TestNonFatal},
        {"QA", "ToggleDebugLanguage", &ToggleDebugLanguage},
        {"Gameplay", "SpawnSingleObject", [this] { shortcuts->SpawnOnGrid(objectId); }},
        {"Gameplay", "tutorialId", &tutorialId},
        {"Tutorial", "ForceCompleteCurrent", &TutorialService::CompleteCurrentTutorial},
        {"Tutorial", "ForceCompleteSelected", [this] { TutorialService::CompleteTutorial(tutorialId); }},
        {"Tutorial", "CompleteAllTutorials", cheat(&ShortcutSystem::CompleteAllTutorials)},
    };
}

// Goes through the command service instead of writing the level or experience here. The command
// also takes a position, for which the active camera's is used, so a camera must be active.
void DebugOptions::AddXp(int xp)
{
    serviceLocator->CommandService().ExecuteCommand(AddPirateXpCommand(xp, Camera::Active()->Object()->Position()));
}

void DebugOptions::DestroyPlayerShip()
{
    // There may be no player ship, and then nothing happens. Otherwise only hp is set below zero,
    // as DestroyAllEnemyShips does for the others; the entity itself is left for the systems that
    // watch hp.
    if (const GameEntity ship = sceneSystem->GetPlayerShip())
        ship.zoneObjectStats().hp = -1;
}

void DebugOptions::ResetThief()
{
    // Removes a locked chest that still stands before the shortcut starts a new thief. Without
    // this step the old chest would be there when StartThief runs.
    if (const GameEntity chest = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_LOCKED_THIEF_CHEST))
        chest.Destroy();
    shortcuts->ResetThief();
}

// Deletes the save and then asks the application to quit; nothing here starts it again. The save
// has to go before the quit request.
void DebugOptions::ForceRestartGame()
{
    GameServices::DeleteSavedGame();
    Log::Info("All data cleared!");
    Application::RequestQuit();
}

// Flips the highlighting switch of Localization; no language is chosen here.
void DebugOptions::ToggleDebugLanguage()
{
    Localization::SetHighlighting(!Localization::IsHighlighting());
}

} // namespace saltmarrow
