/*
 * Tests the island's grid with finger gestures: objects are put on cells, then pressed, carried
 * and dropped, and the tests ask which entity holds a cell afterwards. The cells change hands at
 * the drop, while an object may still be gliding to its place, so checks of its position wait a
 * moment first. The later tests deal with what is drawn and with which sprite a touch hits.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/design/GameConfig.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/tutorial/TutorialActionHandler.h"
#include "game/islands/grid/CloudSystem.h"
#include "tests/game/islands/IslandTest.h"

#include <optional>

namespace saltmarrow {

using GridTest = IslandTest;

TEST_F(GridTest, TheShipLiesBeyondTheIslandsFirstColumn)
{
    EXPECT_EQ(Cell(2, 1).position(), Vec3(3, 0, 1.5f));
    // The ship's cells carry a level offset, and the map position is the cell's coordinates less
    // that offset: (2, -5) minus (0, -5) is (2, 0).
    EXPECT_EQ(Cell(2, -5).cell().levelOffset, (IntVector2{0, -5}));
    EXPECT_EQ(GridService::MapPositionOf(Cell(2, -5)), (IntVector2{2, 0}));
    EXPECT_EQ(Grid().grid()->size, (IntVector2{10, 12}));

    // Nearer to the later cell, but within reach of the earlier one.
    EXPECT_EQ(Grid().GetCell(Lerp(Cell(4, 3).position(), Cell(4, 4).position(), 0.6f)), Cell(4, 3));
    EXPECT_FALSE(Grid().GetCell(Vec3(-40, 0, 0)));
}

TEST_F(GridTest, AFootprintNeedsFreeUnlockedCellsOfItsTypes)
{
    const GameEntity mill = Put("sawmill_1", 4, 1);
    Put("wood_0", 7, 5);
    Cell(3, 6).cell().lockCell = true;
    // The mill also covers the cell one step on in both directions, and several refusals turn on
    // that: (6, 4) reaches the wood at (7, 5), (2, 5) reaches the lock at (3, 6), and (9, 3) would
    // need a column 10 in a grid that ends at 9.
    EXPECT_TRUE(Grid().DoesFit(mill, 6, 2));
    EXPECT_FALSE(Grid().DoesFit(mill, 4, 1)) << "its own cells";
    EXPECT_FALSE(Grid().DoesFit(mill, 6, 4)) << "occupied";
    EXPECT_TRUE(Grid().DoesFit(mill, 6, 4, true));
    EXPECT_FALSE(Grid().DoesFit(mill, 9, 3)) << "over the edge";
    EXPECT_FALSE(Grid().DoesFit(mill, 2, 5)) << "locked";
    EXPECT_FALSE(Grid().DoesFit(mill, 1, -5)) << "the deck";
}

TEST_F(GridTest, ADropMovesSwapsOrLandsBeside)
{
    const GameEntity plank = Put("wood_0", 3, 3);
    const GameEntity rope = Put("rope_0", 5, 3);
    Put("wood_source", 6, 5);

    Drag(plank, Cell(4, 2));
    EXPECT_EQ(At(4, 2), plank);
    EXPECT_FALSE(At(3, 3));

    // The plank takes the rope's cell and the rope moves to a free one. Four neighbours are
    // equally near; rows are counted before columns, so (5, 2) comes before (4, 3).
    Drag(plank, rope);
    EXPECT_EQ(At(5, 3), plank);
    EXPECT_EQ(At(5, 2), rope) << "the earliest of the nearest cells";

    // A source does not give way, so the plank lands beside it, at (6, 4), by the same rule.
    Drag(plank, Cell(6, 5));
    EXPECT_EQ(IdAt(6, 5), "wood_source");
    EXPECT_EQ(At(6, 4), plank);
    StepSeconds(0.6f);
    EXPECT_EQ(plank.position(), Cell(6, 4).position());
    EXPECT_EQ(rope.position(), Cell(5, 2).position());
}

TEST_F(GridTest, APlacementWithoutRoomChangesNothing)
{
    const GameEntity mill = Put("sawmill_1", 4, 1);
    Grid().Lift(mill);
    Put("wood_0", 4, 1);
    // Rocks fill the "grid" cells but for (5, 1) and (4, 2). Those touch only at a corner, so the
    // mill has no room, and the wood under its target must not be pushed off in the attempt.
    for (GameEntity cell : Grid().GetAllCellsWithTypeId("grid"))
        if (!Grid().IsOccupied(cell) && cell != Cell(5, 1) && cell != Cell(4, 2))
            Put("deco_rock", cell);

    EXPECT_FALSE(Grid().SetEntityOn(mill, Cell(4, 1), false));
    EXPECT_EQ(IdAt(4, 1), "wood_0");
    // Lifted and then refused, the mill has no pivot: a failed placement must not leave it half
    // registered.
    EXPECT_FALSE(mill.grid().pivot);
}

TEST_F(GridTest, TwinsMergeAndTheirCellsAreMarkedMeanwhile)
{
    const GameEntity twig = Put("wood_raw_0", 3, 3);
    Put("wood_raw_0", 5, 3);
    Put("wood_raw_0", 6, 5);
    Put("wood_raw_0", 7, 2);
    Cell(7, 2).cell().lockCell = true;

    Press(twig);
    MoveTo(OnScreen(Cell(5, 3)));
    Step();
    EXPECT_EQ(Entities(GameMatcher::Highlight).size(), 3) << "two unlocked partners, and the footprint";
    Release();
    EXPECT_TRUE(Entities(GameMatcher::Highlight).empty());
    EXPECT_EQ(IdAt(5, 3), "wood_raw_1");
    EXPECT_FALSE(At(3, 3));

    Drag(At(6, 5), Cell(7, 2));
    EXPECT_EQ(CountOf("wood_raw_0"), 2) << "a locked partner";
}

// A tall twin's picture reaches over the cell behind it: dropped there, the stalk is put on that cell.
TEST_F(GridTest, ATwinMergesOnlyWithWhatStandsOnTheCellUnderTheFinger)
{
    const GameEntity stalk = Put("rope_raw_1", 3, 3);
    const GameEntity twin = Put("rope_raw_1", 5, 3);
    Step();
    const Handle<SpriteRenderer> sprite = twin.viewObject()->GetComponentInChildren<SpriteRenderer>();
    const Rect picture = sprite->ScreenBounds(*Camera::Active());
    std::optional<Vec2> overTheCellBehind;
    // Goes from the picture's upper y bound in steps of 2 pixels until it meets a point where the
    // twin is visible but the ground under it belongs to another, free cell. There, picture and
    // cell disagree about what is touched.
    for (float y = picture.Max().y - 2; y > picture.y && !overTheCellBehind; y -= 2) {
        const Vec2 point(picture.Center().x, y);
        const GameEntity cell = Grid().GetCell(Camera::Active()->ScreenToGround(point));
        if (sprite->IsSeenAt(*Camera::Active(), point) && cell && cell != Cell(5, 3) && !Grid().IsOccupied(cell))
            overTheCellBehind = point;
    }
    // Reading an empty optional below would be undefined, so a failed search ends the test here.
    ASSERT_TRUE(overTheCellBehind) << "the stalk's picture reaches over no free cell";

    Press(stalk);
    MoveTo(*overTheCellBehind);
    Release();
    EXPECT_EQ(CountOf("rope_raw_1"), 2);
    EXPECT_EQ(CountOf("rope_raw_2"), 0);
}

TEST_F(GridTest, AMergeWhoseOutputHasNoRoomKeepsBoth)
{
    // The merged object now needs two cells by two. The twins' own cells lie apart, so giving them
    // up does not make that room once the rest is filled.
    Design<GridObjectDataExtension>("wood_raw_1").footprintData = {{1, 1}, {1, 1}};
    const GameEntity twig = Put("wood_raw_0", 3, 3);
    const GameEntity twin = Put("wood_raw_0", 6, 5);
    FillWith("coin_4");

    Drag(twig, twin);
    StepSeconds(0.6f);
    ASSERT_TRUE(twig && twin);
    EXPECT_EQ(twig.position(), twig.grid().pivot.position());
    EXPECT_EQ(twin.position(), twin.grid().pivot.position());
    EXPECT_EQ(CountOf("wood_raw_1"), 0);
}

TEST_F(GridTest, WhatCannotBePickedUpPansTheCameraWhichGlidesOn)
{
    const CameraService& camera = Resolve<CameraService>();
    const GameEntity locked = Put("wood_0", 3, 3);
    Cell(3, 3).cell().lockCell = true;
    const float start = camera.position().x;

    Press(locked);
    // The finger goes 60 pixels to the left and the view moves to the right, so the camera's x
    // grows.
    MoveTo(finger - Vec2(60, 0));
    Release();
    const float atRelease = camera.position().x;
    EXPECT_GT(atRelease, start);
    EXPECT_EQ(At(3, 3), locked);
    StepSeconds(1);
    EXPECT_GT(camera.position().x, atRelease);

    const Vec3 rest = camera.position();
    Drag(Put("rope_0", 5, 3), Cell(6, 4));
    StepSeconds(1);
    EXPECT_EQ(camera.position(), rest) << "a drop starts no glide of its own";

    // Also from the cell that the rope was carried from a moment ago, where nothing lies now.
    Drag(At(6, 4), Cell(5, 4));
    Press(Cell(6, 4));
    MoveTo(finger - Vec2(80, 0));
    Release();
    EXPECT_NE(camera.position(), rest);
}

TEST_F(GridTest, ACancelledDragReturnsTheObjectToItsPlaceInTheDrawingOrder)
{
    const GameEntity plank = Put("wood_0", 3, 3);
    const auto sprite = plank.viewObject()->GetComponentInChildren<SpriteRenderer>();
    Press(plank);
    // The sum is -50, the same value as at the end of the test, so it is the layer that tells a
    // carried plank from one at rest.
    EXPECT_EQ(sprite->sortingOrder, -150 + 100);
    MoveTo(OnScreen(Cell(6, 4)));
    EXPECT_EQ(sprite->sortingLayer.Name(), "Drag");

    InputFeed::FingerDown(1, finger + Vec2(200, 0)); // a pinch
    Step();
    InputFeed::FingerMove(1, finger + Vec2(240, 0));
    // The second finger cancels the drag without a release of the first; 0.8 s lets the plank
    // travel home before its place and order are checked.
    StepSeconds(0.8f);
    EXPECT_EQ(plank.position(), Cell(3, 3).position());
    EXPECT_EQ(sprite->sortingLayer.Name(), "Default");
    EXPECT_EQ(sprite->sortingOrder, -50);
}

TEST_F(GridTest, ADragEndsWhenItsObjectIsDestroyed)
{
    const Vec3 view = Resolve<CameraService>().position();
    const GameEntity twig = Put("wood_raw_0", 3, 3);
    const GameEntity twin = Put("wood_raw_0", 6, 5);
    Press(twig);
    MoveTo(OnScreen(Cell(5, 3)));
    // The entity goes while the finger still holds it. The moves and the release that follow must
    // neither merge it with the twin nor pan the camera instead.
    Remove(twig);

    MoveTo(OnScreen(twin));
    EXPECT_TRUE(Entities(GameMatcher::Highlight).empty());
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(At(6, 5), twin);
    EXPECT_EQ(Resolve<CameraService>().position(), view);
}

TEST_F(GridTest, AnObjectCarriedWhileTheGridIsLockedGoesBack)
{
    const GameEntity plank = Put("wood_0", 3, 3);
    Press(plank);
    MoveTo(OnScreen(Cell(6, 4)));
    // The lock arrives between lift and drop, as an action of a tutorial step could send it. The
    // drop on (6, 4) is then refused, and the plank is back on its old cell.
    TutorialService::ActionHandlers().front()->HandleAwakeActions({"lockGrid"});
    Release();
    EXPECT_EQ(At(3, 3), plank);
}

TEST_F(GridTest, ATapReachesAProducerUnlessItsCellIsLocked)
{
    const GameEntity source = Put("wood_source", 5, 3);
    source.objectContainer().currentAmount = 5;
    Cell(5, 3).cell().lockCell = true;
    Press(source);
    Release();
    EXPECT_EQ(CountOf("wood_raw_0"), 0);

    Cell(5, 3).cell().lockCell = false;
    Press(source);
    Release();
    // This press follows the last release closely enough for a double tap. The time is set while
    // the finger is down, so what changes by the end of Release is the double tap's effect: about
    // one second, from 4 to 3, with 0.1 s for the frames that pass.
    InputFeed::FingerDown(0, finger);
    Step(2);
    source.timedCommand().remainingTime = 4;
    Release();
    EXPECT_EQ(CountOf("wood_raw_0"), 2) << "a tap, and the second of a double tap";
    EXPECT_NEAR(source.timedCommand().remainingTime, 3, 0.1f);
}

TEST_F(GridTest, CloudsOpenByGroupAndLevelAndBringOutWhatTheyHid)
{
    Put("cloud_2", 9, 5);
    Put("cloud_2_sign", 7, 5);
    Put("cloud_3", 8, 6);

    Resolve<CloudSystem>().TryUnlockCloud("level_2");
    EXPECT_EQ(IdAt(9, 5), "cloud_2");

    Data().GetProgressionData()->pirateLevel = 3;
    // The same call did nothing before the pirate level was raised. Now it opens the whole group:
    // the cloud turns into the wood node it hid, its sign leaves an empty cell, and cloud_3, of
    // another group, stays shut.
    Resolve<CloudSystem>().TryUnlockCloud("level_2");
    EXPECT_EQ(IdAt(9, 5), "wood_node");
    EXPECT_EQ(IdAt(7, 5), "");
    EXPECT_EQ(IdAt(8, 6), "cloud_3");
}

// Inland, a tile's foam and shallows lie wholly under the tiles around it, and so they are drawn only where they can
// show: the island looks as it would with all of them drawn, from near and from far.
TEST_F(GridTest, ShoresAreDrawnOnlyWhereTheyShow)
{
    std::vector<SpriteRenderer*> parts;
    for (const char* name : {"Surf", "Shallows"}) {
        std::vector<SpriteRenderer*> some;
        for (GameEntity cell : Grid().GetAllCells([](GameEntity) { return true; }))
            if (const ObjectRef part = cell.viewObject() ? cell.viewObject()->Find(name) : ObjectRef())
                some.push_back(part->FindComponent<SpriteRenderer>());
        const auto drawn = std::ranges::count_if(some, &SpriteRenderer::Enabled);
        // Both bounds are needed: with all parts drawn, or none, the comparison of pictures below
        // would say little about the choice.
        EXPECT_GT(drawn, 10) << name;
        EXPECT_LT(drawn, std::ssize(some) - 3) << name;
        parts.insert(parts.end(), some.begin(), some.end());
    }

    CameraService& camera = Resolve<CameraService>();
    for (const float zoom : {camera.zoom(), Data().GetGameConfig()->isoCameraStretchedZoomRange.max}) {
        camera.SetZoom(zoom);
        Step();
        const Texture shown = Renderer::Screenshot();
        std::vector<bool> wasDrawn;
        for (SpriteRenderer* part : parts) {
            // The game's own choice is noted before every part is switched on, and restored after
            // the second picture, so the next zoom starts from it again.
            wasDrawn.push_back(part->Enabled());
            part->SetEnabled(true);
        }
        const Texture whole = Renderer::Screenshot();
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i]->SetEnabled(wasDrawn[i]);

        int differing = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                differing += shown.GetPixel(x, y) != whole.GetPixel(x, y);
        EXPECT_EQ(differing, 0) << "at zoom " << zoom;
    }
}

TEST_F(GridTest, ARayMeetsTheFrontmostPaintedSprite)
{
    const GameEntity behind = Put("sawmill_1", 5, 1);
    const GameEntity inFront = Put("deco_palm", 4, 2);
    Step();
    const auto pick = [](Vec2 point, ObjectRef ignored = {}) {
        return Physics::Pick(*Camera::Active(), point, ignored);
    };
    const Rect palm = inFront.viewObject()->GetComponentInChildren<SpriteRenderer>()->ScreenBounds(*Camera::Active());
    EXPECT_FALSE(pick(palm.Min() + Vec2(1))) << "an empty corner of the picture";

    // Counts the points, 4 pixels apart on a line to the right of the palm's centre, where the
    // palm is picked and the mill would be if the palm were ignored. Without the second condition,
    // points with nothing behind them would count too.
    const auto pointsWon = [&] {
        int won = 0;
        for (float y = palm.y; y < palm.Max().y; y += 4) {
            const Vec2 point(palm.Center().x + palm.width / 4, y);
            won += pick(point) == inFront.viewObject() && pick(point, inFront.viewObject()) == behind.viewObject();
        }
        return won;
    };
    EXPECT_EQ(pointsWon(), 0) << "tall scenery yields to what is behind it";
    // With yielding switched off, some of the same points go to the palm. This also proves that
    // the two overlap there, so the zero above is not an empty result.
    inFront.viewObject()->GetComponent<SpriteCollider>()->yields = false;
    EXPECT_GT(pointsWon(), 0);
}

// A tap on a character's body reaches the character, also where a thing behind shows through the gaps of a tree.
TEST_F(GridTest, ACharacterInFrontIsTouchedBeforeWhatStandsBehind)
{
    for (const char* character : {"npc_maud", "npc_fennick"}) {
        const GameEntity behind = Put("wood_1", 5, 1);
        const GameEntity inFront = Put(character, 4, 2);
        Step();
        const Handle<SpriteRenderer> sprite = inFront.viewObject()->GetComponentInChildren<SpriteRenderer>();
        const Rect body = sprite->ScreenBounds(*Camera::Active());
        // Only points where the character is visible and the thing behind could be picked are
        // compared. bothSeen must be above zero, or the equality would hold for no points at all.
        int bothSeen = 0, characterWon = 0;
        for (float y = body.y; y < body.Max().y; y += 4) {
            const Vec2 point(body.Center().x, y);
            if (!sprite->IsSeenAt(*Camera::Active(), point) ||
                Physics::Pick(*Camera::Active(), point, inFront.viewObject()) != behind.viewObject())
                continue;
            ++bothSeen;
            characterWon += Physics::Pick(*Camera::Active(), point) == inFront.viewObject();
        }
        EXPECT_GT(bothSeen, 0) << character;
        EXPECT_EQ(characterWon, bothSeen) << character;
        Remove(inFront);
        Remove(behind);
    }
}

} // namespace saltmarrow
