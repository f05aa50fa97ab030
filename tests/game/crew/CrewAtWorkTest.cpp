/*
 * Plays the crew's work and its taps frame by frame and compares crew states, grid places and
 * object counts. Some tests send the tap event straight to an entity, while those about pictures
 * pass screen points through the touch handlers of the systems. Work is interrupted by taps,
 * freezing, removal, dragging and travel, and what was carried has to be back on the grid or
 * counted again afterwards. Level changes replace entities, so members are then looked up anew or
 * compared by their saved record.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/triggers/TapCommandSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/control/CrewControlSystem.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/islands/grid/DragSystem.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "tests/game/crew/CrewTest.h"

#include <optional>

namespace saltmarrow {
namespace {

using enum CrewState;

class CrewAtWorkTest : public CrewTest {
protected:
    // Skips the search for what lies under the finger: the entity gets its event even if something
    // is drawn in front of it.
    static void Tap(GameEntity entity) { EventDispatcherService<GameEntity>::Dispatch("tap_up", entity); }

    // Two stalks far enough apart for the carrying to take a while.
    void PlaceStalks()
    {
        first = Spawn("rope_raw_0");
        second = Spawn("rope_raw_0");
        ASSERT_TRUE(Grid().SetDown(second, Grid().GetClosestCell({100, 0, 100}, true, {}, "grid"), false));
    }

    // The screen rectangle of what is drawn of the entity.
    static Rect PictureOf(GameEntity entity)
    {
        return GameUtils::GetScreenPicture(entity.viewObject(), *Resolve<CameraService>().activeCamera()).value();
    }

    // Empty until PlaceStalks has run.
    GameEntity first, second;
};

TEST_F(CrewAtWorkTest, OneMemberTakesAHarvestUntilItIsCalledOffOrSpent)
{
    const GameEntity node = Spawn("rope_node");
    const GameEntity worker = Aboard(kDeckhand), other = Aboard(kDeckhand);
    Tap(node);
    ASSERT_TRUE(Reaches(worker, HARVEST));
    EXPECT_EQ(CrewStateOf(other), IDLE_HIRED);
    Tap(worker);
    EXPECT_EQ(CrewStateOf(worker), HARVEST);
    // Makes sure the word is not on screen yet, so that finding it below is due to the second tap.
    ASSERT_FALSE(Shows("CANCEL"));
    // A second tap calls the worker off, and says so.
    Tap(node);
    EXPECT_EQ(CrewStateOf(worker), IDLE_HIRED);
    EXPECT_TRUE(Shows("CANCEL"));

    // Read before the harvest, because the node is gone by the time the objects are counted.
    const int stock = node.objectContainer().currentAmount;
    Tap(node);
    ASSERT_TRUE(StepUntil([&] { return !node; }, 60));
    EXPECT_EQ(CountOf("rope_raw_1"), stock);
    EXPECT_TRUE(Reaches(worker, IDLE_HIRED));
}

TEST_F(CrewAtWorkTest, ALockKeepsTheSelectionAsItIs)
{
    CrewControlSystem& control = Resolve<CrewControlSystem>();
    const GameEntity selected = Aboard(kDeckhand), other = Meet(kDeckhand);
    Tap(selected);
    control.lockCrewSelection = true;
    control.HandleTouchUp({});
    Tap(other);
    EXPECT_EQ(CrewStateOf(selected), SELECTED_HIRED);
    EXPECT_EQ(CrewStateOf(other), IDLE_NOT_HIRED);

    control.lockCrewSelection = false;
    // The same touch that changed nothing under the lock now clears the selection, so it was the
    // lock that held it.
    control.HandleTouchUp({});
    EXPECT_EQ(CrewStateOf(selected), IDLE_HIRED);
}

TEST_F(CrewAtWorkTest, TwoMembersNeverClaimTheSameObject)
{
    PlaceStalks();
    // A merge takes two stalks. With three on the grid, the first rigger claims a pair and the one
    // left over gives the second rigger nothing to do.
    Spawn("rope_raw_0");
    const GameEntity carrier = Aboard(kRigger), other = Aboard(kRigger);
    Step();
    EXPECT_EQ(carrier.crewMember().fromMerge, first);
    EXPECT_EQ(carrier.crewMember().toMerge, second);
    EXPECT_EQ(CrewStateOf(other), IDLE_HIRED);

    ASSERT_TRUE(StepUntil([] { return CountOf("rope_raw_1") == 1; }, 20));
    // 3 - 2 = 1 stalk stays, next to the one merged object.
    EXPECT_EQ(CountOf("rope_raw_0"), 1);
}

TEST_F(CrewAtWorkTest, WhatIsCarriedIsNeverLost)
{
    PlaceStalks();
    GameEntity carrier = Aboard(kRigger);
    ASSERT_TRUE(Reaches(carrier, CARRY_MERGE));
    // A carried object has no pivot, which means it stands on no grid cell. Each interruption
    // below has to give it one again.
    EXPECT_FALSE(first.grid().pivot);
    CrewFreezer::FreezeAll();
    // No frame runs in between: freezing itself must set the object down.
    EXPECT_TRUE(first.grid().pivot);

    CrewFreezer::UnfreezeAll();
    ASSERT_TRUE(Reaches(carrier, CARRY_MERGE));
    Resolve<CrewObjectLoaderSystem>().RemoveCrewMembersFromLevel({Who(carrier)});
    EXPECT_TRUE(first.grid().pivot);

    // The removal took the member off the level but not out of the crew list, so his id is still
    // there to bring the same member back.
    carrier = Meet(kRigger, Crew().activeCrewMembers[0].uniqueId);
    ASSERT_TRUE(Reaches(carrier, CARRY_MERGE));
    // Now the level is left in the middle of carrying, with nobody listed. Both stalks must
    // return, including the one that was in his hands.
    Crew().activeCrewMembers.clear();
    Travel("island_level_1");
    Travel("island_level_0");
    EXPECT_EQ(CountOf("rope_raw_0"), 2);
}

TEST_F(CrewAtWorkTest, TheCrewLeavesAloneWhatThePlayerHolds)
{
    PlaceStalks();
    const GameEntity carrier = Aboard(kRigger);
    ASSERT_TRUE(Reaches(carrier, CARRY_MERGE));

    DragSystem& drag = Resolve<DragSystem>();
    const Vec2 finger = Resolve<CameraService>().activeCamera()->WorldToScreenPoint(second.position());
    drag.HandleTouchDown(finger);
    drag.HandleDragStart(finger);
    // Guards the rest of the test: the finger must have picked up the stalk the carrier was
    // heading for.
    ASSERT_EQ(drag.Dragged(), second);
    // Ten frames and not one, so that he does not set out again while the stalk is held.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        ASSERT_EQ(CrewStateOf(carrier), IDLE_HIRED);
    }
    EXPECT_TRUE(first.grid().pivot);

    drag.Cancel();
    // Checked without a step, so letting go must itself send him back to work.
    EXPECT_EQ(CrewStateOf(carrier), GOTO_MERGE);
}

TEST_F(CrewAtWorkTest, AWalkingMemberTakesATapOnItsPictureAndWalksOnUnderTheFinger)
{
    const GameEntity candidate = Meet(kDeckhand);
    const auto walking = [&] { return Distance(candidate.crewMember().movePosition, candidate.position()) > 0.5f; };
    // Waits until he still has more than half a unit to go, or he could arrive and stand still
    // during the tap.
    ASSERT_TRUE(StepUntil(walking, 30));
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    const Rect picture = PictureOf(candidate);
    EXPECT_NE(GameUtils::GetInputTarget({picture.Max().x + 3, picture.Center().y}, Resolve<SceneSystem>(), camera),
              candidate)
        << "beside the picture is not on it";
    // A point of the picture where nothing is drawn in front of it.
    const auto pointOn = [&]() -> std::optional<Vec2> {
        // Measured anew on each call, since he moves between finger down and finger up.
        const Rect picture = PictureOf(candidate);
        // Tries a grid from 0.2 to 0.8 of the picture, away from its edges.
        for (float x = 0.2f; x < 0.85f; x += 0.1f) {
            for (float y = 0.2f; y < 0.85f; y += 0.1f) {
                const Vec2 point = picture.Min() + picture.Size() * Vec2(x, y);
                if (GameUtils::GetInputTarget(point, Resolve<SceneSystem>(), camera) == candidate)
                    return point;
            }
        }
        return std::nullopt;
    };

    // Down, a frame, and up on where the member is now: a finger does not stop it walking where its state sends it,
    // and the tap asks about hiring.
    CrewControlSystem& control = Resolve<CrewControlSystem>();
    TapCommandSystem& taps = Resolve<TapCommandSystem>();
    const std::optional<Vec2> down = pointOn();
    ASSERT_TRUE(down);
    const Vec3 at = candidate.position();
    control.HandleTouchDown(*down);
    taps.HandleTouchDown(*down);
    Step();
    EXPECT_NE(candidate.position(), at);
    // The first point may lie beside him by now, so another is looked for.
    const std::optional<Vec2> up = pointOn();
    ASSERT_TRUE(up);
    control.HandleTouchUp(*up);
    taps.HandleTouchUp(*up);
    EXPECT_EQ(CrewStateOf(candidate), SELECTED_NOT_HIRED);
}

// A candidate in front of a building, where his picture, the building's and its bubble meet: whichever point of them a
// tap lands on, it opens his hiring card or the building's sheet, never both.
TEST_F(CrewAtWorkTest, OneTapOpensOneCard)
{
    const GameEntity sawmill = Find("sawmill_0");
    ASSERT_TRUE(sawmill);
    Resolve<CameraService>().SetPosition(sawmill.position());
    const GameEntity candidate = Meet(kDeckhand);
    CrewControlSystem& control = Resolve<CrewControlSystem>();
    ObjectSelectorHUDSystem& selector = Resolve<ObjectSelectorHUDSystem>();
    TapCommandSystem& taps = Resolve<TapCommandSystem>();
    const auto sheetOpen = [&] {
        // The sawmill may show some other HUD, so having one is not enough; its id has to be that
        // of the sheet.
        const Handle<HUD_Object> hud = Resolve<HUD_Service>().GetHUD<HUD_Object>(sawmill);
        return hud && hud->id == "order_list_hud";
    };

    int hiring = 0, sheets = 0, both = 0;
    // Five by three places around the building, with 5 by 6 points at each, make 450 taps. Nothing
    // is reset between them, so a tap must also close what an earlier one opened, or both would be
    // counted.
    for (float dx = -1.5f; dx <= 1.5f; dx += 0.75f) {
        for (float dz = -1.5f; dz <= 0.0f; dz += 0.75f) {
            candidate.SetPosition(sawmill.position() + Vec3(dx, 0, dz));
            Step();
            const Rect picture = PictureOf(candidate);
            for (float x = 0.1f; x < 1.0f; x += 0.2f) {
                // Starts half a picture height outside the candidate, so that some taps miss him
                // and can reach the building.
                for (float y = -0.5f; y < 1.0f; y += 0.25f) {
                    const Vec2 point = picture.Min() + picture.Size() * Vec2(x, y);
                    // In the order the island's gestures call them.
                    control.HandleTouchDown(point);
                    selector.HandleTouchDown(point);
                    taps.HandleTouchDown(point);
                    control.HandleTouchUp(point);
                    selector.HandleTouchUp(point);
                    taps.HandleTouchUp(point);
                    Step();
                    const bool card = CrewStateOf(candidate) == SELECTED_NOT_HIRED, sheet = sheetOpen();
                    hiring += card;
                    sheets += sheet;
                    both += card && sheet;
                }
            }
        }
    }
    // Without at least one card and one sheet, finding no tap that opened both would prove
    // nothing.
    EXPECT_GT(hiring, 0);
    EXPECT_GT(sheets, 0);
    EXPECT_EQ(both, 0) << "taps that opened both, of " << hiring << " cards and " << sheets << " sheets";
}

TEST_F(CrewAtWorkTest, TheCrewFindsTheNewDeckAfterAnUpgrade)
{
    Aboard(kDeckhand);
    Step(2);
    Commands().Execute({}, "launch_ship_1", GameEntity());
    StepSeconds(40);
    ASSERT_EQ(CountOf(kDeckhand), 1);
    // The member is fetched again after the launch. The spot he heads for must lie close to a cell
    // of the ship grid as it is now.
    const Vec3 spot = All(kDeckhand)[0].crewMember().movePosition;
    EXPECT_LT(Distance(spot, Grid().GetClosestCell(spot, false, {}, "ship").position()), 1.1f);
}

// A member is drawn over what stands a little behind him and under what stands a little before him, all his sprites
// and all of theirs.
TEST_F(CrewAtWorkTest, AMemberIsDrawnInTurnWithWhatStandsAboutHim)
{
    const GameEntity crate = Spawn("crate_wood");
    const GameEntity member = Aboard(kDeckhand);
    // Frozen, he stays where the test puts him and takes up no work.
    CrewFreezer::Freeze(member);
    const auto orders = [](GameEntity entity) {
        std::vector<int> all;
        for (const Handle<SpriteRenderer>& sprite : entity.viewObject()->GetComponentsInChildren<SpriteRenderer>(true))
            all.push_back(sprite->sortingOrder);
        // The entity needs at least one sprite, as minmax is undefined for an empty range.
        return std::ranges::minmax(all);
    };
    for (const float ahead : {0.3f, -0.3f}) {
        // A smaller z is nearer the viewer: 0.3 puts him before the crate, where his lowest sprite
        // must beat its highest, and -0.3 behind it, where the reverse holds.
        const Vec3 at = crate.grid().pivot.position() - Vec3(0, 0, ahead);
        member.SetPosition(at);
        member.crewMember().movePosition = at;
        Step();
        const auto [lowest, highest] = orders(member);
        EXPECT_EQ(lowest, GameUtils::GetBaseSortingOrder(member) + 100);
        if (ahead > 0)
            EXPECT_GT(lowest, orders(crate).max);
        else
            EXPECT_LT(highest, orders(crate).min);
    }
}

TEST_F(CrewAtWorkTest, ALevelKeepsItsOwnMemberUntilHired)
{
    Travel("island_level_1");
    const PlayerCrewMember met = Who(All(kDeckhand).at(0));
    Travel("island_level_0");
    auto& saved = Database().Get<RuntimeLevelData>("runtime_island_level_1")->runtimeCrewObjectData;
    // Doubles his record while the level is not loaded; coming back must still give one member,
    // not two.
    saved.push_back(saved.at(0));
    Travel("island_level_1");
    ASSERT_EQ(CountOf(kDeckhand), 1);
    EXPECT_EQ(Who(All(kDeckhand)[0]), met);

    Travel("island_level_0");
    // Once he is in the player's own list, the level must no longer place him, although its record
    // still names him.
    Crew().availableCrewMembers.push_back(met);
    Travel("island_level_1");
    EXPECT_EQ(CountOf(kDeckhand), 0);
}

// The deck keeps nobody who waits to be hired; an island does. Whoever the player leaves behind on the deck is said to
// be in the crew list, where he is.
TEST_F(CrewAtWorkTest, ACandidateLeftOnTheDeckIsSaidToWaitInTheCrewList)
{
    const auto wordsFor = [](const PlayerCrewMember& member) {
        return Data().GetCrewMemberDetails(member.id, member.uniqueId).GetName() + " waits in the crew list, for hire";
    };
    Travel("island_level_1");
    const PlayerCrewMember islander = Who(All(kDeckhand).at(0));
    Travel("ship_level_1");
    // The full two seconds have to pass without the words, as he stays on his island.
    EXPECT_FALSE(StepUntil([&] { return Shows(wordsFor(islander)); }, 2));

    const PlayerCrewMember castaway = Who(Meet(kRigger));
    Travel("island_level_0");
    EXPECT_TRUE(StepUntil([&] { return Shows(wordsFor(castaway)); }, 2));
    EXPECT_TRUE(Crew().HasDiscoveredCrewMember(castaway.id, castaway.uniqueId));
    Travel("ship_level_1");
    EXPECT_EQ(CountOf(kRigger), 0);
}

} // namespace
} // namespace saltmarrow
