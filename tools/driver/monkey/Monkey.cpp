/*
 * Each call of MakeMove draws one random move, plays it through the session, then checks the grid,
 * counts what is on show and measures how long play has been hindered. The steps meet in
 * lastFreeFrame: WatchForWayOut renews it, IsHeld reads it to hold back the machine moves, and too
 * long a gap ends in Fail. The constructor takes the tally from the session and HandOver puts it
 * back, so counts made after the last HandOver do not reach the next process.
 */
#include "tools/driver/monkey/Monkey.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIStates.h"
#include "tools/driver/Game.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

// Both limits count from lastFreeFrame. At 151 frames the machine moves stop, and past 9000 the
// run fails; in between, hand moves and gifts have to find the way out.
constexpr int kHeldFrames = 150;
constexpr int kStuckFrames = 9000;
constexpr float kMachineMoveChance = 0.02f;
constexpr float kGiftChance = 0.2f;

std::string CurrentTutorialStep()
{
    const ActiveTutorial* tutorial = IsGameRunning() ? TutorialService::CurrentTutorial() : nullptr;
    const TutorialStep* step = tutorial ? tutorial->currentStep() : nullptr;
    return step ? fmt::format("step {} of the tutorial {}", step->index, step->id) : "";
}

// What keeps the player from playing freely; empty when nothing does.
std::string Hindrance()
{
    // This must stay first, because the checks below ask systems of a running game. The first
    // hindrance that applies is the one reported.
    if (!IsGameRunning())
        return "the game has not started";
    if (const std::string step = CurrentTutorialStep(); !step.empty())
        return step + " is running";
    const GUIService& gui = GameSystem<GUIService>();
    if (!gui.IsInState(GUIStates::kLevelHud) && !gui.IsInState(GUIStates::kZoneHud) &&
        !gui.IsInState(GUIStates::kArenaHud))
        return "the interface is in the state " + (gui.currentState() ? gui.currentState()->state : "none");
    if (!IsWorldInReach())
        return "the interface covers the world";
    if (ControlsInReach().empty())
        return "no button works";
    if (GameTimeSystem::TimeStopped() || Time::EngineScale() == 0)
        return "time stands still";
    if (const CameraService& camera = GameSystem<CameraService>(); camera.lockCamera || camera.isTweening)
        return "the camera is held";
    return GameSystem<LevelPersistentSystem>().enablePersistence ? "" : "saving is switched off";
}

void CheckGrid()
{
    // This pass only asks whether a cell has some occupant. If A lists a cell that names B, it
    // passes here and fails in the second pass, unless B lists the cell too. Objects without a
    // pivot are left out.
    for (GameEntity object : Entities(GameMatcher::Grid)) {
        for (GameEntity cell : object.grid().cells) {
            if (object.grid().pivot && !(cell && cell.cell().occupant))
                Fail("{} stands on a cell that counts as free", object.objectId());
        }
    }
    for (GameEntity cell : Entities(GameMatcher::Cell)) {
        const GameEntity occupant = cell.cell().occupant;
        if (occupant && !(occupant.hasGrid() && Contains(occupant.grid().cells, cell)))
            Fail("cell {} {} is taken by {}, which is not on it", cell.row(), cell.column(), occupant.objectId());
    }
}

} // namespace

Monkey::Monkey(Session& session)
    : session(session), tally(Json::parse(session.Option("tally", "{}"))), lastFreeFrame(Time::FrameCount())
{
}

void Monkey::MakeMove()
{
    // While the player is held, no machine move is drawn. A gift that cannot be given falls
    // through to a hand move.
    if (!IsHeld() && Random::Value() < kMachineMoveChance)
        MakeOneOf(MachineMoves());
    else if (session.Option("gifts") == "on" && Random::Value() < kGiftChance && GiveWantedObject(session))
        ++tally["move gift"];
    else
        MakeOneOf(HandMoves());

    if (IsGameRunning()) {
        CheckGrid();
        NoteSurroundings();
    }
    // This runs even without a game, since a start that never finishes is a dead end too.
    WatchForWayOut();
}

bool Monkey::IsHeld() const
{
    return Time::FrameCount() - lastFreeFrame > kHeldFrames;
}

void Monkey::HandOver()
{
    session.SetOption("tally", Json(tally).dump());
}

void Monkey::MakeOneOf(std::span<const Move> moves)
{
    int total = 0;
    for (const Move& move : moves)
        total += move.weight;
    // The draw lies below the total, so the search ends on a move. With the hand moves, 95 less 80
    // for control leaves 15, and less 20 for type gives -5: type is made.
    int drawn = Random::Range(0, total);
    const Move& move = *FindIf(moves, [&](const Move& candidate) { return (drawn -= candidate.weight) < 0; });
    const std::int64_t start = Time::FrameCount();
    if (move.make(session))
        ++tally[fmt::format("move {}", move.name)];
    // Pictures are taken only in the process whose restart count equals the trace option. Frame
    // 1234 of a merge gives 001234_merge, so names sort by time.
    if (session.Option("trace") == session.Option("restarts", "0") && Time::FrameCount() > start)
        session.Screenshot(fmt::format("{:06}_{}", Time::FrameCount(), move.name));
}

void Monkey::NoteSurroundings()
{
    // These count moves, not visits: a panel that stays open for five moves adds five.
    ++tally["level " + SavedValue(Constants::DB_KEY_PLAYER_DATA, "currentLevelId")];
    const GUIService& gui = GameSystem<GUIService>();
    for (const auto* panels : {&gui.stateActivePanels(), &gui.globalActivePanels()}) {
        for (const std::string& panel : *panels)
            ++tally["panel " + panel];
    }
}

void Monkey::WatchForWayOut()
{
    const std::string hindrance = Hindrance();
    // The exchange stands first so that the step is recorded on each call. Any change of step
    // counts as progress and renews the allowance, even while the tutorial still hinders play.
    if (const std::string step = CurrentTutorialStep(); std::exchange(tutorialStep, step) != step || hindrance.empty())
        lastFreeFrame = Time::FrameCount();
    if (Time::FrameCount() - lastFreeFrame > kStuckFrames)
        Fail("there is no way out: {}, and has been so for {} frames. Controls in reach: {}", hindrance, kStuckFrames,
             Join(ControlsInReach(), ", "));
}

} // namespace saltmarrow::driver
