/*
 * Lets crew members without a job wander about. CrewStrolling keeps the think timer and the
 * arrival test, while the derived states choose the spot: free grid or tavern cells before hiring,
 * the edge of the deck after it. A hired member also asks CrewControlSystem for a merge on the
 * first Update.
 */
#include "game/crew/states/CrewIdleStates.h"

#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/crew/control/CrewControlSystem.h"
#include "game/islands/grid/GridService.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr FloatRange THINK_TIME{2, 6};
constexpr int kThoughtsPerWalk = 3;
constexpr FloatRange kStrollScatter{-0.3f, 0.3f};
// Arrival limits are squared distances: 0.1 here means about 0.32 units, and 0.01 on the deck
// means 0.1 units.
constexpr float kStrollArrival = 0.1f;
constexpr float kDeckArrival = 0.01f;

} // namespace

// The timer starts at 0 and forceWalk at true, so the first update with time elapsed picks a spot
// at once. Later only a draw of 0 does. A thought may come during a walk and replace its goal.
void CrewStrolling::Stroll(float arrivalSqrDistance)
{
    currentThinkTime -= GameTimeSystem::unscaledDeltaTime();
    if (currentThinkTime < 0) {
        if (Random::Range(0, kThoughtsPerWalk) == 0 || forceWalk)
            ChooseSpot();
        // Cleared even if ChooseSpot found nowhere to go; the next try then depends on the draw.
        forceWalk = false;
        currentThinkTime = THINK_TIME.GetRange();
    } else if (walk && SqrMagnitude(Member().movePosition - entity.position()) < arrivalSqrDistance) {
        Halt();
        walk = false;
    }
}

void CrewStrolling::WalkTo(Vec3 spot)
{
    Member().movePosition = spot;
    Animate(kWalkClip);
    walk = true;
}

void CrewNotHired::OnEnter(IFSM* previousState)
{
    CrewStrolling::OnEnter(previousState);
    // Collected once on entering, so a cell that becomes occupied later stays in the list.
    cells = gridService->GetAllCells([](GameEntity cell) {
        return !cell.cell().occupant &&
               (cell.typeId() == Constants::TILE_GRID_ID || cell.typeId() == Constants::TILE_TAVERN_ID);
    });
}

void CrewNotHired::Update()
{
    if (entity.hasView())
        Stroll(kStrollArrival);
}

void CrewNotHired::ChooseSpot()
{
    if (cells.empty())
        return;
    // The cell may have lost its view since the list was made.
    if (const GameEntity cell = Random::Pick(cells); cell.hasView())
        WalkTo(cell.position() + Vec3{kStrollScatter.GetRange(), 0, kStrollScatter.GetRange()});
}

void CrewHired::OnEnter(IFSM* previousState)
{
    CrewStrolling::OnEnter(previousState);
    ForgetPair();
}

void CrewHired::Update()
{
    Stroll(kDeckArrival);
    // Nothing here resets the flag, so the search runs once for each state object.
    if (!std::exchange(executeAutoMerge, true))
        crewControlSystem->ExecuteCrewAutoMerge(entity);
}

// The deck is looked up each time, since an upgrade replaces its cells.
void CrewHired::ChooseSpot()
{
    std::vector<GameEntity> deck = gridService->GetAllCellsWithTypeId(Constants::TILE_SHIP_ID);
    if (deck.empty())
        return;
    const auto columnOf = [](GameEntity cell) { return cell.cell().TILED_column; };
    const auto rowOf = [](GameEntity cell) { return cell.cell().TILED_row; };
    const int edgeColumn = columnOf(std::ranges::min(deck, {}, columnOf));
    const int edgeRow = rowOf(std::ranges::max(deck, {}, rowOf));
    // Keeps cells on either edge. With columns 2 to 4 and rows 5 to 7, the edges are column 2 and
    // row 7, which leaves five cells.
    std::erase_if(deck, [&](GameEntity cell) { return columnOf(cell) != edgeColumn && rowOf(cell) != edgeRow; });

    const GameEntity cell = Random::Pick(deck);
    const float along = Random::Value();
    const float side = columnOf(cell) == edgeColumn ? -1 : 1;
    const Vec2 spacing = gridService->grid()->settings.cellSpacing;
    // The spot lies on a slanted line beside the cell. With a spacing of (1, 0.5), along 0.25 and
    // side -1, the offset is (-0.75, 0, 0.125).
    WalkTo(cell.position() + Vec3((1 - along) * side * spacing.x, 0, along * spacing.y));
}

} // namespace saltmarrow
