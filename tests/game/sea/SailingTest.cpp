/*
 * Plays through voyages in simulated frames and checks what the player would see: how the ship
 * steers and coasts, what it picks up, how clouds mend it, and where arrows, pins, labels and
 * buttons stand on the screen. Most tests start from a ship alone on the water, place objects at
 * offsets from it, let frames pass and then read the entities, the save or the drawn boxes. The
 * frames between a change and its check matter, because the game's systems answer a change only as
 * they are stepped. Screen tests turn pixels into sea positions through the active camera, so they
 * ask for the camera after the voyage has begun.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/MissionSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/widgets/GivesWayToTheStep.h"
#include "game/sea/guidance/PathMarkerSystem.h"
#include "game/sea/guidance/PointOfInterestHUDSystem.h"
#include "game/sea/ships/JoystickHUD.h"
#include "game/sea/ships/PlayerShipControlSystem.h"
#include "game/sea/ships/PlayerShipSpawnerSystem.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

namespace {

class SailingTest : public OpenWaterTest {
protected:
    // Gives the system itself, so that a drag can be fed to it point by point without any touch
    // input.
    static PlayerShipControlSystem& Joystick() { return Resolve<PlayerShipControlSystem>(); }
    // The direction the ship is told to take, which it may still be turning toward. It needs a
    // direction to be set already, so a test pulls the joystick first.
    static Vec3 Heading() { return Ship().zoneObjectStats().targetDirection.value(); }
    static int Cargo() { return Count(Player().collectedObjectsFromZone); }

    // A crate whose picture stands over that point of the screen; the picture stands above the point where it floats.
    GameEntity CrateDrawnAt(Vec2 point, const std::string& objectId = "flotsam_wood")
    {
        // The first placing puts the crate's own position under the point, and the second corrects
        // by the error measured. If the point is at height 300 and the picture comes out at 340,
        // the crate is aimed at 2 * 300 - 340 = 260, which brings the picture back to about 300.
        // The caller has to let a frame pass before it looks at the crate in its final place.
        const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
        const GameEntity crate = Launch(objectId, 0, 0);
        crate.SetPosition(GameUtils::GetPlaneTouchPos(point, camera));
        // The picture is measured only after a frame at the new place.
        Step();
        const Vec2 drawnAt = GameUtils::GetScreenPicture(crate.viewObject(), *camera)->Center();
        crate.SetPosition(GameUtils::GetPlaneTouchPos(2.0f * point - drawnAt, camera));
        return crate;
    }

    // Feeds the points as successive moves of one finger. The drag stays open afterwards, so a
    // later call carries on from the same centre until HandleDragEnd is called.
    static void Pull(std::initializer_list<Vec2> points)
    {
        for (Vec2 point : points)
            Joystick().HandleDrag(point);
    }
};

TEST_F(SeaTest, TheShipStartsAtThePortOrWhereItWasLeft)
{
    // This test needs the islands and their port, which is why it uses the plain sea fixture and
    // not the emptied water.
    Travel(kZone);
    EXPECT_EQ(Ship().position(), Find("island_driftwood").GetPivot("PortPivot")->Position());

    const Vec3 atSea(30, 0, -64);
    // The ship is moved, given a frame, and left for its deck and back; it has to return to this
    // place and not to the port.
    Ship().SetPosition(atSea);
    Step();
    Travel("ship_level_1");
    Travel(kZone);
    EXPECT_EQ(Ship().position(), atSea);

    // The place kept from the first zone, (30, 0, -64), must not be carried over into another one.
    Travel("zone_level_1");
    EXPECT_EQ(Ship().position(), Vec3(20, 0, -16)) << "its own tile, in a zone without that port";

    // Takes away what could still decide the place: the unlocked areas and the saved position. The
    // ship is then destroyed and spawned directly, since travelling is not needed to place it
    // anew.
    Progress().zoneAreasUnlocked["zone_level_1"].clear();
    Player().playerShipPosition.reset();
    Ship().Destroy();
    Resolve<PlayerShipSpawnerSystem>().SpawnPlayer3DShip(true);
    EXPECT_EQ(Ship().position(), Vec3(106, 0, -30)) << "the middle of the map, without a tile";
}

TEST_F(SailingTest, TheShipTurnsToTheJoystickAndCoastsToRest)
{
    const Vec3 start = Ship().position();
    // The first point of a drag becomes the joystick's centre, so finger and centre coincide and
    // there is no direction to turn to.
    Pull({{600, 300}});
    Step(3);
    EXPECT_EQ(Ship().localEulerAngles(), Vec3(0)) << "a pull of no length turns nothing";

    // Carries on the same drag: from the centre (600, 300) to (600, 340) is 40 pixels straight up,
    // which means north.
    Pull({{600, 340}});
    StepSeconds(3);
    // At zero angles the bow points west, so the bow is the negative right axis and not the
    // forward one.
    EXPECT_LT(Angle(-Ship().transform().Right(), kForward), 6);
    EXPECT_GT(Ship().zPosition(), start.z + 5);
    EXPECT_EQ(Ship().zoneObjectStats().currentVelocity, Ship().zoneObjectStats().maxSpeed);

    GameTimeSystem::Stop();
    Step();
    // The place is read one frame after the stop, so the five frames that follow are compared with
    // a ship already standing still.
    const Vec3 paused = Ship().position();
    Step(5);
    EXPECT_EQ(Ship().position(), paused);
    GameTimeSystem::Resume();

    Joystick().HandleDragEnd({});
    // Letting go does not halt the ship at once; it is given four seconds to lose its speed, and a
    // small remainder is allowed.
    StepSeconds(4);
    EXPECT_LT(Magnitude(Ship().rigidbody().value->Velocity()), 0.05f);
    // The saved position has to stay on the water's plane, whatever the hull did on its way.
    EXPECT_EQ(Vec3(*Player().playerShipPosition).y, 0);
}

TEST_F(SailingTest, TheJoysticksCentreTrailsTheFingerOnlyWhenAllowed)
{
    // The configured radius is meant for a screen 1080 high and is scaled to the real one; at a
    // height of 540 it would be halved.
    const float radius = Config().joystickRadius * Screen::Height() / 1080;
    // With a radius of 100, the finger at 800 drags the centre from 300 along to 700. The last
    // point, 690, then lies 10 pixels left of the centre and means west.
    Pull({{300, 300}, {800, 300}, {790 - radius, 300}});
    EXPECT_EQ(Heading(), -kRight);
    Joystick().HandleDragEnd({});

    // The same three points now have the fixed centre 300. With a radius of 100 the last one, 690,
    // still lies to its right, so the ship heads east.
    Config().canDragJoystick = false;
    Pull({{300, 300}, {800, 300}, {790 - radius, 300}});
    EXPECT_EQ(Heading(), kRight);
}

TEST_F(SailingTest, TheJoystickIsDrawnOverTheSeaButUnderEveryPanel)
{
    // The second round repeats the check after the level has been left and entered again, when the
    // order among the siblings has to come out the same.
    for (int voyage = 0; voyage < 2; ++voyage) {
        // A drag is under way while the ring is looked up, and it is ended before the ship
        // travels.
        Pull({{300, 300}, {330, 300}});
        const Handle<JoystickHUD> joystick = Gui().Canvas()->GetComponentInChildren<JoystickHUD>();
        ASSERT_TRUE(joystick);
        // The ring is compared by its place among its siblings: after the zone's HUD, before each
        // of the panels listed.
        const int ring = joystick->Object()->SiblingIndex();
        EXPECT_GT(ring, Panel("zone_hud")->SiblingIndex());
        for (const char* panel : {"dialogs_panel", "mission_updated_dialog", "tutorial_panel", "zone_map_panel"})
            EXPECT_LT(ring, Panel(panel)->SiblingIndex()) << panel;
        Joystick().HandleDragEnd({});
        Travel("island_level_0");
        Travel(kZone);
    }
}

TEST_F(SailingTest, ADragThatOutlivesItsShipOrItsLevelLeavesNothingBehind)
{
    Pull({{300, 300}, {330, 300}});
    // The ship goes while the finger is still down; the next move has to be refused instead of
    // steering a ship that no longer exists.
    Ship().Destroy();
    EXPECT_FALSE(Joystick().HandleDrag({330, 300}));
    Resolve<PlayerShipSpawnerSystem>().SpawnPlayer3DShip(true);
    // From its own centre this drag goes 30 pixels down, so south. Had the centre (300, 300) of
    // the broken drag been kept, the finger would lie far to the right of it and above.
    Pull({{900, 500}, {900, 470}});
    EXPECT_EQ(Heading(), -kForward);

    // Here the open drag is cut off by leaving the level. Measured from the old centre (900, 500),
    // the next pull would point left and down instead of north.
    Travel("island_level_0");
    Travel(kZone);
    Pull({{200, 200}, {200, 230}});
    EXPECT_EQ(Heading(), kForward);
}

TEST_F(SailingTest, TheFirstFlotsamWaitsAndTheSecondIsTakenAtOnce)
{
    // The two near pieces lie one unit from the ship and the third four units off, which is out of
    // reach for the whole test.
    Config().autoCollectDelay = 0.5f;
    const GameEntity first = Launch("flotsam_wood", 1, 0);
    const GameEntity second = Launch("flotsam_rope", 0, 1);
    const GameEntity far = Launch("flotsam_rope", 4, 0);
    // Without a free cell nothing may come aboard, even after a second that is longer than the
    // delay.
    Player().nonOccupiedShipCellsCount = 0;
    StepSeconds(1);
    EXPECT_EQ(Cargo(), 0);

    // As soon as there is room, the rope comes aboard in a single frame while the wood is still
    // waiting.
    Player().nonOccupiedShipCellsCount = 5;
    Step();
    // What goes into the hold is a crate with an id of its own, not the id of the thing that
    // floated.
    EXPECT_EQ(Player().collectedObjectsFromZone, std::vector<std::string>{"crate_rope"});
    // The wood is still not aboard after 0.8 seconds, but it is within the second after that.
    StepSeconds(0.8f);
    EXPECT_EQ(Cargo(), 1);
    StepSeconds(1);
    EXPECT_EQ(Cargo(), 2);
    EXPECT_TRUE(!first && !second && far);
}

TEST_F(SailingTest, CollectingTheLastOfAGroupTakesItsSpawnerAlong)
{
    const GameEntity castaway = Launch("flotsam_castaway", 1, 0);
    const GameEntity group = Launch("rescue_group", 0, 1); // after its member, as a saved zone restores them
    // The group knows its members by their unique ids. The link is made by hand here, because the
    // two were launched separately.
    group.groupSpawner().containedUniqueIds = {castaway.uniqueId()};
    Player().nonOccupiedShipCellsCount = 5;
    // The group is checked in the very frame in which its last member goes, so it may not linger;
    // it also adds nothing to the cargo.
    ASSERT_TRUE(StepUntil([&] { return !castaway; }));
    EXPECT_FALSE(group);
    EXPECT_EQ(Cargo(), 1);
}

TEST_F(SailingTest, OneFishIsCaughtEachFrame)
{
    // Fish are caught even with a full deck, since the catch becomes flotsam on the water and not
    // cargo.
    Player().nonOccupiedShipCellsCount = 0;
    Launch("sea_fish", 1, 0);
    Launch("sea_fish", 0, 1);
    Launch("sea_fish", 3, 0);
    // Two fish are within reach, yet one frame takes a single one, so three become two.
    Step();
    EXPECT_EQ(CountOf("sea_fish"), 2);
    // Three more frames would be enough for both others, but the fish three units away is out of
    // reach and stays.
    Step(3);
    EXPECT_EQ(CountOf("sea_fish"), 1);
    EXPECT_EQ(CountOf("flotsam_catch"), 2);

    const GameEntity selfDestroying = Launch("sea_fish", 1, 0);
    // A fish that runs a command of its own when destroyed has to be caught like the others,
    // without upsetting the frame.
    selfDestroying.command().onDestroyCommand = "use_fair_wind";
    Step();
    EXPECT_FALSE(selfDestroying);
}

TEST_F(SailingTest, ACloudRepairsOnceUntilTheShipHasBeenFarFromIt)
{
    // The fixture allows no clouds, so this one, made by hand, is the only one that can mend the
    // ship.
    const GameEntity cloud = Resolve<FactoryEntity>().CreateCloud("view_sea_cloud");
    const Vec3 start = Ship().position();
    // Puts the ship back at the start with the cloud five units west of it, sails west for two
    // seconds and returns the hit points. Resetting the places does not count as having been far
    // away, because no frame passes between.
    const auto sailThrough = [&] {
        Ship().SetPosition(start);
        cloud.SetPosition(start - kRight * 5.0f);
        Ship().zoneObjectStats().targetDirection = -kRight;
        StepSeconds(2);
        return Ship().zoneObjectStats().hp;
    };

    // The save and the ship at sea each hold the hit points, so both are set to begin equal.
    Player().currentShipHp = Ship().zoneObjectStats().hp = 75;
    // One pass gives 15, from 75 to 90. The second pass gives nothing, as the ship has stayed near
    // the cloud.
    EXPECT_EQ(sailThrough(), 90);
    EXPECT_EQ(sailThrough(), 90);
    // Forty units off for one frame is enough for the cloud to work again. From 90 the same 15
    // would make 105, so the result stops at 100.
    cloud.SetPosition(start + kForward * 40.0f);
    Step();
    EXPECT_EQ(sailThrough(), 100);
    EXPECT_EQ(Player().currentShipHp, 100);
}

TEST_F(SailingTest, CloudsThatLeaveInTheEastComeBackInTheWest)
{
    // The fixture set the limit to zero; raising it lets a single frame fill the sky with three
    // clouds.
    Config().maxCloudAmount = 3;
    Step();
    const GameEntity leaving = Entities(GameMatcher::ZoneCloud)[0];
    // Far beyond the eastern border, so the next frame removes this cloud and brings in another.
    leaving.SetXPosition(500);
    Step();
    EXPECT_FALSE(leaving);
    ASSERT_EQ(Entities(GameMatcher::ZoneCloud).size(), 3u);
    // The newcomer stands last in the list and starts exactly on the western border.
    EXPECT_EQ(Entities(GameMatcher::ZoneCloud)[2].xPosition(), -Config().cloudGridBorderOffset);

    Config().maxCloudAmount = 4;
    // There is room for a fourth cloud but nothing to make it from; the count has to stay at three
    // and the frame must not fail.
    Config().cloudPrefabs.clear();
    Step();
    EXPECT_EQ(Entities(GameMatcher::ZoneCloud).size(), 3u);
}

// Each id marks the first thing of that id not marked yet, in the scene's order, however far; a thing that is taken
// is dropped and the arrow goes on to the next in the queue.
TEST_F(SailingTest, ThePathArrowWorksThroughItsQueueInTheOrderMarked)
{
    // Launched in this order on purpose: the nearest piece comes last in the scene, so picking by
    // distance would give a different target.
    const GameEntity far = Launch("flotsam_iron", 30, 0);
    const GameEntity beyond = Launch("flotsam_iron", 60, 0);
    const GameEntity near = Launch("flotsam_iron", 0, 6);
    // The first id marks the piece at 30 and the last one the piece at 60. The id in the middle
    // matches nothing and must not hold up the queue.
    Resolve<PathMarkerSystem>().DrawPathTo({"flotsam_iron", "nothing_of_the_kind", "flotsam_iron"});
    Step(2);
    const GameEntity marker = Entities(GameMatcher::MarkerPath)[0];
    EXPECT_EQ(marker.markerPath().target, far);
    // The arrow is stretched so that its local point (1, 0, 0) falls on the target; one unit of
    // distance reads as one kilometre.
    EXPECT_LT(Distance(marker.transform().TransformPoint(kRight), far.position()), 0.01f);
    EXPECT_TRUE(Shows("30.0 km"));

    far.Destroy();
    Step(3);
    EXPECT_EQ(marker.markerPath().target, beyond);
    // Two more requests, but a single piece is still unmarked. The first request takes it and the
    // second adds nothing, as the end of the test shows.
    Resolve<PathMarkerSystem>().DrawPathTo(std::string("flotsam_iron"));
    Resolve<PathMarkerSystem>().DrawPathTo(std::string("flotsam_iron"));
    // With no free cell, the piece brought close to the ship is not hauled aboard and stays the
    // target.
    Player().nonOccupiedShipCellsCount = 0;
    beyond.SetPosition(Ship().position() + Vec3(4, 0, 0));
    Step();
    const Vec3 heading = marker.transform().Rotation() * kRight;
    // Target and ship now coincide, so no direction can be worked out from them. The arrow has to
    // keep the heading of the frame before, when the piece lay four units east.
    beyond.SetPosition(Ship().position());
    Step();
    EXPECT_LT(Distance(marker.transform().TransformPoint(kRight), beyond.position()), 0.01f) << "a path of no length";
    EXPECT_LT(Distance(marker.transform().Rotation() * kRight, heading), 0.01f) << "keeps the arrow's heading";

    beyond.Destroy();
    Step(3);
    EXPECT_EQ(marker.markerPath().target, near) << "the one of three not marked before";
    near.Destroy();
    Step(2);
    EXPECT_FALSE(marker) << "nothing else was queued";
}

// At sea the way to a step is drawn by Go!: to the first of its things in the scene's order, then to the next, which
// the trigger object marks again; it is not drawn again by itself as the step goes on.
TEST_F(SailingTest, GoAtSeaLeadsToTheStepsFirstThing)
{
    MissionProgressionData& missions = *Data().GetMissionProgressionData();
    missions.currentMissionStepId = "salvage_timber";
    missions.currentMission = MakePtr(
        MissionData{.missionStepId = "salvage_timber", .zoneLevelLocation = kZone, .triggerObject = "flotsam_wood"});
    // Launched first but farther off, 23 units against 20, so the arrow must follow the scene's
    // order and not the distance.
    const GameEntity west = Launch("flotsam_wood", -23, 0);
    const GameEntity east = Launch("flotsam_wood", 20, 0);
    Step(2);
    EXPECT_TRUE(Entities(GameMatcher::MarkerPath).empty()) << "no way before Go!";

    Resolve<MissionSystem>().StartCurrentMission();
    Step(2);
    // Gives an empty entity unless there is exactly one arrow, so a second arrow would make the
    // comparisons below fail too.
    const auto target = [] {
        const auto markers = Entities(GameMatcher::MarkerPath);
        return markers.size() == 1 ? markers[0].markerPath().target : GameEntity();
    };
    EXPECT_EQ(target(), west);
    // This piece appears after Go! and is not marked. It is the closest of all, yet once the two
    // others are gone no arrow leads to it.
    const GameEntity later = Launch("flotsam_wood", 0, 6);
    west.Destroy();
    Step(2);
    EXPECT_EQ(target(), east);
    east.Destroy();
    Step(2);
    EXPECT_TRUE(Entities(GameMatcher::MarkerPath).empty()) << "only two were marked";
    EXPECT_TRUE(later);
}

// The distance along the way keeps off a crate that floats where it would stand, and off the player's ship, and stays
// by the way.
TEST_F(SailingTest, TheWaysLabelKeepsOffTheShipAndWhatCanBePickedUp)
{
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // Eighty units west, so the way runs level across the screen to the left of the ship.
    Launch("flotsam_iron", -80, 0);
    Resolve<PathMarkerSystem>().DrawPathTo(std::string("flotsam_iron"));
    Step(3);
    const GameEntity marker = Entities(GameMatcher::MarkerPath)[0];
    const Handle<HUD_Object> label = Resolve<HUD_Service>().GetHUD(marker);
    ASSERT_TRUE(label && label->Container->ActiveInHierarchy());
    const auto picture = [&](GameEntity entity) { return *GameUtils::GetScreenPicture(entity.viewObject(), *camera); };
    const auto drawn = [&] { return DrawnBounds(*label->Container); };

    // A crate floats up where the label stands.
    const Vec2 labelAt = drawn().Center();
    const GameEntity crate = CrateDrawnAt(labelAt);
    StepSeconds(0.3f);
    // Makes sure that the crate really covers the label's old place; otherwise the label would
    // have had no reason to move.
    ASSERT_TRUE(picture(crate).Contains(labelAt));
    // The label has to keep clear by moving, so an empty box, which overlaps nothing, does not
    // count.
    ASSERT_FALSE(drawn().IsEmpty());
    EXPECT_FALSE(drawn().Overlaps(picture(crate)));
    EXPECT_FALSE(drawn().Overlaps(picture(Ship())));
    const float shipY = camera->WorldToScreenPoint(Ship().position()).y;
    // Moving aside may not take it far: at most one and a half of its own heights from the ship's
    // level, and still on the western side.
    EXPECT_LT(std::abs(drawn().Center().y - shipY), drawn().height * 1.5f) << "by the way, which runs west";
    EXPECT_LT(drawn().Center().x, camera->WorldToScreenPoint(Ship().position()).x);

    // Nor does it stand under the round chart, where it would fade.
    crate.Destroy();
    // Time for the label to go back to its first place, now that the crate is gone.
    StepSeconds(0.3f);
    const ObjectRef dial = Panel(GUIPanels::kMiniMap)->Find("Dial");
    ASSERT_TRUE(dial && dial->ActiveInHierarchy());
    // Lays the chart's centre on the label and keeps the chart's own depth.
    dial->SetPosition(Vec3(drawn().Center(), dial->Position().z));
    StepSeconds(0.3f);
    // The chart covers the place where the label first stood, so staying there would fail the
    // check that follows.
    ASSERT_TRUE(dial->Rect().WorldRect().Contains(labelAt));
    EXPECT_FALSE(drawn().Overlaps(DrawnBounds(*dial)));
}

TEST_F(SailingTest, ShipsJustOutOfSightGetAPinWhileThereAreAny)
{
    // Exactly the lowest level at which pins appear, with room for a single pin; both are set
    // before the system is initialized.
    Progress().pirateLevel = Config().pointInterestMinShipLevel;
    Config().pointInterestMaxAvailable = 1;
    Resolve<PointOfInterestHUDSystem>().Initialize();
    // The barges at 6 and at 60 units come first in the scene, but neither takes the one pin,
    // which goes to a ship at 20.
    Launch("company_barge", 6, 0);
    Launch("company_barge", 60, 0);
    const GameEntity pinned = Launch("company_skiff", 0, 20);
    const GameEntity waiting = Launch("company_skiff", 20, 0);
    Step(2);
    ASSERT_EQ(Entities(GameMatcher::PointOfInterest).size(), 1u);
    const Vec3 pin = Entities(GameMatcher::PointOfInterest)[0].position();
    // The pin does not lie on the ship it stands for but on the line to it, at the configured
    // distance from the player.
    EXPECT_LT(Distance(pin, Ship().position() + kForward * Config().pointInterestHUDDistance), 0.1f);

    // Frees the one place, which the second skiff has to take in the next frame.
    pinned.Destroy();
    Step();
    EXPECT_EQ(Entities(GameMatcher::PointOfInterest)[0].pointOfInterest().pointEntity, waiting);
}

// The buttons along the bottom give way to a crate that the step asks for and that drifts under them, and come back,
// touches and all, once it has gone from there.
TEST_F(SailingTest, TheButtonsAtSeaGiveWayToWhatTheStepAsksFor)
{
    Run("ui_enable_anchor_button_HUD");
    Data().GetMissionProgressionData()->currentMission =
        MakePtr(MissionData{.missionStepId = "salvage_timber", .triggerObject = "flotsam_wood"});
    const ObjectRef deck = Panel(GUIPanels::kZoneHud)->Find("AnchorButton");
    ASSERT_TRUE(deck && deck->ActiveInHierarchy());
    const Handle<GivesWayToTheStep> givesWay = deck->GetComponent<GivesWayToTheStep>();
    ASSERT_TRUE(givesWay);
    const Vec2 under = deck->Rect().WorldRect().Center();

    // The crate is placed by its picture and not by its position, so that what is seen lies behind
    // the button's centre.
    const GameEntity crate = CrateDrawnAt(under);
    StepSeconds(0.5f);
    // Giving way has two sides: touches pass through to the crate, and the button is either not
    // drawn or nearly transparent.
    EXPECT_FALSE(givesWay->LetsPointerIn(under));
    EXPECT_TRUE(ListDrawn(*deck).empty() || ListDrawn(*deck)[0].alpha < 0.25f);

    // Three units north of the ship, clear of the button.
    crate.SetPosition(Ship().position() + Vec3(0, 0, 3));
    StepSeconds(0.5f);
    EXPECT_TRUE(givesWay->LetsPointerIn(under));

    // A shoal is sailed through, not touched, so the button over it stays to be pressed.
    Data().GetMissionProgressionData()->currentMission =
        MakePtr(MissionData{.missionStepId = "net_fish", .triggerObject = "sea_fish"});
    // The fish is what the step asks for and lies in the same place, so only the kind of thing
    // makes the difference.
    CrateDrawnAt(under, "sea_fish");
    StepSeconds(0.5f);
    EXPECT_TRUE(givesWay->LetsPointerIn(under));
}

// A buoy's clock, which only tells, gives way to a crate of the step that floats under it.
TEST_F(SailingTest, ABuoysClockGivesWayToACrateTheStepAsksFor)
{
    Data().GetMissionProgressionData()->currentMission =
        MakePtr(MissionData{.missionStepId = "salvage_timber", .triggerObject = "flotsam_wood"});
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // Away from the ship, whose name the clock would keep apart from.
    const GameEntity buoy = Launch("spawner_wood", 10, -6);
    // The clock shows only while the buoy's timed command is enabled, with time left to tell.
    buoy.timedCommand().enabled = true;
    buoy.timedCommand().remainingTime = 30;
    StepSeconds(0.5f);
    const Handle<HUD_Object> clock = Resolve<HUD_Service>().GetHUD(buoy);
    ASSERT_TRUE(clock && clock->Container->ActiveInHierarchy());
    const ObjectRef plate = clock->Container->Find("Plate");
    const Vec2 under = plate->Rect().WorldRect().Center();
    const GameEntity crate = CrateDrawnAt(under);
    StepSeconds(0.5f);
    // The plate's centre is read again, since the plate may have shifted since the crate was
    // placed.
    ASSERT_TRUE(GameUtils::GetScreenPicture(crate.viewObject(), *camera)->Contains(plate->Rect().WorldRect().Center()));
    EXPECT_TRUE(ListDrawn(*plate).empty() || ListDrawn(*plate)[0].alpha < 0.25f);

    // To the ship's other side, well away from the buoy in the southeast.
    crate.SetPosition(Ship().position() + Vec3(-10, 0, 6));
    StepSeconds(0.5f);
    // Has to come before the alpha is read, as an empty list has no first entry.
    ASSERT_FALSE(ListDrawn(*plate).empty());
    EXPECT_GT(ListDrawn(*plate)[0].alpha, 0.9f);
}

// The "New" on the sign of an island that the ship sails up to stands at its other place while its own lies on the
// ship, and fades while both do.
TEST_F(SailingTest, ABadgeOnASignKeepsOffThePlayersShip)
{
    // The sign is made straight from its template, with no island behind it, so the test can move
    // it freely over the screen.
    const ObjectRef sign = Template("Templates/Hud/Island").Instantiate(Gui().Canvas());
    const ObjectRef badge = sign->Find("New/Badge");
    ASSERT_TRUE(badge);
    const Vec2 ownPlace = badge->Rect().AnchoredPosition();
    Step();
    const auto ship = [] {
        return *GameUtils::GetScreenPicture(Ship().viewObject(), *Resolve<CameraService>().activeCamera());
    };
    // Shifts the whole sign by the distance between the two centres, which puts the badge exactly
    // on the ship.
    sign->SetPosition(sign->Position() + Vec3(ship().Center() - badge->Rect().WorldRect().Center(), 0));
    Step();
    // The badge has to use its other place within one frame, and be fully visible there once the
    // fade has had time to run.
    EXPECT_NE(badge->Rect().AnchoredPosition(), ownPlace);
    EXPECT_FALSE(badge->Rect().WorldRect().Overlaps(ship()));
    StepSeconds(0.3f);
    EXPECT_GT(ListDrawn(*badge)[0].alpha, 0.9f);

    // Seen close up, the ship lies under both places.
    Resolve<CameraService>().SetZoom(1);
    StepSeconds(0.3f);
    // There is no free place left at this zoom, so overlapping is accepted here and the badge
    // fades instead.
    EXPECT_TRUE(badge->Rect().WorldRect().Overlaps(ship()));
    EXPECT_TRUE(ListDrawn(*badge).empty() || ListDrawn(*badge)[0].alpha < 0.25f);

    // With the sign away from the ship, the badge must return to exactly the place it had at
    // first.
    sign->SetPosition(Vec3(0, 0, 0));
    StepSeconds(0.3f);
    EXPECT_EQ(badge->Rect().AnchoredPosition(), ownPlace);
    EXPECT_GT(ListDrawn(*badge)[0].alpha, 0.9f);
}

// The clock of a buoy at the window's edge, and the distance along the way when that leads out of the window, stand
// whole inside it.
TEST_F(SailingTest, TheLabelsOfABuoyAndOfTheWayStandWholeInTheWindow)
{
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // Real pixels for one unit of the design height, which the margins below are counted in.
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // Requires 16 units of margin to the left, right and bottom, with half a pixel for rounding.
    // On a screen twice the design height that is 32 pixels. An empty box fails, so a hidden label
    // does not pass as whole.
    const auto isWhole = [&](const Rect& box) {
        return !box.IsEmpty() && box.x >= 16 * unit - 0.5f && box.y >= 16 * unit - 0.5f &&
               box.Max().x <= Screen::Width() - 16 * unit + 0.5f;
    };

    const GameEntity buoy = Launch("spawner_wood", 0, 0);
    buoy.timedCommand().enabled = true;
    buoy.timedCommand().remainingTime = 30;
    Step();
    // Its widget stands over the buoy's pivot, just inside the window's lower left corner.
    const Vec3 pivotOffset = buoy.HUDPivot() - buoy.position();
    // The offset is used without its height, which moves the buoy along the water until its pivot,
    // and not the buoy itself, lies near pixel (4, 4). That is inside the margin, so the clock has
    // to shift to stand whole.
    buoy.SetPosition(GameUtils::GetPlaneTouchPos(Vec2(4, 4), camera) - pivotOffset * Vec3(1, 0, 1));
    Step(2);
    const Handle<HUD_Object> clock = Resolve<HUD_Service>().GetHUD(buoy);
    ASSERT_TRUE(clock && clock->Container->ActiveInHierarchy());
    EXPECT_TRUE(isWhole(DrawnBounds(*clock->Container)));

    // Close up, the distance along the way, five units out from the ship, stands at the window's left edge.
    const GameEntity crate = Launch("flotsam_iron", -80, 0);
    Resolve<PathMarkerSystem>().DrawPathTo(std::string("flotsam_iron"));
    Step(3);
    const GameEntity marker = Entities(GameMatcher::MarkerPath)[0];
    const float zoom = Resolve<CameraService>().zoom();
    // How many pixels the label's pivot lies left of the window's middle at the present zoom.
    const float span = Screen::Width() / 2.0f - camera->WorldToScreenPoint(marker.HUDPivot()).x;
    // A smaller zoom value brings the view closer and widens the span in proportion. If the span
    // is 300 pixels and 600 are wanted, the zoom is halved. The wanted span ends 30 units from the
    // left edge.
    Resolve<CameraService>().SetZoom(zoom * span / (Screen::Width() / 2.0f - 30 * unit));
    Step(2);
    const Handle<HUD_Object> distance = Resolve<HUD_Service>().GetHUD(marker);
    ASSERT_TRUE(distance && distance->Container->ActiveInHierarchy());
    EXPECT_TRUE(Shows("80.0 km"));
    // Confirms that the zoom did put the pivot at the edge; from the middle the label would stand
    // whole without any effort.
    EXPECT_LT(camera->WorldToScreenPoint(marker.HUDPivot()).x, 60 * unit) << "the label is meant to stand at the edge";
    EXPECT_TRUE(isWhole(DrawnBounds(*distance->Container)));
    crate.Destroy();
}

} // namespace

} // namespace saltmarrow
