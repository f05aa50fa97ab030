/*
 * Drives a test island much as a player would. Objects are spawned by command straight into cells,
 * and a simulated finger presses, moves and lifts at screen points worked out from the active
 * camera. The finger's last place is kept between calls, so Press has to come before MoveTo, and
 * MoveTo before Release. Leaving and entering a level, with a jump of the wall clock in between,
 * stands in for time spent away.
 */
#pragma once

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "game/core/components/Components.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "tests/game/support/PlayTest.h"

namespace saltmarrow {

// The first island with nothing on it, and no story or tutorial in the way. Its rows are 0 to 9 and its columns 0 to
// 8; the deck lies at rows 1 to 5 of columns -5 to -3.
class IslandTest : public PlayTest {
protected:
    static constexpr char kIsland[] = "island_level_0";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlayTest::SetUp());
        for (GameEntity object : Entities(GameMatcher::Grid))
            if (object.typeId() != "ship")
                Remove(object);
        StepSeconds(2.5f); // the camera settles
    }

    static GameEntity Cell(int row, int column) { return Grid().GetCell(row, column); }
    static GameEntity At(int row, int column) { return Cell(row, column).cell().occupant; }
    static std::string IdAt(int row, int column) { return At(row, column) ? At(row, column).objectId() : ""; }

    static GameEntity Put(const std::string& id, GameEntity cell)
    {
        CommandData record = SpawnOnGridRecord(id);
        record.animate = false;
        GameEntity made;
        // The callback writes to a local, so Put relies on being called back before Execute
        // returns; otherwise the result is an empty entity.
        Commands().Execute([&](const CommandCallback& result) { made = result.spawned; }, record, cell, GameEntity());
        return made;
    }

    static GameEntity Put(const std::string& id, int row, int column) { return Put(id, Cell(row, column)); }

    static void Remove(GameEntity object)
    {
        Grid().DeAttach(object);
        object.Destroy();
    }

    // Every free cell that goods can stand on.
    static void FillWith(const std::string& id)
    {
        // Extension cells are not in this list, so a test that needs the deck completely full has
        // to fill those itself.
        for (GameEntity cell : Grid().GetAllCellsWithTypeId(GridService::TypeIds{"grid", "ship", "shop", "trade"}))
            if (!Grid().IsOccupied(cell))
                Put(id, cell);
    }

    // A design row that the test may change.
    template <class Row>
    static Row& Design(const std::string& id)
    {
        return *Database().Get<Row>(id);
    }

    static Vec2 OnScreen(GameEntity entity) { return Camera::Active()->WorldToScreenPoint(entity.position()); }

    void Press(GameEntity at)
    {
        StepSeconds(0.5f); // no double tap
        InputFeed::FingerDown(0, finger = OnScreen(at));
        Step(2);
    }

    void MoveTo(Vec2 target)
    {
        // Each share is of the whole way, because finger changes only after the loop: from x = 0
        // to 100 the stops are 50, 90 and 100.
        for (float share : {0.5f, 0.9f, 1.0f}) {
            InputFeed::FingerMove(0, Lerp(finger, target, share));
            Step();
        }
        finger = target;
    }

    void Release()
    {
        InputFeed::FingerUp(0, finger);
        Step(2);
    }

    void Drag(GameEntity object, GameEntity to)
    {
        Press(object);
        MoveTo(OnScreen(to));
        Release();
    }

    static void Leave() { Resolve<LevelLoaderSystem>().UnloadAndSaveLevel(true); }
    static void Enter(const std::string& levelId) { Resolve<LevelLoaderSystem>().LoadLevel(levelId); }

    static void ComeBackAfter(double seconds)
    {
        // The level is saved before the clock moves, so the whole jump counts as time away. Zero
        // and negative jumps are allowed.
        Leave();
        WallClock::Advance(seconds);
        Enter(kIsland);
    }

    Vec2 finger{0};
};

} // namespace saltmarrow
