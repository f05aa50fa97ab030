// Words that set a scene without playing up to it. A script about the campaign's own pace uses none of them.
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/logic/services/CommandService.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

namespace saltmarrow::driver {
namespace {

// Sets a scene either by writing the saved records directly or by giving orders to the game's own
// systems. Writing a record takes effect within the call, whereas spawning, travelling and taking
// screenshots also run further script lines through RunLine, so that frames pass before the script
// goes on.
void SkipTutorials(Session&, Arguments&)
{
    GameSystem<GUIService>().ClosePanelView(GUIPanels::kIntroTutorial);
    TutorialService::CompleteAllTutorials();
}

// The steps before it count as completed, though nothing that they do has been done.
void SetMission(const std::string& stepId)
{
    DataProviderSystem& data = GameSystem<DataProviderSystem>();
    MissionProgressionData& missions = *data.GetMissionProgressionData();
    // Does nothing if the step is already current. The walk only follows the chain forward and
    // changes the record as it goes, so a step that is not ahead is found out at the chain's end.
    while (missions.currentMissionStepId != stepId) {
        const auto next = data.GetNextMissionDataFromStep(missions.currentMissionStepId);
        if (!next)
            Fail("no step '{}' lies ahead", stepId);
        // The exchange files the old id as completed while the next one becomes current: going
        // from A to C by way of B, the list gains A, then B, and C is current.
        missions.completedMissionSteps.push_back(std::exchange(missions.currentMissionStepId, next->missionStepId));
        // The mission's data must change together with its id, as the record holds both.
        missions.currentMission = MakePtr(*next);
    }
}

void Set(Session&, Arguments& arguments)
{
    DataProviderSystem& data = GameSystem<DataProviderSystem>();
    if (arguments.Accept("gold")) {
        data.GetCurrencyData()->softCurrency = arguments.Integer("an amount");
    } else if (arguments.Accept("gems")) {
        data.GetCurrencyData()->hardCurrency = arguments.Integer("an amount");
    } else if (arguments.Accept("mission")) {
        SetMission(arguments.Text("a step's id"));
    } else {
        // The last choice is required rather than accepted, so that an unknown name is refused
        // here.
        arguments.Require("pirate-level");
        // Writes the level alone and leaves experience as it was; GainXp is the way to a level-up
        // that the game carries out itself.
        data.GetProgressionData()->pirateLevel = arguments.Integer("a level");
    }
}

void GainXp(Session&, Arguments& arguments)
{
    // The command also takes a place on the screen, here the middle: 640, 360 in a window of
    // 1280x720.
    const AddPirateXpCommand gain(arguments.Integer("an amount"), Vec3(Screen::Size() / 2.0f, 0));
    GameSystem<IGameServiceLocator>().CommandService().ExecuteCommand(gain);
}

void Spawn(Session& session, Arguments& arguments)
{
    const CommandData spawn = SpawnOnGridRecord(arguments.Text("an object id"));
    // The camera's position stands in for a place on the grid, which is why the object turns up
    // near the middle of the view.
    GameSystem<CommandSystem>().Execute({}, spawn, GameSystem<CameraService>().position(), GameEntity());
    RunLine(session, "wait 1");
}

void RunCommand(Session&, Arguments& arguments)
{
    GameSystem<CommandSystem>().Execute({}, arguments.Text("a command's id"), GameEntity());
}

void Travel(Session& session, Arguments& arguments)
{
    const std::string levelId = arguments.Text("a level id");
    GameSystem<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId);
    // The load may outlast the call, so the script is held until the `level` fact gives the new
    // id, and then a little longer.
    RunLine(session, "wait until level = " + levelId);
    RunLine(session, "wait 1");
}

void ScreenshotsInEveryShape(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Text("a name");
    // Must be read before the first resize, because the window is put back to this size at the
    // end.
    const std::string own = fmt::format("{}x{}", Screen::Size().x, Screen::Size().y);
    std::vector<std::string> shapes{"1280x720", "1024x768", "2560x1080"};
    // A window of another shape is looked at as it is, too.
    if (!Contains(shapes, own))
        shapes.push_back(own);
    for (const std::string& shape : shapes) {
        RunLine(session, fmt::format("size {}", shape));
        // Two frames let the interface settle into the new size before the picture is taken. With
        // the name `shop` the first file is shop_1280x720.
        RunLine(session, "frames 2");
        RunLine(session, fmt::format("screenshot {}_{}", name, shape));
    }
    RunLine(session, fmt::format("size {}", own));
    RunLine(session, "frames 2");
}

const bool added = Add<Word>({
    {"skip-tutorials", "", "closes the opening story and completes every tutorial", SkipTutorials},
    {"set", "(gold | gems | pirate-level) NUMBER | mission STEP", "changes the saved record and nothing else", Set},
    {"gain-xp", "AMOUNT", "as a finished order gives it, with any level-up", GainXp},
    {"spawn", "ID", "puts that object on the grid, near the middle of the screen", Spawn},
    {"run-command", "ID", "runs a row of the command table", RunCommand},
    {"travel", "LEVEL", "loads that level", Travel},
    {"screenshots", "NAME", "a screenshot in each of three window shapes, and in the window's own",
     ScreenshotsInEveryShape},
});

} // namespace
} // namespace saltmarrow::driver
