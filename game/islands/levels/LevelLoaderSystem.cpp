/*
 * Carries out the switch between levels: the old level is written to the database and torn down,
 * and after a short delay the new one is built from its map and records. Each half depends on a
 * strict order, because saving reads live entities and the player's current level id. The flag
 * isCurrentLevelUnloaded, shared with LevelPersistentSystem, tells whether there is a built level
 * to save, and it keeps overlapping switches from unloading twice. Crew candidates found while
 * leaving are held in leftBehind until the next level stands.
 */
#include "game/islands/levels/LevelLoaderSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tween.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/CrewData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/systems/SystemSwitcher.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIStates.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

namespace {

constexpr float kSeaZoomSeconds = 3;
// Used for ship levels too, since SetupCamera treats whatever is neither zone nor arena alike.
constexpr float kIslandZoomSeconds = 2;
// Real seconds after an arrival before the words on who stayed behind, so that they come over the new level.
constexpr float kLeftBehindDelay = 0.5f;
// Words that stay a while, and how far they rise in units of the 1920 x 1080 frame.
constexpr char kNoticeTextVfx[] = "notice_text_fx";
constexpr float kNoticeRise = 60;
// Below the middle, where the ship stands at sea, and above the bars at the foot.
constexpr float kNoticeHeight = 0.3f;

// Runs on unscaled time, so that a switch begun while game time is slowed or stopped still goes
// on.
void AfterRealSeconds(float seconds, Action action)
{
    Tween::DelayedCall(Owner::Process(), seconds, std::move(action)).IgnoreTimeScale();
}

void AddOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (!Contains(ids, id))
        ids.push_back(id);
}

// Arenas and ships yield an empty type unless they are also marked as zone or island.
std::string LevelType(const LevelDetailsData& level)
{
    return level.isZone ? "zone" : level.isIsland ? "island" : "";
}

// The first matching flag wins, so a zone that is also an island gets the zone systems. Execution
// resumes in any case, to undo the pause that UnloadAndSaveLevel began.
void StartSystemsOf(const LevelDetailsData& level)
{
    if (level.isZone)
        SystemSwitcher::SwitchAndInitialize(Constants::KEY_ZONE_SYSTEM);
    else if (level.isArena)
        SystemSwitcher::SwitchAndInitialize(Constants::KEY_ARENA_SYSTEM);
    else if (level.isIsland || level.isShip)
        SystemSwitcher::SwitchAndInitialize(Constants::KEY_LEVEL_SYSTEM);
    SystemSwitcher::ResumeExecution();
}

void TellTutorialOfArrival(const LevelDetailsData& level)
{
    if (level.isZone)
        TutorialService::Notify("loadZone?" + level.id);
    else if (level.isArena)
        TutorialService::Notify("loadArena?" + level.id);
    else if (level.isIsland)
        TutorialService::Notify("loadIsland?" + level.id);
}

} // namespace

void LevelLoaderSystem::Initialize()
{
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
    gameConfig = dataProvider->GetGameConfig();
}

void LevelLoaderSystem::LoadLevelWithLoadingScreen(std::string levelId, bool unloadCurrentLevel, Action callback)
{
    guiService->ChangeState(GUIStates::kLoading);
    // The screen is drawn once before the heavy work.
    AfterRealSeconds(Time::RealDelta(), [=, this] { LoadLevelSequence(levelId, unloadCurrentLevel, callback); });
}

// The arguments are references, but the delayed step outlives this call, so its lambda captures
// copies of them.
void LevelLoaderSystem::LoadLevelSequence(const std::string& levelId, bool unloadCurrentLevel, const Action& callback)
{
    // Does nothing when the level is already unloaded. If switch B starts while A is waiting, B's
    // first call finds nothing to leave. A then builds its level and clears the flag, and B's
    // second call saves and unloads that level before B loads its own.
    const auto leave = [this, unloadCurrentLevel] {
        if (unloadCurrentLevel && !levelPersistent->isCurrentLevelUnloaded)
            UnloadAndSaveLevel(true);
    };
    leave();
    AfterRealSeconds(Constants::UNLOADING_DELAY, [=, this] {
        leave(); // an overlapping switch may have built its level meanwhile
        LoadLevel(levelId);
        if (callback)
            callback();
    });
}

// The save has to come before the flag is set, since SavePlayerCurrentLevel skips the level's
// contents once it counts as unloaded, and before the grid and entities go, since the records are
// built from them.
void LevelLoaderSystem::UnloadAndSaveLevel(bool save)
{
    const std::string levelId = playerData->currentLevelId;
    SystemSwitcher::PauseExecution();
    TutorialService::Notify("unloadLevel?" + levelId);
    TutorialService::Notify("unloadLevel");
    // Updates the records without flushing them; the forced save at the end of LoadLevel does
    // that.
    if (save)
        levelPersistent->SavePlayerCurrentLevel(false, true);
    levelPersistent->isCurrentLevelUnloaded = true;

    AnalyticTracker::TrackLeftoverResourcesOnLevel();
    if (const auto level = dataProvider->GetLevelDetails(levelId)) {
        // Asked while the level's entities still exist. The list is appended to, so names from
        // several unloads in a row are kept until an arrival shows them.
        std::ranges::copy(crewObjectLoader->CandidatesLeftBehind(*level), std::back_inserter(leftBehind));
        AnalyticTracker::SendLeaveZoneEvent(levelId);
        AnalyticTracker::SendLevelDetailsEvent(levelId, "exit", LevelType(*level));
        if (level->isIsland)
            playerData->previousIslandLevelId = levelId;
    }
    playerData->previousLevelId = levelId;

    gridService->Unload();
    SystemSwitcher::TearDownCurrent();
    Contexts::sharedInstance().game.DestroyAllEntities();
    // Comes after the save, which copies these entries into the records. Left in place, they would
    // be saved again with the next level.
    gridLevelObjectsLoader->ForgetUnplaced();
}

void LevelLoaderSystem::LoadLevel(std::string levelId)
{
    AnalyticTracker::SendLoadFunnel(levelId);
    const auto level = dataProvider->GetLevelDetails(levelId);
    if (!level)
        return;
    // Nothing is saved during a fight, so this is the last chance for what was done before it.
    if (level->isArena)
        levelPersistent->FlushDatabase(true);

    // Goes first because the save below finds its level through currentLevelId. The ship comes
    // after the level's own grid, to which it is attached.
    RecordArrival(*level);
    TryLoadGridLevel(*level);
    TryLoadShipGridLevelInIsland(*level);
    if (level->isZone || level->isArena)
        zoneLevelObjectsLoader->SpawnZoneObjects(*level);
    SetupCamera(*level);
    StartSystemsOf(*level);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, levelId);

    // Must be cleared before the save, or the new level's contents would not be written. For an
    // arena that save returns early.
    levelPersistent->isCurrentLevelUnloaded = false;
    levelPersistent->SavePlayerCurrentLevel(true, true);
    AnalyticTracker::SendLevelDetailsEvent(levelId, "enter", LevelType(*level));
    TellTutorialOfArrival(*level);
    SayWhoWasLeftBehind();
}

// A candidate not yet hired whom the level could not keep is still met: the crew list has them, for hire.
void LevelLoaderSystem::SayWhoWasLeftBehind()
{
    // The exchange empties the member, so that each candidate is announced once.
    for (const PlayerCrewMember& member : std::exchange(leftBehind, {})) {
        const std::string words =
            FormatNumbered(Localization::Translate("General/WaitsInTheCrewList"),
                           {dataProvider->GetCrewMemberDetails(member.id, member.uniqueId).GetName()});
        // The finished text is captured, not the member, which is gone when the delay ends. On a
        // 1920 x 1080 screen it appears at x 960, y 324.
        AfterRealSeconds(kLeftBehindDelay, [this, words] {
            factoryGUI->DisplayFloatingTextScreenPos(
                words, Vec3(Screen::Width() * 0.5f, Screen::Height() * kNoticeHeight, 0), kNoticeTextVfx, kNoticeRise);
        });
    }
}

// Reads the old currentLevelId before overwriting it. After a regular unload this repeats what was
// recorded there, but LoadLevel can also be called without one. Coming from a level that is no
// island leaves previousIslandLevelId at the last island.
void LevelLoaderSystem::RecordArrival(const LevelDetailsData& level)
{
    playerData->previousLevelId = playerData->currentLevelId;
    if (const auto previous = dataProvider->GetLevelDetails(playerData->currentLevelId); previous && previous->isIsland)
        playerData->previousIslandLevelId = previous->id;
    playerData->currentLevelId = level.id;

    if (level.isZone) {
        playerData->currentZoneLevelId = level.id;
        AddOnce(progressionData->visitedZoneLevels, level.id);
    }
    if (level.isIsland) {
        // Such islands count as visited but do not become the current island.
        if (!level.ignoreIslandDocking && !level.dontPersistAfterVisit)
            playerData->currentIslandLevelId = level.id;
        AddOnce(progressionData->visitedIslands, level.id);
    }
}

// The host's grid type picks the settings, so a ship's map read for an isometric island gets
// isometric cells.
Ptr<GridData> LevelLoaderSystem::ReadGrid(const std::string& levelId, const LevelDetailsData& host)
{
    const bool isIso = host.gridType == GridType::ISO;
    return mapReader->TILED_ReadGrid(database->GetAssetPath(levelId),
                                     isIso ? gameConfig->isoGridSettings : gameConfig->cartGridSettings);
}

void LevelLoaderSystem::TryLoadGridLevel(const LevelDetailsData& level)
{
    if (!mapReader->HasLayer(database->GetAssetPath(level.id), Constants::DB_KEY_LAYER_TILED_TILE))
        return;
    gridService->Load(ReadGrid(level.id, level));
    // The tavern's map is read by its level id, but its objects are kept under a separate save id,
    // the same one that LevelPersistentSystem writes to.
    gridLevelObjectsLoader->SpawnGridObjects(level.isTavern ? Constants::TAVERN_SAVE_LEVEL_ID : level.id);

    crewObjectLoader->SpawnCrewMembersOnGrid(level, {});
    if (level.isShip)
        crewObjectLoader->SpawnCrewMembersOnShip();
    if (level.isTavern)
        crewObjectLoader->SpawnCrewMembersAtTavern();
}

void LevelLoaderSystem::TryLoadShipGridLevelInIsland(const LevelDetailsData& level)
{
    if (!level.isIsland)
        return;
    const Ptr<GridData> ship = ReadGrid(playerData->currentShipLevelId, level);
    // Worked out before AddGrid, while the loaded grid does not yet include the ship. The ship's
    // objects are stored in its own map positions and need this shift.
    const IntVector2 offset = gridService->GetCellOffsets(*ship, GridAnchor::TOP);
    gridService->AddGrid(*ship, GridAnchor::TOP);
    gridLevelObjectsLoader->SpawnGridObjects(playerData->currentShipLevelId, offset);
    crewObjectLoader->SpawnCrewMembersOnShip();
}

// One camera's binding is switched off before the other's is switched on. The zoom starts at one
// end of the stretched range and eases to its normal value.
void LevelLoaderSystem::SetupCamera(const LevelDetailsData& level)
{
    const GameConfig& config = *gameConfig;
    if (level.isZone || level.isArena) {
        dataBinding->AddData(Constants::BINDING_PATH_ISO_CAMERA, false);
        dataBinding->AddData(Constants::BINDING_PATH_CART_CAMERA, true);
        cameraService->SetPosition(config.cartCameraPosOffset);
        cameraService->SetRotation(config.cartCameraInitRot);
        cameraService->SetZoom(config.cartCameraStretchedZoomRange.min);
        cameraService->LerpZoom(config.cartCameraInitZoom, kSeaZoomSeconds);
        return;
    }
    dataBinding->AddData(Constants::BINDING_PATH_CART_CAMERA, false);
    dataBinding->AddData(Constants::BINDING_PATH_ISO_CAMERA, true);
    cameraService->SetBoundary(config.isoCameraBoundaryCenter, config.cameraBoundaryRadius);
    cameraService->SetPosition(level.cameraPosition);
    cameraService->SetRotation(config.isoCameraInitRot);
    cameraService->SetZoom(config.isoCameraStretchedZoomRange.max);
    cameraService->LerpZoom(config.isoCameraInitZoom, kIslandZoomSeconds);
}

} // namespace saltmarrow
