/*
 * Runs the game's commands on things in port and at sea and checks what they leave in the save, on
 * the grid and on the screen. In port, objects are put on cells by the spawn command itself, and
 * at sea they are launched at an offset from the ship. Many checks run a command twice, or once
 * without its precondition, to show that nothing is given or used up wrongly. The later tests look
 * at the signs, names and timers around the ships and compare their drawn boxes with the ships'
 * pictures.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/design/MissionData.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/triggers/TapCommandSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIPanelView.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/sea/ShipHUD.h"
#include "game/screens/widgets/SeaMarkHUDs.h"
#include "game/sea/presenters/StaysByItsShip.h"
#include "game/sea/ships/ExtensionsSystem.h"
#include "game/sea/ships/ShipCrackedTileSystem.h"
#include "tests/game/sea/SeaTest.h"

namespace saltmarrow {

namespace {

// Adds no travelling to the set-up, so a test begins on the island beside the ship.
class InPortTest : public SeaTest {
protected:
    // Takes the free cell of that type closest to the origin, runs the spawn command on it and
    // returns whatever stands there afterwards. The type of cell matters: the same object can
    // count on an extension and not on the deck.
    static GameEntity Put(const std::string& objectId, const std::string& cellType)
    {
        const GameEntity cell = Grid().GetClosestCell(Vec3(0), true, {}, cellType);
        Commands().Execute({}, SpawnOnGridRecord(objectId), cell, GameEntity());
        return cell.cell().occupant;
    }

    // Shared by two tests, which differ in where the player is when the upgrade runs. It fills the
    // deck, launches the second ship and checks that load, fittings, hit points and crew come
    // through.
    static void ExpectUpgradeToKeepTheLoad()
    {
        std::vector<GameEntity> load;
        // Fills the deck until no free cell is left. The loop ends because each object put down
        // occupies a cell.
        while (Grid().GetClosestCell(Vec3(0), true, {}, "ship"))
            load.push_back(Put("wood_0", "ship"));
        const GameEntity plating = Put("hull_0", "extension");
        const int crewSize = Data().GetCrewData()->shipCrewSize;
        // Nearly sunk, so full hit points afterwards can only come from the upgrade.
        Player().currentShipHp = 1;

        Run("launch_ship_2");
        // The objects are the very ones put down before, not copies, and still stand on cells of
        // the same type.
        for (GameEntity object : load)
            EXPECT_EQ(object.grid().pivot.typeId(), "ship");
        EXPECT_EQ(plating.grid().pivot.typeId(), "extension");
        EXPECT_EQ(CountOf("ship_hull_1"), 0);
        EXPECT_EQ(CountOf("ship_hull_2"), 1);
        EXPECT_EQ(CountOf("locked_chest_premium_0"), 1);
        EXPECT_EQ(Player().currentShipLevelId, "ship_level_2");
        // The new ship starts with its own full hit points plus what the plating adds, and the
        // line below makes sure that the plating does add something.
        EXPECT_EQ(Player().currentShipHp, Data().GetZoneObjectStatsData("sea_brig")->hp + Player().shipHpExtension);
        EXPECT_GT(Player().shipHpExtension, 0);
        EXPECT_EQ(Data().GetCrewData()->shipCrewSize, crewSize + 1);
    }
};

TEST_F(InPortTest, AnUpgradeBesideAnIslandKeepsTheLoadOnDeck)
{
    ExpectUpgradeToKeepTheLoad();
    // Beside an island the player stays where he is; only the ship changes.
    EXPECT_EQ(Player().currentLevelId, "island_level_0");
}

TEST_F(InPortTest, AnUpgradeAtAnchorReplacesTheLevel)
{
    Travel("ship_level_1");
    ExpectUpgradeToKeepTheLoad();
    // At anchor the old ship is itself the current level, so the upgrade has to put the new one in
    // its place.
    EXPECT_EQ(Player().currentLevelId, "ship_level_2");

    // Counted after the upgrade and again after sailing out and back, so the load must also
    // survive being saved and loaded.
    const int load = CountOf("wood_0");
    Travel(kZone);
    Travel("ship_level_2");
    EXPECT_EQ(CountOf("wood_0"), load);
}

TEST_F(InPortTest, OnlyFittingsOnExtensionCellsCountAndTheLastOneTakesItsBonusAlong)
{
    const GameEntity plating = Put("hull_0", "extension");
    Resolve<ExtensionsSystem>().UpdateExtensions();
    EXPECT_EQ(Player().shipHpExtension, 25);

    // A spawn command that names nothing to spawn serves here to remove its trigger.
    Run({.type = Constants::COMMAND_SPAWN_ON_GRID, .destroyTrigger = true}, plating);
    // Loading the level has to work out the bonus again, now without any fitting.
    Travel("island_level_0");
    EXPECT_EQ(Player().shipHpExtension, 0);
    // The same plating that gave 25 on an extension cell gives nothing on the deck.
    Put("hull_0", "ship");
    EXPECT_EQ(Player().shipHpExtension, 0);
}

TEST_F(InPortTest, TheShipMendsOnceASecondAndGetsItsArmorBackWhenWhole)
{
    Put("tar_pot", "grid");
    Step();
    // Armor is allowed but starts empty, so it can be seen when it comes back.
    Player().maxShipArmor = 5;
    Player().currentShipHp = 85;
    // Long enough for one mending and too short for two: 85 + 12 = 97. The armor stays away while
    // anything is missing.
    StepSeconds(1.5f);
    EXPECT_EQ(Player().currentShipHp, 97);
    EXPECT_EQ(Player().currentShipArmor, 0);
    // The second mending would reach 109, so it stops at 100, and the armor returns with it.
    StepSeconds(1);
    EXPECT_EQ(Player().currentShipHp, 100);
    EXPECT_EQ(Player().currentShipArmor, 5);
}

TEST_F(InPortTest, ARepairKitIsUsedUpOnlyWhenItRepairs)
{
    const GameEntity kit = Put("repair_kit", "grid");
    // The cell is remembered now, because the kit can no longer be asked for it once it is used
    // up.
    const GameEntity cell = kit.grid().pivot;
    // The ship is whole, so the kit must stay and the player is told why.
    Run("use_repair_kit", kit);
    EXPECT_TRUE(kit && Shows("Already full HP"));

    Player().currentShipHp = 10;
    // A plain amount is added, 10 + 30 = 40, whereas the kit below fills up to the full 100.
    Run({.type = Constants::COMMAND_RESTORE_SHIP_HP, .count = 30});
    EXPECT_EQ(Player().currentShipHp, 40);
    Run("use_repair_kit", kit);
    EXPECT_EQ(Player().currentShipHp, 100);
    // The cell has to be free again too, or nothing else could be put there.
    EXPECT_FALSE(kit || Grid().IsOccupied(cell));
}

TEST_F(InPortTest, AContainerRefillsWhileItHasRoomAndGoesWithItsLastObject)
{
    const GameEntity heap = Find("wood_source");
    // One below full: of the three added, only one fits. A full container then stops its refill
    // timer.
    heap.objectContainer().currentAmount = heap.objectContainer().containerStorage - 1;
    Run({.type = Constants::COMMAND_OBJ_CONTAINER, .count = 3}, heap);
    EXPECT_EQ(heap.objectContainer().currentAmount, heap.objectContainer().containerStorage);
    EXPECT_FALSE(heap.timedCommand().enabled);

    const int twigs = CountOf("wood_raw_0");
    heap.objectContainer().currentAmount = 1;
    // Two are asked for but one is left, so a single twig comes out. The empty heap stays and
    // starts to refill.
    Run({.type = Constants::COMMAND_OBJ_CONTAINER, .count = -2}, heap);
    EXPECT_EQ(CountOf("wood_raw_0"), twigs + 1);
    EXPECT_TRUE(Shows("NO SPACE") && heap.timedCommand().enabled);

    heap.objectContainer().currentAmount = 2;
    // Five are asked for and two are left, which makes three twigs with the earlier one. Being
    // told to destroy its trigger, the command takes the emptied heap along.
    Run({.type = Constants::COMMAND_OBJ_CONTAINER, .destroyTrigger = true, .count = -5}, heap);
    EXPECT_EQ(CountOf("wood_raw_0"), twigs + 3);
    EXPECT_FALSE(heap);
}

TEST_F(InPortTest, GoodsGiveGemsWindAndLootOnce)
{
    const int gems = Data().GetCurrencyData()->hardCurrency;
    const GameEntity gem = Put("gem_0", "grid");
    // Pays five gems and leaves the object where it is, since nothing tells the command to destroy
    // it.
    Run({.type = Constants::COMMAND_COLLECT_HC, .count = 5}, gem);
    EXPECT_TRUE(gem.grid().pivot);
    // Without a count the command pays one, so the sum is 5 + 1 = 6, and this time the gem goes.
    Run({.type = Constants::COMMAND_COLLECT_HC, .destroyTrigger = true}, gem);
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, gems + 6);
    EXPECT_FALSE(gem);

    // Starts from the configured amount to show that a fair wind may go beyond it.
    Player().quickTravelCharges = Config().quickTravelCharges;
    Run("use_fair_wind", Put("fair_wind", "grid"));
    EXPECT_EQ(Player().quickTravelCharges, Config().quickTravelCharges + 2);

    const GameEntity chest = Put("chest_small", "grid");
    ASSERT_GT(chest.lootHolder().GetTotalLootCount(), 0);
    // Emptied by hand as if it had been looted. Filling it again must add nothing, or a chest
    // could be looted over and over.
    chest.lootHolder().remainingLoot.clear();
    Run("fill_chest_small", chest);
    EXPECT_EQ(chest.lootHolder().GetTotalLootCount(), 0);

    // Names the object by its id, and objects of that id must be gone when the level is next
    // loaded.
    Run({.type = Constants::COMMAND_DONT_PERSIST, .output = "chest_small"});
    Travel("island_level_0");
    EXPECT_EQ(CountOf("chest_small"), 0);
}

TEST_F(InPortTest, ADeckCellCracksOnlyWhenDue)
{
    // Borrows the record of a wood object and changes its id and its cells, so that a crack can
    // appear on deck cells alone.
    GridObjectDataExtension crack = *Database().Get<GridObjectDataExtension>("wood_0");
    crack.objectId = Constants::OBJECT_ID_CRACKED_TILE;
    crack.positionOnTypeCells = {"ship"};
    Database().Set(crack.objectId, crack, false, false);
    Config().minCrackedShipTiles = 2;
    Config().enableCrackedShipTileShipLevel = 0;
    Player().crackedShipTileCooldown = 0;
    ShipCrackedTileSystem& cracks = Resolve<ShipCrackedTileSystem>();
    cracks.Initialize();

    // The first call of a round may crack a cell and starts the cooldown, which holds back the
    // second. Clearing it allows the next round one more, until the limit of 2 holds the third
    // round at 2.
    for (int expected : {1, 2, 2}) {
        cracks.TrySpawnCrackedTile();
        cracks.TrySpawnCrackedTile();
        EXPECT_EQ(CountOf(crack.objectId), expected);
        Player().crackedShipTileCooldown = 0;
    }
    Find(crack.objectId).Destroy();
    // The last round left the cooldown at zero, so the full value can only come from the crack
    // being removed.
    EXPECT_EQ(Player().crackedShipTileCooldown, Config().crackedShipTileCooldown);
}

TEST_F(InPortTest, TheSailReminderWaitsForIdleHandsAndUnopenedCrates)
{
    const ObjectRef reminder = Gui().GetPanelView("level_hud")->ViewObject("sail_reminder");
    Progress().pirateLevel = 1;
    Config().sailReminderDelayTime = 1;
    // While a crate of this kind stands on the island, the reminder must not show.
    Config().sailReminderBlockersObjectTypeIds = {"crate_iron"};
    Data().GetMissionProgressionData()->currentMission = MakePtr(MissionData{.missionStepId = "sink_skiff"});
    Run("ui_enable_set_sail");
    Travel("island_level_0");

    const GameEntity crate = Put("crate_iron", "grid");
    // Twice the delay, so it is the crate and not the time that holds the reminder back.
    StepSeconds(2);
    EXPECT_FALSE(reminder->ActiveSelf());
    // The delay has long run out, so one frame after the crate is gone the reminder shows.
    Run({.type = Constants::COMMAND_SPAWN_ON_GRID, .destroyTrigger = true}, crate);
    Step();
    EXPECT_TRUE(reminder->ActiveSelf());

    EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_UP, Find("wood_source"));
    // Half a second is less than the delay of one, so the reminder cannot have come back by itself
    // after the tap.
    StepSeconds(0.5f);
    EXPECT_FALSE(reminder->ActiveSelf());
}

// It waits for the button to be there to be pressed, and once shown it stays until the next reset, also while someone
// of the story speaks; it stands on the button.
TEST_F(InPortTest, TheSailReminderWaitsForTheButtonAndThenStaysUntilTheNextReset)
{
    const Handle<GUIPanelView> hud = Gui().GetPanelView("level_hud");
    const ObjectRef reminder = hud->ViewObject("sail_reminder");
    Progress().pirateLevel = 1;
    Config().sailReminderDelayTime = 1;
    Config().sailReminderBlockersObjectTypeIds = {};
    Travel("island_level_0");
    Step();
    // Makes sure that the button is really missing at first, or the wait below would show nothing.
    ASSERT_FALSE(hud->ViewObject("goto_zone")->ActiveInHierarchy());
    StepSeconds(2);
    EXPECT_FALSE(reminder->ActiveSelf());
    Run("ui_enable_set_sail");
    Step();
    EXPECT_TRUE(reminder->ActiveSelf()) << "the delay ran on while the button was not there";

    const ObjectRef sail = hud->ViewObject("goto_zone");
    // As a child of the button the reminder moves and hides along with it.
    ASSERT_TRUE(reminder->IsChildOf(sail));
    Run("say_meet_maud");
    StepSeconds(2);
    ASSERT_TRUE(Gui().GetPanelView("dialogs_panel")->Object()->ActiveSelf());
    EXPECT_TRUE(reminder->ActiveSelf());
    EXPECT_TRUE(sail->ActiveInHierarchy()) << "a story dialog leaves the way to sea where it is";
    Gui().ClosePanelView("dialogs_panel");
    Step();
    EXPECT_TRUE(reminder->ActiveSelf());

    // A change to the ship starts the wait anew, and a single frame is far shorter than the delay.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, "");
    Step();
    EXPECT_FALSE(reminder->ActiveSelf());
}

TEST_F(OpenWaterTest, AThiefsChestIsWonBackOnlyWithinReachAndWithRoomOnDeck)
{
    Data().GetThievesSaveData()->AddThief(7, "thief_petty", {"wood_1"});
    const Ptr<ActiveThief> thief = Data().GetThievesSaveData()->GetActiveThief(7);
    // One unit beyond the reach for tapping, so the first attempt must fail on distance although
    // there may be room.
    const GameEntity chest = Launch("flotsam_thief_chest", Config().minShipTapCollectDistance + 1, 0);
    chest.AddThiefZoneObject({7});

    Run("collect_thief_chest", chest);
    EXPECT_TRUE(Shows("TOO FAR"));
    // Now exactly at the limit, which counts as within reach; the next refusal is about room.
    chest.SetXPosition(chest.xPosition() - 1);
    Player().nonOccupiedShipCellsCount = 0;
    Run("collect_thief_chest", chest);
    EXPECT_TRUE(Shows("NO SPACE ON SHIP"));
    EXPECT_FALSE(thief->chestId);

    Player().nonOccupiedShipCellsCount = 1;
    // Run twice with one free cell: the second run may neither add another chest nor take the free
    // cells below zero.
    Run("collect_thief_chest", chest);
    Run("collect_thief_chest", chest);
    EXPECT_EQ(thief->chestId, "locked_thief_chest");
    EXPECT_EQ(Player().collectedObjectsFromZone, std::vector<std::string>{"locked_thief_chest"});
    EXPECT_EQ(Player().nonOccupiedShipCellsCount, 0);

    // The chest has to go even if its movement to the ship is cut short.
    chest.CancelTween();
    StepSeconds(0.5f);
    EXPECT_FALSE(chest);
}

TEST_F(OpenWaterTest, FlotsamOutOfReachSaysSoAndTheBubbleOfOneWithinReachHaulsItAboard)
{
    const GameEntity crate = Launch("flotsam_wood", 3.5f, 0);
    const GameEntity far = Launch("flotsam_wood", -Config().minShipTapCollectDistance - 2, 0);
    Step(3);
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();

    const Rect picture = GameUtils::GetScreenPicture(crate.viewObject(), *camera).value();
    // Three pixels to the right of the picture is already beside it.
    EXPECT_NE(GameUtils::GetInputTarget({picture.Max().x + 3, picture.Center().y}, Resolve<SceneSystem>(), camera),
              crate)
        << "beside the picture is not on it";
    const Vec2 onFar = GameUtils::GetScreenPicture(far.viewObject(), *camera).value().Center();
    // Confirms that the tap will hit the crate, so that the answer comes from the crate and not
    // from the empty sea.
    ASSERT_EQ(GameUtils::GetInputTarget(onFar, Resolve<SceneSystem>(), camera), far);
    TapCommandSystem& taps = Resolve<TapCommandSystem>();
    taps.HandleTouchDown(onFar);
    taps.HandleTouchUp(onFar);
    EXPECT_TRUE(Shows("TOO FAR"));
    // It stands clear of the crate it is about, which may be tapped again.
    StepSeconds(0.5f);
    int answers = 0;
    for (const Handle<Label>& label : Gui().Canvas()->GetComponentsInChildren<Label>()) {
        // The count goes up only for labels with this text and is then never zero, so it does not
        // affect the condition. It shows afterwards that at least one label was compared.
        if (label->Text() == "TOO FAR" && ++answers) {
            EXPECT_FALSE(
                DrawnBounds(*label->Object()).Overlaps(*GameUtils::GetScreenPicture(far.viewObject(), *camera)));
        }
    }
    EXPECT_GT(answers, 0);

    const Handle<TapNerbyShipHUD> bubble = Resolve<HUD_Service>().GetHUD<TapNerbyShipHUD>(crate);
    ASSERT_TRUE(bubble && bubble->tapContainer->ActiveInHierarchy());
    Click(bubble->tapContainer);
    // Tapping the bubble has the same effect as hauling the crate in, and the crate out of reach
    // does not come along.
    EXPECT_EQ(Player().collectedObjectsFromZone, std::vector<std::string>{"crate_wood"});
}

TEST_F(OpenWaterTest, ABuoysTimerStandsBesideTheShipRatherThanOverIt)
{
    // Close enough that the timer would lie on the hull, once to the east and once to the west.
    for (const float east : {0.4f, -0.4f}) {
        const GameEntity buoy = Launch("spawner_wood", east, -0.3f);
        buoy.timedCommand().enabled = true;
        Step(3);
        const Handle<HUD_Object> hud = Resolve<HUD_Service>().GetHUD(buoy);
        ASSERT_TRUE(hud && hud->Container->ActiveInHierarchy());
        const Rect plate = DrawnBounds(*hud->Container);
        const Rect hull = GameUtils::GetScreenPicture(Ship().viewObject(), *Camera::Active()).value();
        EXPECT_FALSE(plate.IsEmpty());
        EXPECT_FALSE(plate.Overlaps(hull)) << east;
        // The timer has to move aside toward its own buoy, so its side changes with the sign of
        // the offset.
        EXPECT_EQ(plate.Center().x > hull.Center().x, east > 0) << "on the buoy's side";
        // Removed before the next round, so that the two timers do not push each other.
        buoy.Destroy();
    }
}

TEST_F(OpenWaterTest, AShipsNameStandsWholeInTheWindowWhileAnyOfTheShipIsInSight)
{
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // Turns a share of the window's width into a place on the water. The ship's position is taken
    // off because Launch adds it again.
    const auto launchAt = [&](float across) {
        const Vec3 at = camera->ScreenToGround({across * float(Screen::Width()), Screen::Height() * 0.3f});
        return Launch("company_barge", at.x - Ship().xPosition(), at.z - Ship().zPosition());
    };
    // At 1 percent of the width the ship is cut by the left edge, and at -12 percent it is wholly
    // outside.
    const GameEntity halfInSight = launchAt(0.01f);
    const GameEntity outOfSight = launchAt(-0.12f);
    const GameEntity inTheMiddle = launchAt(0.3f);
    Step(3);
    const auto nameOf = [](GameEntity ship) {
        const Handle<ShipHUD> hud = Resolve<HUD_Service>().GetHUD<ShipHUD>(ship);
        // A ship need not have a widget, so the result may be empty and has to be checked before
        // use.
        return hud ? hud->name : Handle<Label>();
    };
    for (const GameEntity ship : {halfInSight, inTheMiddle}) {
        const Handle<Label> name = nameOf(ship);
        ASSERT_TRUE(name && name->IsActiveAndEnabled());
        const Rect glyphs = name->GlyphBounds();
        EXPECT_GT(glyphs.x, 0);
        EXPECT_LT(glyphs.Max().x, float(Screen::Width()));
    }
    const Rect picture = GameUtils::GetScreenPicture(halfInSight.viewObject(), *camera).value();
    // Shows that the name had to be moved inward and did not simply fit.
    EXPECT_LT(picture.x, 0) << "the ship is cut by the edge";
    const Handle<Label> gone = nameOf(outOfSight);
    EXPECT_TRUE(!gone || !gone->IsActiveAndEnabled());
}

TEST_F(OpenWaterTest, ThePlayersPlateStaysByTheShipWhileItSteersTowardOthers)
{
    const Handle<HUD_Object> own = Resolve<HUD_Service>().GetHUD(Ship());
    ASSERT_TRUE(own);
    const Vec2 rest = own->Container->Rect().AnchoredPosition();
    // The course arrow points south, at another ship's plate below.
    ZoneObjectStatsComponent& stats = Ship().zoneObjectStats();
    // Neither ship may move or turn, so a lift of the plate can only come from what lies around
    // it.
    stats.maxSpeed = stats.maxTurnSpeed = 0;
    stats.targetDirection = -kForward;
    const GameEntity other = Launch("company_barge", 0, -3.5f);
    other.zoneObjectStats().maxSpeed = 0;
    Step(3);
    ASSERT_TRUE(Resolve<HUD_Service>().GetHUD(other));
    // The arrow points at the other plate, but that may not push the player's own plate up by 20
    // or more.
    EXPECT_LT(own->Container->Rect().AnchoredPosition().y - rest.y, 20) << "lifted by what lies beyond its arrow";
}

TEST_F(SeaTest, ThePlayersPlateGivesWayToAnIslandsSignRatherThanStandFarAboveTheShip)
{
    Travel(kZone);
    const Handle<HUD_Object> own = Resolve<HUD_Service>().GetHUD(Ship());
    ASSERT_TRUE(own);
    // The height of the plate in open water, from which each lift below is measured.
    const float rest = own->Container->Rect().AnchoredPosition().y;
    const GameEntity island = Find("island_driftwood");
    int lifted = 0;
    // From over the island, where its sign stands, out to open water south of it.
    for (int south = 0; south < 10; ++south) {
        Ship().SetPosition(island.position() - Vec3(0, 0, float(south)));
        // Several frames for the plate to settle at its new height.
        Step(8);
        const float lift = own->Container->Rect().AnchoredPosition().y - rest;
        const bool isFar = lift > own->Container->GetComponent<StaysByItsShip>()->farthest;
        lifted += isFar;
        // The plate is drawn exactly as long as its lift stays within the limit its own component
        // sets. The check goes both ways: it may not vanish early or stay on too far up.
        EXPECT_EQ(DrawnBoxes(*own->Container).empty(), isFar) << south << " " << lift;
    }
    // At least one place has to push the plate beyond its limit, or the hiding would never have
    // been tried.
    EXPECT_GT(lifted, 0);
}

// The ship may come up to an island from any side, lying either way: its sign stands clear of it.
TEST_F(SeaTest, AnIslandsSignStandsClearOfTheShipAtItsShore)
{
    Travel(kZone);
    const GameEntity island = Find("island_driftwood");
    const Handle<HUD_Object> sign = Resolve<HUD_Service>().GetHUD(island);
    ASSERT_TRUE(sign);
    // Where a ship lies against the cay's shore, its middle from the cay's.
    constexpr float shore = 3.4f;
    for (const auto& [side, away] : {std::pair{"north", Vec3(0, 0, 1)},
                                     {"south", Vec3(0, 0, -1)},
                                     {"east", Vec3(1, 0, 0)},
                                     {"west", Vec3(-1, 0, 0)}}) {
        // Lying lengthwise and crosswise on four sides makes eight placings, since the hull covers
        // a different part of the screen in each.
        for (const float yaw : {0.0f, 90.0f}) {
            Ship().SetPosition(island.position() + away * shore);
            Ship().SetLocalEulerAngles(Vec3(0, yaw, 0));
            Step(8);
            const Rect hull = GameUtils::GetScreenPicture(Ship().viewObject(), *Camera::Active()).value();
            // Compares the drawn boxes one by one, as a single box around the whole sign would
            // also count the gaps between its parts.
            for (const Rect& box : DrawnBoxes(*sign->Container))
                EXPECT_FALSE(box.Overlaps(hull)) << side << " " << yaw;
        }
    }
}

TEST_F(OpenWaterTest, ARepairAtSeaKeepsItsTrigger)
{
    const GameEntity trigger = Launch("sea_rocks", 9, 0);
    // The hit points are set in the save and on the ship, so that both agree before the repair.
    Player().currentShipHp = Ship().zoneObjectStats().hp = 10;
    Run("use_repair_kit", trigger);
    EXPECT_EQ(Ship().zoneObjectStats().hp, 100);
    // In port the kit is used up by the same command; here the trigger is a thing of the sea and
    // must remain.
    EXPECT_TRUE(trigger);
}

} // namespace

} // namespace saltmarrow
