/*
 * Checks how commands run from design records, from timers and from the destruction of their
 * entity, and how systems are switched. Most tests add records of type NOTE, handled by a command
 * that writes down each run, and then compare the order of the runs. An entity reaches a command
 * as its trigger and may be destroyed on the way, which the notes show. The last test uses bare
 * system groups to follow the calls a switch makes.
 */
#include "game/core/commands/CommandSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/commands/BaseCommand.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/core/systems/SystemSwitcher.h"
#include "game/core/time/GameTimeSystem.h"
#include "tests/game/support/GameTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;

// Notes each run by its record's id, with a "!" when the trigger is gone by then.
struct NotingCommand final : BaseCommand {
    void ExecuteBodyCommand(const CommandRun& run) override
    {
        // The trigger is tested at the moment of the run, so "tap!" means the entity was destroyed
        // before the command's body began.
        runs.push_back(run.commandData.id + (run.trigger ? "" : "!"));
        run.Report({.completed = true});
    }

    std::vector<std::string> runs;
};

class CommandTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The system runs this very member, which is why tests can read command.runs afterwards.
        Commands().AddCommand("NOTE", command);
    }

    static CommandSystem& Commands() { return Resolve<CommandSystem>(); }

    // The id doubles as the database key, and the type is overwritten, so callers leave it out.
    static void AddRecord(CommandData record)
    {
        record.type = "NOTE";
        Database().AddReadonly(record.id, record, false, false);
    }

    static GameEntity MakeThing(CommandComponent commands)
    {
        const GameEntity thing = CreateEntity();
        const ObjectRef view = SceneObject::Create("Thing");
        thing.AddObjectIdentity({"thing", "test_thing"});
        thing.AddView({view, view});
        thing.AddCommand(std::move(commands));
        return thing;
    }

    NotingCommand command;
};

TEST_F(CommandTest, TriggerIsDestroyedOnceHoweverOftenItIsAskedFor)
{
    AddRecord({.id = "tap", .destroyTrigger = true, .chainedCommand = "next"});
    AddRecord({.id = "farewell", .destroyTrigger = true});
    AddRecord({.id = "next", .destroyTrigger = true});
    const GameEntity thing = MakeThing({.onDestroyCommand = "farewell"});
    int reports = 0;

    // "tap" destroys the thing before its own body runs. That fires "farewell" while the thing
    // still exists, hence no "!", and its request to destroy the thing again does nothing. "tap"
    // and the chained "next" then run without a trigger. The callback hears of the three runs,
    // nested and chained ones included.
    Commands().Execute([&](auto&) { ++reports; }, "tap", thing);

    EXPECT_THAT(command.runs, ElementsAre("farewell", "tap!", "next!"));
    EXPECT_EQ(reports, 3);
    // A stale handle stays unequal to entities made later, turns false and throws when read.
    EXPECT_NE(MakeThing({}), thing);
    EXPECT_FALSE(thing || thing.hasCommand());
    EXPECT_THROW(thing.objectId(), Error);
}

TEST_F(CommandTest, BadDesignDataIsLoggedAndSkipped)
{
    AddRecord({.id = "loop", .chainedCommand = "loop"});
    // An empty id means no command and is not an error.
    Commands().Execute({}, "", GameEntity());
    EXPECT_TRUE(TakeErrors().empty());

    Commands().Execute({}, "no_such_row", GameEntity());
    Commands().Execute({}, CommandData{.type = Constants::COMMAND_ADD_BLUEPRINT}, GameEntity());
    Commands().Execute({}, "loop", GameEntity());
    // Each loop is cut off after kMaxDepth runs with one error. The second call gets the full
    // depth again, so the depth must be counted back down after the first. With the unknown row
    // and the bare record that makes 4 errors.
    Commands().Execute({}, "loop", GameEntity());

    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(command.runs.size(), 2u * CommandSystem::kMaxDepth);
}

TEST_F(CommandTest, TimersRunWhatIsDueUntilTheirEntityGoes)
{
    AddRecord({.id = "grow"});
    AddRecord({.id = "burst", .destroyTrigger = true});
    const GameEntity tree = MakeThing({.onTimeoutCommand = "grow"});
    tree.AddTimedCommand({.enabled = false, .remainingTime = -1, .repeatCommand = 1, .timeout = {1, 1}});
    // "burst" destroys its own entity on its first run, so the repeats it still had never happen.
    MakeThing({.onTimeoutCommand = "burst"}).AddTimedCommand({.enabled = true, .remainingTime = 9, .repeatCommand = 3});

    StepSeconds(2);
    EXPECT_THAT(command.runs, ElementsAre("grow", "grow", "burst!"));

    // Enabling the timer by hand gives one more run, 3 + 1 = 4, even though game time is stopped.
    tree.timedCommand().enabled = true;
    GameTimeSystem::Stop();
    StepSeconds(1.5f);
    EXPECT_EQ(command.runs.size(), 4u);
}

TEST_F(CommandTest, AutoDestroyFollowsItsClockAndEndsWithTheLevel)
{
    AddRecord({.id = "farewell", .destroyTrigger = true});
    const GameEntity hasty = MakeThing({.onDestroyCommand = "farewell"});
    const GameEntity patient = MakeThing({.onDestroyCommand = "farewell"});
    // With true the countdown goes on while game time is stopped; with false it waits. After one
    // second only `patient` is left.
    hasty.AddAutoDestroy({0.5f, true});
    patient.AddAutoDestroy({0.5f, false});

    GameTimeSystem::Stop();
    StepSeconds(1);
    EXPECT_THAT(Resolve<SceneSystem>().GetAllEntitiesWithType("test_thing"), ElementsAre(patient));

    // Entering the level system removes `patient` without running its farewell, so the single note
    // comes from `hasty`.
    SystemSwitcher::SwitchAndInitialize(Constants::KEY_LEVEL_SYSTEM);
    EXPECT_FALSE(patient);
    EXPECT_THAT(command.runs, ElementsAre("farewell"));
}

TEST_F(CommandTest, SceneQueriesTellPlacedObjectsFromLooseOnes)
{
    const SceneSystem& scene = Resolve<SceneSystem>();
    // The cell has no grid, `loose` has a grid without a pivot, and `placed` stands on the cell.
    // The type query is content with a grid, while the object id queries on the grid need a pivot.
    // "test_thing" matches there because the cell is of that type too.
    const GameEntity cell = MakeThing({}), loose = MakeThing({}), placed = MakeThing({});
    loose.AddGrid({});
    placed.AddGrid({.pivot = cell});

    EXPECT_EQ(scene.GetEntityWithObjectId("thing", {cell}), loose);
    EXPECT_EQ(scene.GetEntityWithTypeIdOnGrid("test_thing"), loose);
    EXPECT_EQ(scene.GetEntityWithObjectIdOnGrid("thing", "test_thing", {}), placed);
    EXPECT_FALSE(scene.GetEntityWithObjectIdOnGrid("thing", "sea", {}));
    EXPECT_FALSE(scene.GetEntityWithObjectIdOnGrid("thing", {placed}));
}

struct NotingSystem final : AwakeStateSystem, IExecuteSystem, ITearDownSystem {
    void Awake() override { steps += "awake "; }
    void Initialize() override
    {
        AwakeStateSystem::Initialize();
        steps += "init ";
    }
    void Execute() override { steps += "run "; }
    void TearDown() override { steps += "down "; }

    std::string steps;
};

TEST_F(EngineTest, SwitcherRunsTheGlobalGroupAlwaysAndTheLevelGroupUnlessPaused)
{
    NotingSystem global, level;
    SystemGroup globalGroup, levelGroup, latecomer;
    SystemSwitcher::Add("level", levelGroup.Add(level));
    // An empty group added under a taken name does not displace the first, and registering the
    // global group twice does not double its calls.
    SystemSwitcher::Add("level", latecomer);
    SystemSwitcher::SetAsGlobal(globalGroup.Add(global));
    SystemSwitcher::SetAsGlobal(globalGroup);

    SystemSwitcher::SwitchAndInitialize("level");
    SystemSwitcher::Execute();
    SystemSwitcher::ResumeExecution();
    SystemSwitcher::SwitchAndInitialize("unknown");
    SystemSwitcher::Execute();
    SystemSwitcher::SwitchAndInitialize("level");

    // The global system runs in both Execute calls. The level system is torn down before its
    // second init and is not awoken again.
    EXPECT_EQ(global.steps, "awake init run run ");
    EXPECT_EQ(level.steps, "awake init run down init ");
}

} // namespace
} // namespace saltmarrow
