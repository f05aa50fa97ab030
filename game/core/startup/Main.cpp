/*
 * Takes the game from an empty scene to a running one. Awake leads to Create, which starts the
 * framework and fills the container; the framework calls LoadGame in a later frame, and the loader
 * calls StartGame when the data is there. Until StartGame has reached its end, executeFrame keeps
 * Update idle. On destruction the loader's worker is joined before the container goes.
 */
#include "game/core/startup/Main.h"

#include "engine/app/Engine.h"
#include "engine/base/Allocator.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/platform/CrashReports.h"
#include "engine/render/Camera.h"
#include "engine/scene/BehaviourRegistry.h"
#include "framework/services/identity/IUserService.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/TableQueries.h"
#include "game/core/loading/AsyncDataLoader.h"
#include "game/core/loading/AsyncProgressBar.h"
#include "game/core/save/PlayerData.h"
#include "game/core/startup/GameServices.h"
#include "game/core/startup/Installers.h"
#include "game/core/startup/StartupStep.h"
#include "game/core/systems/SystemSwitcher.h"
#include "game/core/time/GameBackgroundCalculator.h"
#include "game/core/utils/GameUtils.h"
#include "game/debug/DebugOptions.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tutorial/TutorialActionHandlerSystem.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelLoaderSystem.h"

namespace saltmarrow {

// Makes the class known to the engine's behaviour registry, through which a scene can refer to it
// by name.
REGISTER_BEHAVIOUR(Main)

namespace {

// Before the game's first thread.
[[maybe_unused]] const bool allocatorTuned = (TuneAllocator(), true);

constexpr int kTargetFrameRate = 30;
// The loading screen's frames cost little, and the game waits for a few of them.
constexpr int kLoadingFrameRate = 120;

// The engine's log lines carry no stack trace.
void CopyToCrashReports(LogType type, std::string_view message)
{
    CrashReports::Log(fmt::format("Condition: {0}, Trace: {1}, Type: {2}", message, "", LogTypeName(type)));
}

void SetupCrashReports()
{
    // Needs the framework's user service, so this cannot run before the framework has started.
    CrashReports::SetUserIdentifier(GameServices::User().GetUserID());
    // Removing first keeps a single registration when Main starts more than once in a process;
    // otherwise each line would be reported twice.
    Log::RemoveListener(&CopyToCrashReports);
    Log::AddListener(&CopyToCrashReports);
}

} // namespace

void Main::Awake()
{
    RunStartupStep({this, &Main::Create});
}

void Main::Update()
{
    // Systems are neither registered nor given a level before this flag is set.
    if (!executeFrame)
        return;
    SystemSwitcher::Execute();
    AnalyticTracker::UpdatePingTime();
}

// The worker writes into the data store, which goes with the container.
void Main::OnDestroy()
{
    WaitForLoader();
}

void Main::WaitForLoader() const
{
    // Null until LoadGame has run, so a Main destroyed earlier has no worker to wait for.
    if (asyncDataLoader)
        asyncDataLoader->JoinWorker();
}

void Main::Create()
{
    Application::SetTargetFrameRate(kTargetFrameRate);
    // LoadGame uses the container that the next line fills. This order works because the callback
    // comes in a later frame, not from inside Initialize.
    GameServices::Initialize({this, &Main::LoadGame});
    InstallDIContainer();

    // Can be resolved only after the installers have run. The cameras come from the scene, which
    // the container does not know.
    CameraService& cameras = GameServiceInstaller::Resolve<CameraService>();
    cameras.IsometricCamera = isometricCamera;
    cameras.CartesianCamera = cartesianCamera;
}

void Main::InstallDIContainer()
{
    // The order is fixed: core services, then game services, then the systems built on them.
    CoreServicesInstaller::InstallBindings(catalogue);
    GameServiceInstaller::InstallBindings(catalogue);
    GameSystemInstaller::InstallBindings(catalogue);
}

void Main::LoadGame()
{
#ifdef SALTMARROW_DEBUG_TOOLS
    DebugConsole::SetOptions(container.Resolve<DebugOptions>().List());
#endif
    AnalyticTracker::SendLoadFunnel("initial_load");
    Application::SetTargetFrameRate(kLoadingFrameRate);
    // Stored before the worker starts, so that OnDestroy can join it at any moment from then on.
    asyncDataLoader = &container.Resolve<AsyncDataLoader>();
    asyncDataLoader->Start(asyncProgressBar, [this] { RunStartupStep({this, &Main::StartGame}); });
}

void Main::StartGame()
{
    // Ends the faster rate that LoadGame set for the loading screen.
    Application::SetTargetFrameRate(kTargetFrameRate);
    PreReadZoneMaps();
    GameUtils::CreateFPSCounter();
    SetupCrashReports();
    AnalyticTracker::SendLoadFunnel("assets_loaded");

    // The groups are filled before InitializeSystems hands them to the switcher, and the gesture
    // services exist before the tutorial handler takes their pointers.
    groups.SetupGameSystems(catalogue);
    groups.SetupGestureSystems(catalogue);
    InitializeSystems();
    SetupTutorialActionHandler();
    AnalyticTracker::InitPayload();

    LoadCurrentLevel();
    // Better to say so now than to let hours be played that cannot be kept.
    if (const std::string failure = container.Resolve<DatabaseService>().FlushFailure(); !failure.empty())
        Fail("{}", failure);
    container.Resolve<GameBackgroundCalculator>().StartSession();
    SystemSwitcher::ResumeExecution();
    // Set last, so if a step above fails, Update never runs half-prepared systems.
    executeFrame = true;
    Log::Info("The game is running");
    AnalyticTracker::SendLoadFunnel("systems_initialized");
}

void Main::PreReadZoneMaps()
{
    DatabaseService& database = container.Resolve<DatabaseService>();
    // Asks for every zone map once during the start, so the reading is done before play begins.
    for (const auto& area : TableQueries::All<ZoneMapData>(database))
        container.Resolve<TILED_DataProvider>().GetMap(database.GetAssetPath(area->zoneLevelId));
}

void Main::InitializeSystems()
{
    SystemSwitcher::Add(Constants::KEY_LEVEL_SYSTEM, groups.levelSystems);
    SystemSwitcher::Add(Constants::KEY_ZONE_SYSTEM, groups.zoneSystems);
    SystemSwitcher::Add(Constants::KEY_ARENA_SYSTEM, groups.arenaSystems);
    // The global group has no key of its own, unlike the three groups above that are switched by
    // key.
    SystemSwitcher::SetAsGlobal(groups.globalSystems);
    TutorialService::Notify("systems_initialized");
}

void Main::SetupTutorialActionHandler()
{
    TutorialActionHandlerSystem& handler = container.Resolve<TutorialActionHandlerSystem>();
    // The arena needs no entry of its own because it shares the zone's service.
    handler.gestureServices = {groups.levelGestureService, groups.zoneGestureService};
    TutorialService::AddActionHandler(&handler);
}

// A start never resumes at sea, and once the camp is found every start opens there.
void Main::LoadCurrentLevel()
{
    DataProviderSystem& data = container.Resolve<DataProviderSystem>();
    const bool knowsCamp = Contains(data.GetProgressionData()->visitedIslands, Constants::CAMP_LEVEL_ID);
    // With the camp among the visited islands, currentIslandLevelId is ignored, whatever it holds.
    // Before that it is the only source, so a new save must already name an island.
    const std::string levelId = knowsCamp ? Constants::CAMP_LEVEL_ID : data.GetPlayerData()->currentIslandLevelId;
    // Checked before loading, so an id that no longer exists in the table stops the start with a
    // message that names it.
    if (!data.GetLevelDetails(levelId))
        Fail("The level \"{}\" is not in the table \"{}\"", levelId, Constants::DB_KEY_LEVEL_DETAILS_DATA);
    container.Resolve<LevelLoaderSystem>().LoadLevel(levelId);
}

} // namespace saltmarrow
