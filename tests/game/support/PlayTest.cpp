/*
 * Gives each test a running game to act on through commands, level travel and panels. SetUp builds
 * on the base fixture, then closes the tutorial panel and completes the tutorials. Both forms of
 * Run share one template that turns the callback's report into a return value, and both forms of
 * Shows share one label search.
 */
#include "tests/game/support/PlayTest.h"

#include "game/screens/GUIPanels.h"

namespace saltmarrow {

namespace {

template <class Command>
GameEntity SpawnedBy(CommandSystem& commands, const Command& command, GameEntity trigger)
{
    // A command may report after it has returned.
    const auto spawned = std::make_shared<GameEntity>();
    commands.Execute([spawned](const CommandCallback& result) { *spawned = result.spawned; }, command, trigger);
    return *spawned;
}

bool HasLabel(ObjectRef branch, const std::string& text)
{
    return std::ranges::any_of(branch->GetComponentsInChildren<Label>(),
                               [&](Handle<Label> label) { return label->Text() == text; });
}

} // namespace

void PlayTest::SetUp()
{
    // A fatal failure in the base returns only from the base's function; the macro makes this one
    // return too, before it touches the interface.
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    Gui().ClosePanelView(GUIPanels::kIntroTutorial);
    TutorialService::CompleteAllTutorials();
}

std::vector<GameEntity> PlayTest::All(const std::string& objectId)
{
    return Resolve<SceneSystem>().GetAllEntitiesWithObjectId(objectId);
}

GameEntity PlayTest::Find(const std::string& objectId)
{
    return Resolve<SceneSystem>().GetEntityWithObjectId(objectId);
}

GameEntity PlayTest::Run(const CommandData& record, GameEntity trigger)
{
    return SpawnedBy(Commands(), record, trigger);
}

GameEntity PlayTest::Run(const char* commandId, GameEntity trigger)
{
    return SpawnedBy(Commands(), commandId, trigger);
}

GameEntity PlayTest::Spawn(const std::string& objectId)
{
    const GameEntity object = Run(SpawnOnGridRecord(objectId));
    StepSeconds(1);
    return object;
}

void PlayTest::FillGridWith(const std::string& objectId)
{
    const auto row = Database().Get<GridObjectDataExtension>(objectId);
    // Each spawn must take room of this cell type at once, since no frame runs in between; an
    // object that took none would keep the loop going.
    while (Grid().HasFreeSpace(row->positionOnTypeCells))
        Run(SpawnOnGridRecord(objectId));
}

void PlayTest::Travel(const std::string& levelId)
{
    const auto hasArrived = std::make_shared<bool>(false);
    Resolve<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [hasArrived] { *hasArrived = true; });
    // Arrival may be reported while the loading panel is still open, so both are awaited, for 10
    // simulated seconds at most.
    ASSERT_TRUE(StepUntil([&] { return *hasArrived && !IsOpen("loading"); }));
    ASSERT_EQ(Player().currentLevelId, levelId);
    Step();
}

ObjectRef PlayTest::View(const std::string& panelId, const std::string& viewId)
{
    return Gui().GetPanelView(panelId)->ViewObject(viewId);
}

bool PlayTest::Shows(const std::string& text)
{
    return HasLabel(Gui().Canvas(), text);
}

bool PlayTest::Shows(const std::string& panelId, const std::string& text)
{
    return IsOpen(panelId) && HasLabel(Panel(panelId), text);
}

} // namespace saltmarrow
