/*
 * Builds entities, views, widgets, floating texts and map grids from small rows and JSON assets,
 * then checks what comes out. The fixture stores the shared assets and rows first, because the
 * factories look them up by id; a test adds its own before it creates anything from them. Tests
 * step time by hand, so fades, flights and timers are read after a known span. The layout tests
 * give their boxes in design units and multiply them by the screen height over SCREEN_HEIGHT,
 * since positions and drawn bounds are in pixels.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/commands/BaseCommand.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/effects/EntityFollowSystem.h"
#include "game/framework/effects/Flasher2DSystem.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/factory/FadesUnderPanels.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/islands/grid/GridData.h"
#include "tests/game/framework/FrameworkTest.h"

namespace saltmarrow {

namespace {

// A widget that runs whatever a test hands it from inside its own update, so that an entity can be
// destroyed while HUD_Service is in the middle of a round. With no callback set it does nothing,
// which lets the same widget serve the plain tests.
struct BusyHUD : HUD_Object {
    void UpdateHUD() override
    {
        if (onUpdate)
            onUpdate();
    }

    Action onUpdate;
};
REGISTER_BEHAVIOUR(BusyHUD)

class FactoryTest : public FrameworkTest {
protected:
    FactoryTest()
    {
        // Top is named as the HUD pivot and stands at (0, 0, 1). An entity with this view
        // therefore has that pivot, and its widget is placed over the entity's position plus (0,
        // 0, 1).
        AddAsset(
            "view",
            R"({"ViewEngineComponent": {"HUDpivot": "Top"}, "SpriteRenderer": {}, "BoxCollider": {}, "Rigidbody": {},
                             "children": [{"name": "Top", "position": [0, 0, 1]}]})");
        AddAsset("widget", R"({"use": "Templates/Parts/Widget", "BusyHUD": {"Container": "Container"}})");
        Store("barrel", Row<GridObjectDataExtension>("barrel"));
        config->shipDisplayNames = {"Gull"};
        config->shipDisplayNamePrefixs = {"Old"};
        config->shipDisplayNameSufixs = {"II"};
        StoreTable<LevelDetailsData>({{.id = "bay", .isZone = true, .damageModifier = 1.5f, .HPModifier = 2}});
    }

    template <class Data>
    static Data Row(const std::string& id)
    {
        Data row;
        // Assigns the ObjectData part alone, so the fields that a derived row adds keep their
        // defaults and a test sets just those it is about.
        static_cast<ObjectData&>(row) = {id, id, "view"};
        return row;
    }

    GameEntity Barrel() { return Factory().CreateGridObjectExtension("barrel"); }

    // How much of the widget is seen once it has stood at the point for a while.
    float SeenAt(const Handle<HUD_Object>& widget, Vec3 point)
    {
        widget->Object()->SetPosition(point);
        // The wait lets a fade run to its end. Callers compare the result with exactly 0 or 1, and
        // a look taken halfway would give something in between. AdjustLook works on a fresh look,
        // so the alpha is what this one component makes of it.
        StepSeconds(0.5f);
        BranchLook look;
        widget->Container->GetComponent<FadesUnderPanels>()->AdjustLook(look);
        return look.tint.a;
    }

    // A spawner that goes with its one member, which is then sunk.
    GameEntity EmptyASpawner(const std::string& onDestroyCommand)
    {
        auto shoal = Row<ZoneObjectData>("shoal");
        shoal.groupSpawnerType = GroupSpawnerType::SINGLE_OBJECT;
        shoal.groupMaxSize = 1;
        shoal.destroyIfGroupEmpty = true;
        shoal.onDestroyCommand = onDestroyCommand;
        Store("shoal", shoal);
        Store("fish", Row<ZoneObjectData>("fish"));
        // Both rows have to be stored by now, as the objects are made from them by id. The group
        // holds the fish's unique id, and as its one member the fish leaves it empty when
        // destroyed. The spawner is returned as a handle to an entity that may be gone already, so
        // callers test it as a bool.
        const GameEntity spawner = Factory().CreateZoneObject("shoal", "bay");
        const GameEntity fish = Factory().CreateZoneObject("fish", "bay");
        spawner.groupSpawner().AddInGroup(fish.uniqueId());
        fish.SetDestroyZoneEntity(true);
        fish.Destroy();
        return spawner;
    }
};

TEST_F(FactoryTest, AGridObjectGetsWhatItsRowAsksFor)
{
    auto mill = Row<GridObjectDataExtension>("mill");
    mill.level = 2;
    mill.onTimeoutCommand = "grind";
    // Both numbers are the same, so the time left can be compared with exactly 5. The command
    // starts switched off, yet its time must be set all the same.
    mill.timeout = {5, 5};
    mill.disableTimeoutOnAwake = true;
    mill.containObject = "flour";
    mill.containerStorage = 3;
    mill.shipAccelerationExtension = 1;
    mill.footprintData = {{1, 1}};
    Store("mill", mill);

    const GameEntity entity = Factory().CreateGridObjectExtension("mill");
    EXPECT_EQ(entity.objectIdentity().level, 2);
    EXPECT_EQ(entity.grid().footprint.data, mill.footprintData);
    EXPECT_FALSE(entity.timedCommand().enabled);
    EXPECT_EQ(entity.timedCommand().remainingTime, 5);
    EXPECT_TRUE(entity.objectContainer().IsFull());
    EXPECT_FALSE(entity.hasShipExtension());
    EXPECT_EQ(entity.HUDPivot(), Vec3(0, 0, 1));

    const GameEntity blank = Factory().CreateBlankGridObject("barrel", false);
    EXPECT_FALSE(blank.hasView() || blank.hasTimedCommand());
    // Consecutive ids show that filling the mill's container with flour used up none after the
    // mill's own.
    EXPECT_EQ(blank.uniqueId(), entity.uniqueId() + 1);
}

TEST_F(FactoryTest, ABrokenRowLeavesNoEntityBehind)
{
    auto hut = Row<GridObjectDataExtension>("hut");
    hut.orderListId = "lost_order";
    Store("hut", hut);
    EXPECT_THAT([&] { Factory().CreateGridObjectExtension("hut"); }, ThrowsMessage<Error>(HasSubstr("lost_order")));
    // Any entity that still has a resource was left behind by the failed creation; its path is
    // printed to tell which.
    for (GameEntity entity : Entities(GameMatcher::Resource))
        ADD_FAILURE() << entity.resourcePath();
}

TEST_F(FactoryTest, AViewComesBackFromItsPoolClean)
{
    const GameEntity first = Barrel();
    const ObjectRef view = first.viewObject();
    EXPECT_NE(Barrel().viewObject(), view);
    // Each of these leaves a mark on the view: a turn, a scale tween with five seconds to run, a
    // flash and a widget. The step lets them begin before the entity goes.
    first.SetLocalEulerAngles({0, 90, 0});
    first.TweenScale(Vec3(2), Vec3(3), 5, Ease::Linear);
    GameUtils::Flash2D(first, 1);
    const Handle<HUD_Object> widget = Get<HUD_Service>().AssignHUD("widget", first);
    Step();
    first.Destroy();
    EXPECT_FALSE(widget->Object()->ActiveSelf());

    EXPECT_EQ(Barrel().viewObject(), view);
    // A tween or flash still tied to the view would act during this step, drawing the scale
    // towards 2 or 3 or bringing the overlay back. That is why the checks come after it and not
    // straight after the reuse.
    Step();
    EXPECT_EQ(view->LocalScale(), Vec3(1));
    EXPECT_EQ(view->LocalRotation(), kNoRotation);
    EXPECT_EQ(view->GetComponent<SpriteRenderer>()->overlayAmount, 0);
}

TEST_F(FactoryTest, AShipIsAsStrongAsItsZoneMakesIt)
{
    Store("raider", Row<ZoneObjectData>("raider"));
    StoreTable<WeaponStatsData>({{.objectId = "gun", .damage = 5}});
    StoreTable<ZoneObjectStatsData>({{.movementType = "AI_FIGHTER",
                                      .objectId = "raider",
                                      .maxSpeed = 9,
                                      .maxSpeedCap = 6,
                                      .hp = 10.3f,
                                      .hpCap = 50,
                                      .weaponList = {"gun"}}});

    const GameEntity ship = Factory().CreateZoneObject("raider", "");
    // The stored level row has HPModifier 2 and damageModifier 1.5. Hit points: 10.3 * 2 = 20.6,
    // kept as 20, which is under the cap of 50. Speed: 9 is cut down to its cap of 6. The gun's
    // damage below: 5 * 1.5 = 7.5, kept as 7.
    EXPECT_EQ(ship.zoneObjectStats().maxHp, 20);
    EXPECT_EQ(ship.zoneObjectStats().maxSpeed, 6);
    // The name takes either the prefix or the suffix, not both, and the check accepts either
    // outcome.
    EXPECT_THAT(ship.zoneObjectStats().DisplayName, testing::AnyOf("Old Gull", "Gull II"));
    EXPECT_TRUE(ship.hasAIShip());
    Factory().TryAttachWeaponsTo(ship, {}, 1);
    EXPECT_EQ(ship.weapons().weapons.at(0).baseStats.damage, 7);
}

TEST_F(FactoryTest, AnEmptiedSpawnerGoesOnceEvenWhenItsCommandDestroysIt)
{
    struct Sink : BaseCommand {
        void ExecuteBodyCommand(const CommandRun& run) override
        {
            ++runs;
            // The trigger is the spawner that is already on its way out. Destroying it here
            // re-enters its removal, which must neither fail nor run the command a second time;
            // runs counts that.
            run.trigger.Destroy();
        }
        int runs = 0;
    } sink;
    Get<CommandSystem>().AddCommand("SINK", sink);
    Store("sink", CommandData{.id = "sink", .type = "SINK"});

    EXPECT_FALSE(EmptyASpawner(""));
    EXPECT_FALSE(EmptyASpawner("sink"));
    EXPECT_EQ(sink.runs, 1);
}

TEST_F(FactoryTest, ATrailFollowsItsBulletAndThenLingers)
{
    Get<EntityFollowSystem>().Initialize();
    const GameEntity bullet =
        Factory().CreateBullet(Vec3(0), Vec3(9), {}, {.bulletPrefab = "view", .bulletTrailPrefab = "view"});
    // CreateBullet returns the bullet, so the trail is found as the first entity with a follow
    // component.
    const GameEntity trail = *Entities(GameMatcher::EntityFollow).begin();
    bullet.SetPosition({3, 0, 4});
    // Brings the trail to the bullet's new place at (3, 0, 4). When the bullet is then destroyed,
    // the trail stays there, loses its follow component and gets ten seconds of its own to live.
    Get<EntityFollowSystem>().Execute();
    bullet.Destroy();
    EXPECT_EQ(trail.position(), Vec3(3, 0, 4));
    EXPECT_EQ(trail.autoDestroy().remainingTime, 10);
    EXPECT_FALSE(trail.hasEntityFollow());
}

TEST_F(FactoryTest, AFlashFadesWhileTimeStands)
{
    const GameEntity barrel = Barrel();
    Time::SetEngineScale(0);
    GameUtils::Flash2D(barrel, 0.5f);
    int frames = 0;
    // With the engine's scale at 0 the flash can end only if it runs on unscaled time. The limit
    // of 100 frames keeps the test from hanging if it does not, and the count is then 100 instead
    // of 14.
    for (; barrel.hasFlasher2D() && frames < 100; ++frames) {
        Step();
        Flasher2DSystem().Execute();
    }
    EXPECT_EQ(frames, 14);
    EXPECT_EQ(barrel.viewObject()->GetComponent<SpriteRenderer>()->overlayAmount, 0);
}

TEST_F(FactoryTest, WidgetsRideOnTheirEntities)
{
    HUD_Service& huds = Get<HUD_Service>();
    const GameEntity near = Barrel(), doomed = Barrel(), far = Barrel();
    near.SetPosition({2, 0, 0});
    far.SetPosition({50, 0, 0});
    for (GameEntity entity : {near, doomed, far})
        huds.AssignHUD("widget", entity);
    const Handle<BusyHUD> widget = huds.GetHUD<BusyHUD>(near);
    // Runs inside huds.Execute and destroys an entity whose widget belongs to the same round,
    // which the round has to survive. The callback is cleared afterwards because Execute is called
    // again below, when doomed is already gone.
    widget->onUpdate = [&] { doomed.Destroy(); };
    huds.Execute();
    widget->onUpdate = nullptr;

    // The entity is at (2, 0, 0) and its view's pivot at (0, 0, 1), so the widget belongs over the
    // world point (2, 0, 1).
    EXPECT_LT(
        Distance(widget->Object()->Position(), Get<CameraService>().activeCamera()->WorldToScreenPoint({2, 0, 1})),
        0.01);
    EXPECT_TRUE(widget->Container->ActiveSelf());
    EXPECT_FALSE(huds.GetHUD(far)->Container->ActiveSelf());
    EXPECT_TRUE(huds.AssignHUD("widget", near) == Handle<HUD_Object>(widget));

    // A hidden view costs the entity its widget at the next round. This differs from the far
    // entity above, which keeps its widget and merely has the Container switched off.
    near.viewObject()->SetActive(false);
    huds.Execute();
    EXPECT_FALSE(huds.GetHUD(near));
    EXPECT_THAT([&] { huds.AssignHUD("view", far); }, ThrowsMessage<Error>(HasSubstr("has no HUD_Object")));
}

TEST_F(FactoryTest, AFloatingTextIsFreedOnceWhicheverClockEndsFirst)
{
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 1});
    // Returns the first entity that has AutoDestroy. That is the new text only while no other one
    // is alive, so the text before must be gone by the next call.
    const auto show = [&](const char* message) {
        Get<FactoryGUI>().DisplayFloatingTextScreenPos(message, {100, 100, 0}, "", 50);
        return *Entities(GameMatcher::AutoDestroy).begin();
    };

    const GameEntity early = show("first");
    const ObjectRef text = early.viewObject();
    // At 0.9 of its 1 second the text is nearly faded out and has climbed more than 20 of the 50
    // pixels it was given, from y = 100 to above 120.
    StepSeconds(0.9f);
    EXPECT_LT(text->GetComponent<CanvasGroup>()->alpha, 0.5);
    EXPECT_GT(text->Position().y, 120);
    early.Destroy();

    const GameEntity late = show("second");
    // The second text reuses the first one's object. By now 0.9 + 0.4 = 1.3 seconds have passed
    // since the first was shown, so a clock left over from it would have run out and hidden the
    // second. Instead the object is active, has the new words and is fully opaque.
    StepSeconds(0.4f);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(text->GetComponentInChildren<Label>()->Text(), "second");
    EXPECT_EQ(text->GetComponent<CanvasGroup>()->alpha, 1);
    // Now 0.4 + 0.8 = 1.2 seconds of the second text's own 1 second have passed, so both its
    // entity and its object must be let go.
    StepSeconds(0.8f);
    EXPECT_FALSE(late);
    EXPECT_FALSE(text->ActiveSelf());
}

// The open panels' button stands at the same place in both of them.
TEST_F(FactoryTest, AFloatingTextHidesWhileItStandsOverAPanel)
{
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 2});
    // Waits 0.6 seconds for the fade to settle, well within the activeTime of 2, so the text is
    // still alive when its look is read. It is then destroyed at once, since the next call again
    // takes the first entity with AutoDestroy as its own.
    const auto seenAt = [&](Vec3 point) {
        Get<FactoryGUI>().DisplayFloatingTextScreenPos("COLLECTED", point, "", 0);
        const ObjectRef text = (*Entities(GameMatcher::AutoDestroy).begin()).viewObject();
        StepSeconds(0.6f);
        BranchLook look;
        text->GetComponent<FadesUnderPanels>()->AdjustLook(look);
        (*Entities(GameMatcher::AutoDestroy).begin()).Destroy();
        Step();
        return look.tint.a;
    };
    EXPECT_EQ(seenAt(Gui().GetPanelView("p1")->ViewObject("go")->Position()), 0);
    EXPECT_EQ(seenAt({Screen::Width() / 2.0f, 40, 0}), 1);
}

// Any widget, though its template says nothing of it, gives way to the panels and to a floating text on it.
TEST_F(FactoryTest, AWidgetHidesUnderAPanelAndUnderAFloatingText)
{
    AddAsset("sign", R"({"use": "Templates/Parts/Widget", "BusyHUD": {"Container": "Container"}, "children": [
        {"name": "Container", "children": [{"name": "Plate", "rect": {"size": [200, 60]}, "Image": {"solid": true}}]}]})");
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 2});
    HUD_Service& huds = Get<HUD_Service>();
    const GameEntity barrel = Barrel();
    const Handle<HUD_Object> widget = huds.AssignHUD("sign", barrel);
    huds.Execute();
    const auto seenAt = [&](Vec3 point) { return SeenAt(widget, point); };
    const Vec3 open(Screen::Width() / 2.0f, 40, 0);
    EXPECT_EQ(seenAt(open), 1);
    EXPECT_EQ(seenAt(Gui().GetPanelView("p1")->ViewObject("go")->Position()), 0);
    EXPECT_EQ(seenAt(open), 1);

    // The text is placed clear of the widget; then the camera moves the widget under it.
    Get<FactoryGUI>().DisplayFloatingTextScreenPos("-12", open + Vec3(0, 300, 0), "", 0);
    const ObjectRef text = (*Entities(GameMatcher::AutoDestroy).begin()).viewObject();
    // The text was given a rise of 0, so the position read here still holds at the end of the half
    // second that SeenAt waits, and its activeTime of 2 keeps it alive that long.
    EXPECT_EQ(seenAt(text->Position()), 0);
    // The widget must come back as soon as the text is no longer drawn, even though the text's
    // entity is still alive.
    text->SetActive(false);
    EXPECT_EQ(seenAt(open), 1);
}

// Wherever a widget stands among many small pieces of the interface, near some and far from others, it hides exactly
// when a glyph or picture of it touches one of theirs.
TEST_F(FactoryTest, AWidgetHidesWhereverItTouchesAPieceOfTheInterface)
{
    AddAsset("sign", R"({"use": "Templates/Parts/Widget", "BusyHUD": {"Container": "Container"}, "children": [
        {"name": "Container", "children": [
            {"name": "Plate", "rect": {"size": [90, 40]}, "Image": {"solid": true}},
            {"name": "Name", "rect": {"position": [0, 50], "size": [300, 50]}, "Label": {"text": "Knotting Isle"}}]}]})");
    std::string pieces;
    for (int i = 0; i < 24; ++i) {
        // Scatters the pieces by fixed strides, so a failure comes back at the same place in each
        // run. For i = 5: x = -840 + 1895 % 1680 = -625 and y = -440 + 1055 % 880 = -265. Widths
        // go from 30 to 190 in steps of 40, and every third piece is a label instead of a picture.
        const Vec2 at(-840 + (i * 379) % 1680, -440 + (i * 211) % 880);
        pieces +=
            fmt::format(R"({}{{"rect": {{"position": [{}, {}], "size": [{}, 30]}}, {}}})", i ? "," : "", at.x, at.y,
                        30 + i % 5 * 40, i % 3 ? R"("Image": {"solid": true})" : R"("Label": {"text": "i l 7"})");
    }
    AddAsset("bars", fmt::format(R"({{"rect": {{"anchor": "stretch"}}, "children": [{}]}})", pieces));
    Template("Fixture/bars").Instantiate(Gui().Canvas());
    HUD_Service& huds = Get<HUD_Service>();
    const Handle<HUD_Object> widget = huds.AssignHUD("sign", Barrel());
    huds.Execute();

    // Lists what is drawn on the canvas apart from the widget and floating layers. If the widget's
    // own pieces were among them, it would be found touching itself at each point and the
    // comparison would mean nothing.
    const auto interfaceParts = [&] {
        std::vector<DrawnPiece> all;
        for (const SceneObject* branch : Gui().Canvas()->ChildList()) {
            if (branch->Name() != kWidgetLayer && branch->Name() != kFloatingLayer)
                ListDrawn(*branch, all);
        }
        return all;
    };
    int hidden = 0, shown = 0;
    for (float x = 0.02f; x < 1; x += 0.07f) {
        for (float y = 0.03f; y < 1; y += 0.09f) {
            widget->Object()->SetPosition(Vec3(x * Screen::Width(), y * Screen::Height(), 0));
            StepSeconds(0.3f);
            BranchLook look;
            widget->Container->GetComponent<FadesUnderPanels>()->AdjustLook(look);
            // The expected answer comes from comparing the drawn pieces directly, at the same
            // moment as the look is read. The 0.3 seconds before it give the fade time to end, so
            // the alpha must be exactly 0 or 1.
            const bool touches = Overlap(ListDrawn(*widget->Container), interfaceParts());
            EXPECT_EQ(look.tint.a, touches ? 0 : 1) << "at " << x << ", " << y;
            (touches ? hidden : shown) += 1;
        }
    }
    // Guards against a run that proves nothing: both outcomes have to occur more than ten times
    // among the points tried.
    EXPECT_GT(hidden, 10);
    EXPECT_GT(shown, 10);
}

// What a clip hides of a panel's text is not there: a widget gives way to the words that are seen, and not to those cut
// off, though they stand where the text's rectangle reaches.
TEST_F(FactoryTest, AWidgetGivesWayOnlyToWhatAClipLetsBeSeen)
{
    AddAsset("sign", R"({"use": "Templates/Parts/Widget", "BusyHUD": {"Container": "Container"}, "children": [
        {"name": "Container", "children": [{"name": "Plate", "rect": {"size": [60, 40]}, "Image": {"solid": true}}]}]})");
    AddAsset("box",
             R"({"rect": {"size": [200, 100]}, "Clip": {}, "children": [{"name": "Long", "rect": {"size": [1400, 100]},
        "Label": {"text": "Far too long a text to be read whole", "wrap": false, "shrinkToFit": false}}]})");
    const Vec3 middle(Screen::Width() / 2.0f, 40, 0);
    const ObjectRef box = Template("Fixture/box").Instantiate(Gui().Canvas());
    box->SetPosition(middle);
    HUD_Service& huds = Get<HUD_Service>();
    const Handle<HUD_Object> widget = huds.AssignHUD("sign", Barrel());
    huds.Execute();
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // The box is 200 units wide and clips at 100 from its middle, while the words run on far
    // beyond. A sign 60 wide centred at 220 covers 190 to 250: inside the text's full extent,
    // outside the part that is seen.
    const Vec3 cutOff = middle + Vec3(220 * unit, 0, 0);
    const std::vector<DrawnPiece> text = ListDrawn(*box->Find("Long"));
    ASSERT_EQ(text.size(), 1u);
    // Checks the setup before the behaviour. The full words must reach past 280 units and the
    // shown part must end before 160; otherwise the sign at 220 would be clear of the text for
    // some other reason than the clip.
    ASSERT_GT(text[0].bounds.Max().x, cutOff.x + 60 * unit) << "the words reach past the widget";
    EXPECT_LT(text[0].ShownBounds().Max().x, cutOff.x - 60 * unit) << "and the clip ends before it";
    const auto seenAt = [&](Vec3 point) { return SeenAt(widget, point); };
    EXPECT_EQ(seenAt(middle), 0);
    EXPECT_EQ(seenAt(cutOff), 1);
}

TEST_F(FactoryTest, AFloatingTextStartsWholeOnTheScreenAndAboveTheOneBefore)
{
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 2});
    const auto show = [&](Vec3 point) {
        const std::size_t before = Entities(GameMatcher::AutoDestroy).ToList().size();
        Get<FactoryGUI>().DisplayFloatingTextScreenPos("NO SPACE ON SHIP", point, "", 0);
        const std::vector<GameEntity> all = Entities(GameMatcher::AutoDestroy).ToList();
        EXPECT_EQ(all.size(), before + 1);
        // The newest entity is the last in the list, and the count above makes sure that exactly
        // one was added, so an earlier text is not taken for the new one.
        return all.back().viewObject();
    };
    // A text pops up from another scale, so its scale is set to 1 first to measure the room it
    // takes once it is whole.
    const auto bounds = [](ObjectRef text) {
        text->SetLocalScale(Vec3(1));
        return text->Rect().WorldRect();
    };
    const ObjectRef first = show({Screen::Width() / 2.0f, 100, 0});
    const ObjectRef second = show({Screen::Width() / 2.0f, 100, 0});
    EXPECT_GE(bounds(second).y, bounds(first).Max().y - 1);
    // Centred on the right edge, half of the text would lie outside the screen, so it has to be
    // moved in to the left.
    const ObjectRef atTheEdge = show({float(Screen::Width()), 400, 0});
    EXPECT_LE(bounds(atTheEdge).Max().x, Screen::Width());
}

// The first pops up and then rises, while the second, put above it, still pops up.
TEST_F(FactoryTest, AFloatingTextPutAboveAnotherStaysClearOfItAsItRises)
{
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 1});
    const Vec3 point(Screen::Width() / 2.0f, 200, 0);
    Get<FactoryGUI>().DisplayFloatingTextScreenPos("-5", point, "", 200);
    const ObjectRef first = (*Entities(GameMatcher::AutoDestroy).begin()).viewObject();
    StepSeconds(0.3f);
    Get<FactoryGUI>().DisplayFloatingTextScreenPos("-5", point, "", 200);
    const ObjectRef second = Entities(GameMatcher::AutoDestroy).ToList().back().viewObject();
    ASSERT_NE(first, second);
    // Twenty steps of 0.05 seconds cover the first text's whole remaining life: it was given 1
    // second and has used 0.3. The loop ends early once it is switched off, as there is nothing
    // left to collide with.
    for (int step = 0; step < 20 && first->ActiveSelf(); ++step) {
        StepSeconds(0.05f);
        EXPECT_FALSE(Overlap(ListDrawn(*first), ListDrawn(*second))) << "after " << step << " steps";
    }
}

// A text told of the world, beside a ship with its name above: it neither covers the ship nor rises into the name.
TEST_F(FactoryTest, AWorldTextKeepsClearOfWhatItIsToldAndRisesPastNoName)
{
    AddAsset("named", R"({"use": "Templates/Parts/Widget", "BusyHUD": {"Container": "Container"}, "children": [
        {"name": "Container", "children": [{"name": "Name", "rect": {"size": [300, 50]}, "Label": {"text": "The Heirloom"}}]}]})");
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 1});
    HUD_Service& huds = Get<HUD_Service>();
    const GameEntity ship = Barrel();
    const Handle<HUD_Object> name = huds.AssignHUD("named", ship);
    huds.Execute();
    const Vec3 point = Get<CameraService>().activeCamera()->WorldToScreenPoint(ship.position());
    // A box of 160 by 80 pixels around the ship's point on the screen, handed over as the area
    // that the text must leave free.
    const Rect hull = Rect::FromCorners(Vec2(point) - Vec2(80, 40), Vec2(point) + Vec2(80, 40));
    // Alone, and then with the name just above where it would rise.
    for (const Vec3& nameAt : {point + Vec3(0, 600, 0), point + Vec3(0, 110, 0)}) {
        name->Object()->SetPosition(nameAt);
        Get<FactoryGUI>().DisplayFloatingTextWorldPos("COLLECTED", ship.position(), "", 100, hull);
        const ObjectRef text = Entities(GameMatcher::AutoDestroy).ToList().back().viewObject();
        // Looks at the text before each step, so its very first frame counts too. Up to 1.5
        // seconds are stepped for a text that lives 1, which means that the text of the first
        // round is gone before the second begins.
        for (int step = 0; step < 30 && text->ActiveSelf(); ++step) {
            const std::vector<DrawnPiece> pieces = ListDrawn(*text);
            // The hull is not drawn, so it is wrapped as a piece whose clip equals its bounds: it
            // counts in full in the comparison.
            EXPECT_FALSE(Overlap(pieces, {DrawnPiece{.bounds = hull, .clip = hull}})) << "after " << step << " steps";
            EXPECT_FALSE(Overlap(pieces, ListDrawn(*name->Container))) << "after " << step << " steps";
            StepSeconds(0.05f);
        }
    }
}

// An answer by the window's corner stands whole in the window and below the bars, all the way up it rises.
TEST_F(FactoryTest, AFloatingTextStaysInTheWindowBelowTheBars)
{
    Store("text", "Templates/Parts/Floating#text");
    Store(Constants::DB_KEY_FLOATING_TEXT_VFX, VFXData{.prefab = "text", .activeTime = 1});
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // The highest a text may reach: 170 units under the top of the window.
    const float below = Screen::Height() - 170 * unit;
    for (const Vec3& at : {Vec3(2, Screen::Height() - 2, 0), Vec3(Screen::Width() - 2, 2, 0)}) {
        // A press and a release, followed by a step, leave the pointer at this corner, which is
        // where the text is then asked for. One corner tries the left and top limits, the other
        // the right and bottom ones.
        InputFeed::FingerDown(0, Vec2(at));
        InputFeed::FingerUp(0, Vec2(at));
        Step();
        Get<FactoryGUI>().DisplayFloatingTextAtPointer("The Wrecked Heirloom wants sawn wood");
        const ObjectRef text = Entities(GameMatcher::AutoDestroy).ToList().back().viewObject();
        for (int step = 0; step < 30 && text->ActiveSelf(); ++step) {
            const Rect drawn = DrawnBounds(*text);
            // At some steps nothing of the text may be drawn, and an empty rectangle says nothing
            // about where it stands.
            if (!drawn.IsEmpty()) {
                EXPECT_GE(drawn.x, 0) << "after " << step << " steps";
                EXPECT_LE(drawn.Max().x, Screen::Width()) << "after " << step << " steps";
                EXPECT_GE(drawn.y, 0) << "after " << step << " steps";
                EXPECT_LE(drawn.Max().y, below + 1) << "after " << step << " steps";
            }
            StepSeconds(0.05f);
        }
    }
}

// An island at the edge of a scrolled chart: its name slides in while the island's middle is in sight, and goes with
// it.
TEST_F(FactoryTest, ANameStaysWholeInItsScrollViewWhileWhatItNamesIsInSight)
{
    AddAsset("chart", R"({"rect": {"size": [800, 600]}, "ScrollView": {"content": "Chart", "horizontal": true},
        "children": [{"name": "Chart", "rect": {"size": 2000}, "children": [{"name": "Isle", "rect": {"size": [220, 190]},
            "children": [{"name": "Name", "rect": {"position": [0, -104], "size": [340, 48]},
                "Label": {"text": "Knotting Isle"}, "StaysInView": {"margin": 24}}]}]}]})");
    const ObjectRef chart = Template("Fixture/chart").Instantiate(Gui().Canvas());
    Step();
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    const Rect view = chart->Rect().WorldRect();
    // The view is 800 by 600 units. With the margin of 24 taken off each side, the name has from
    // -376 to 376 across and from -276 to 276 up, counted from the centre.
    const Rect room = Rect::FromCorners(view.Min() + 24 * unit, view.Max() - 24 * unit);
    const ObjectRef isle = chart->Find("Chart/Isle");
    const ObjectRef name = chart->Find("Chart/Isle/Name");
    struct Case {
        Vec2 middle; // of the island, from the view's centre, in units
        bool isInside;
    };
    // The name is 340 wide, 170 to each side. With the island at -380 it would begin at -550 and
    // has to slide in to -376; at 370 it would end at 540 and is drawn back to 376. At 0 it fits
    // where it is. At -460 the island's middle is past the view's edge at -400, so the name is
    // left in its place.
    for (const Case& at : {Case{{-380, 0}, true}, Case{{370, 250}, true}, Case{{0, 0}, true}, Case{{-460, 0}, false}}) {
        isle->SetPosition(Vec3(view.Center() + at.middle * unit, 0));
        Step();
        const Rect shown = name->Rect().WorldRect();
        if (at.isInside) {
            EXPECT_GE(shown.x, room.x - 0.5f) << at.middle.x;
            EXPECT_LE(shown.Max().x, room.Max().x + 0.5f) << at.middle.x;
            EXPECT_GE(shown.y, room.y - 0.5f) << at.middle.y;
        } else {
            // Out of sight, the name keeps its own place, centred under the island, and so leaves
            // the view together with it.
            EXPECT_NEAR(shown.Center().x, isle->Rect().WorldRect().Center().x, 0.5f);
        }
    }
}

// As over entities, the widgets are placed, and the part that keeps apart moves within its widget.
TEST_F(FactoryTest, PartsThatKeepApartLiftTheHigherClearOfTheLower)
{
    AddAsset("tag", R"({"rect": {"size": [200, 60]}, "children": [
        {"name": "Part", "KeepsApart": {"gap": 10}, "children": [{"name": "Plate", "Image": {"solid": true}}]}]})");
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // Returns the inner Part, not the tag: the tag stays where it is put and the Part shifts
    // within it, so an anchored position of (0, 0) means that it was not lifted.
    const auto tagAt = [&](Vec2 offset) {
        const ObjectRef tag = Template("Fixture/tag").Instantiate(Gui().Canvas());
        tag->SetPosition(Vec3(Screen::Size() / 2.0f + offset * unit, 0));
        return tag->Find("Part");
    };
    const ObjectRef low = tagAt({0, 0});
    const ObjectRef high = tagAt({50, 20});
    const ObjectRef beside = tagAt({400, 20});
    Step();
    EXPECT_EQ(low->Rect().AnchoredPosition(), Vec2(0, 0));
    // In units from the middle, the lower tag covers -30 to 30 and the higher one -10 to 50. The
    // higher one's bottom must come to 30 + 10 = 40, a lift of 50. The third tag begins at 300
    // across, clear of both, and stays put.
    EXPECT_NEAR(high->Rect().WorldRect().y, low->Rect().WorldRect().Max().y + 10 * unit, 0.5);
    EXPECT_EQ(beside->Rect().AnchoredPosition(), Vec2(0, 0));
    // Once the lower one has gone, the other comes back to its own place.
    low->SetActive(false);
    Step();
    EXPECT_EQ(high->Rect().AnchoredPosition(), Vec2(0, 0));
}

// A sign that is tapped stays under the finger even when it stands higher: what it would cover lifts clear of it.
TEST_F(FactoryTest, APartThatStaysIsClearedByTheOthersAndNeverMoves)
{
    AddAsset("tag", R"({"rect": {"size": [200, 60]}, "children": [
        {"name": "Part", "KeepsApart": {"gap": 10}, "children": [{"name": "Plate", "Image": {"solid": true}}]}]})");
    AddAsset("sign", R"({"rect": {"size": [200, 60]}, "children": [
        {"name": "Part", "KeepsApart": {"stays": true}, "children": [{"name": "Plate", "Image": {"solid": true}}]}]})");
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    const auto at = [&](std::string_view asset, Vec2 offset) {
        const ObjectRef tag = Template("Fixture/" + std::string(asset)).Instantiate(Gui().Canvas());
        tag->SetPosition(Vec3(Screen::Size() / 2.0f + offset * unit, 0));
        return tag->Find("Part");
    };
    const ObjectRef sign = at("sign", {0, 20});
    const ObjectRef otherSign = at("sign", {30, 0});
    const ObjectRef low = at("tag", {50, 0});
    Step();
    EXPECT_EQ(sign->Rect().AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(otherSign->Rect().AnchoredPosition(), Vec2(0, 0));
    // The first sign covers -10 to 50 and the tag -30 to 30. Though the tag is the lower of the
    // two, it is the one that moves: its bottom goes to 50 + 10 = 60, which also clears the other
    // sign, whose top is at 30. The two signs overlap each other, and neither gives way.
    EXPECT_NEAR(low->Rect().WorldRect().y, sign->Rect().WorldRect().Max().y + 10 * unit, 0.5);
}

// Layouts in which a part lifted clear of one below it would come to stand on another that it had been wholly below:
// each rises until it is clear of every part placed before it, those that stay among them. Boxes are in units from the
// middle of the screen, with the bottom where each comes to stand.
TEST_F(FactoryTest, APartThatKeepsApartRisesUntilItIsClearOfEveryOther)
{
    struct Part {
        float left, right, bottom, top;
        float placed; // bottom
        bool stays = false;
    };
    struct Layout {
        std::string_view name;
        std::vector<Part> parts;
    };
    // Each lift puts the bottom 10 above the top of what is in the way. First layout: the second
    // tag goes to 40 + 10 = 50 and then covers 50 to 90, which meets the sign at 55 to 95, so it
    // goes on to 105. Second layout: the second tag goes to 60 + 10 = 70 and covers 70 to 130. The
    // fourth clears the third at 60 + 10 = 70, meets the second there and ends at 130 + 10 = 140.
    const Layout layouts[] = {
        // The upper tag, lifted off the lower, lands on the sign.
        {"two tags below a sign", {{0, 60, 0, 40, 0}, {20, 80, 10, 50, 105}, {70, 130, 55, 95, 55, true}}},
        // The fourth, beside the first and below the lifted second, is lifted off the third onto the second.
        {"four tags", {{0, 50, 0, 60, 0}, {0, 100, 10, 70, 70}, {110, 200, 20, 60, 20}, {80, 150, 30, 60, 140}}},
    };
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    for (const Layout& layout : layouts) {
        std::vector<ObjectRef> parts;
        for (const Part& part : layout.parts) {
            // The running number gives each part an asset of its own, as the sizes differ.
            const std::string asset = fmt::format("{} {}", layout.name, parts.size());
            AddAsset(asset, fmt::format(R"({{"rect": {{"size": [{}, {}]}}, "children": [{{"name": "Part",
                "KeepsApart": {{"gap": 10, "stays": {}}}, "children": [{{"name": "Plate", "Image": {{"solid": true}}}}]}}]}})",
                                        part.right - part.left, part.top - part.bottom, part.stays));
            const ObjectRef tag = Template("Fixture/" + asset).Instantiate(Gui().Canvas());
            // A tag is placed by its middle, while the table gives edges.
            const Vec2 middle((part.left + part.right) / 2, (part.bottom + part.top) / 2);
            tag->SetPosition(Vec3(Screen::Size() / 2.0f + middle * unit, 0));
            parts.push_back(tag->Find("Part"));
        }
        Step();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect box = DrawnBounds(*parts[i]);
            EXPECT_NEAR(box.y, Screen::Height() / 2.0f + layout.parts[i].placed * unit, 0.5f)
                << layout.name << ", part " << i;
            // Compares each part with those listed before it, which covers every pair once.
            for (std::size_t other = 0; other < i; ++other)
                EXPECT_FALSE(box.Overlaps(DrawnBounds(*parts[other])))
                    << layout.name << ", parts " << other << " and " << i;
        }
        // Removes whole tags, the parents of the parts, and steps once, so that the boxes of one
        // layout do not push those of the next.
        for (const ObjectRef& part : parts)
            part->Parent()->Destroy();
        Step();
    }
}

// A label that guides the player, such as the distance along the way at sea, stands whole inside the screen's room
// however near the edge its object is. One that would have to rise past the top of that room to clear another is not
// seen, rather than drawn back over what it rose from.
TEST_F(FactoryTest, APartKeptOnScreenStandsWholeInsideItsRoomOrIsNotSeen)
{
    AddAsset("guide", R"({"rect": {"size": [200, 60]}, "children": [{"name": "Part",
        "KeepsApart": {"onScreen": true, "margins": [16, 120, 16, 16]}, "children": [{"name": "Plate", "Image": {"solid": true}}]}]})");
    AddAsset("sign", R"({"rect": {"size": [400, 100]}, "children": [
        {"name": "Part", "KeepsApart": {"stays": true}, "children": [{"name": "Plate", "Image": {"solid": true}}]}]})");
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    const auto at = [&](std::string_view asset, Vec2 screenPoint) {
        const ObjectRef tag = Template("Fixture/" + std::string(asset)).Instantiate(Gui().Canvas());
        tag->SetPosition(Vec3(screenPoint, 0));
        return tag->Find("Part");
    };
    // Being hidden may show either as nothing drawn at all or as a very low alpha, so both count
    // as not seen.
    const auto isSeen = [](const ObjectRef& part) {
        const std::vector<DrawnPiece> pieces = ListDrawn(*part);
        return !pieces.empty() && pieces[0].alpha > 0.25f;
    };

    // Both guides are centred on a corner, with three quarters of their area outside the screen.
    // They must come in to the margins: 16 units at the left, right and bottom, and 120 at the
    // top.
    const ObjectRef lowLeft = at("guide", {0, 0});
    const ObjectRef highRight = at("guide", Screen::Size());
    Step();
    EXPECT_NEAR(DrawnBounds(*lowLeft).x, 16 * unit, 0.5f);
    EXPECT_NEAR(DrawnBounds(*lowLeft).y, 16 * unit, 0.5f);
    EXPECT_NEAR(DrawnBounds(*highRight).Max().x, Screen::Width() - 16 * unit, 0.5f);
    EXPECT_NEAR(DrawnBounds(*highRight).Max().y, Screen::Height() - 120 * unit, 0.5f);
    EXPECT_TRUE(isSeen(lowLeft));

    // Below a sign at the head of the room, it has nowhere to rise to.
    const Vec2 middle = Screen::Size() / 2.0f;
    const ObjectRef sign = at("sign", {middle.x, Screen::Height() - 180 * unit});
    // In units below the top of the screen, the sign covers 230 to 130 and this guide 250 to 190.
    // To clear the sign, its bottom would have to be at 130 or higher and its top at 70 or higher,
    // past the limit of 120.
    const ObjectRef crowded = at("guide", {middle.x, Screen::Height() - 220 * unit});
    Step();
    EXPECT_FALSE(isSeen(crowded));
    EXPECT_TRUE(isSeen(sign));
    sign->Parent()->Destroy();
    Step();
    // Being hidden is not lasting: with the sign gone, the guide is seen again at the place it was
    // first given.
    EXPECT_TRUE(isSeen(crowded));
    EXPECT_NEAR(DrawnBounds(*crowded).Center().y, Screen::Height() - 220 * unit, 0.5f);
}

TEST_F(FactoryTest, AnIconFliesToItsViewAndKeepsItsSize)
{
    Store("coin", "Templates/Parts/Floating#coin");
    const ObjectRef coin = Get<FactoryGUI>().AnimateFloatingUIWorldPos("coin", Vec3(0), "p1", "go", 0.5f)->Object();
    const Vec2 size = coin->Rect().Size();
    StepSeconds(0.3f);
    // On the way the icon is larger than at the start, so the equality after landing shows that
    // the size is put back and not merely left alone.
    EXPECT_GT(coin->Rect().Size().x, size.x);
    // The flight was given half a second and 0.3 are spent, so one more second is ample. The
    // icon's position is read after it has been switched off, when it still stands where it
    // landed.
    ASSERT_TRUE(StepUntil([&] { return !coin->ActiveSelf(); }, 1));
    EXPECT_EQ(coin->Rect().Size(), size);
    EXPECT_NEAR(coin->Position().x, Gui().GetPanelView("p1")->ViewObject("go")->Position().x, 0.1);
}

TEST_F(FactoryTest, MapsBecomeCellsAndObjectsAndNameTheirFaults)
{
    Store(Constants::DB_KEY_TILED_MAP_DIR, "Fixture");
    Store("sand", Row<ObjectData>("sand"));
    AddAsset("ground", R"({"tileproperties": {"0": {"objectId": "sand"}}})");
    AddAsset("things", R"({"tileproperties": {"0": {"objectId": "palm"}, "1": {"objectId": "rock"}}})");
    // A number in a layer is the tile's index plus its tileset's firstgid, and 0 is an empty cell.
    // Here 1 is sand (1 - 1 = 0 in ground), 65 is palm and 66 is rock. The data runs row by row,
    // three to a row, so index 5 is the cell (2, 1).
    AddAsset("isle", R"({"width": 3, "height": 2,
        "tilesets": [{"firstgid": 1, "source": "ground.json"}, {"firstgid": 65, "source": "things.json"}],
        "layers": [{"name": "Tiles", "data": [0, 0, 1, 1, 0, 0]}, {"name": "Area", "data": [66, 65, 0, 0, 0, 66]},
                   {"name": "Short", "data": [1]}, {"name": "Stray", "data": [2, 0, 0, 0, 0, 0]}]})");
    TILED_MapReader& reader = Get<TILED_MapReader>();
    TILED_DataProvider& maps = Get<TILED_DataProvider>();

    const Ptr<GridData> grid = reader.TILED_ReadGrid("Fixture/isle", {});
    EXPECT_EQ(grid->cells.size(), 2u);
    // Sand is at indexes 2 and 3 of the data, which are the cells (2, 0) and (0, 1). Note that
    // row() gives the first coordinate of a cell and column() the second.
    EXPECT_EQ(grid->cells.at({2, 0}).row(), 2);
    EXPECT_EQ(grid->cells.at({0, 1}).column(), 1);
    EXPECT_THAT(maps.GetLayerObjects("isle", "Area"),
                ElementsAre(testing::Pair("rock", ElementsAre(Vec2(0, 0), Vec2(2, 1))),
                            testing::Pair("palm", ElementsAre(Vec2(1, 0)))));
    // The layers are tried in turn: one that does not exist is passed over without an error, Tiles
    // has no palm, and Area has it at index 1, the cell (1, 0).
    EXPECT_EQ(reader.TILED_GetObjectPositionInLayers("Fixture/isle", "palm", {"Missing", "Tiles", "Area"}),
              (IntVector2{1, 0}));

    EXPECT_THAT([&] { maps.GetGridObjects("isle"); },
                ThrowsMessage<Error>(HasSubstr("Fixture/isle with name Objects")));
    // Short has one number for six cells. Stray has the number 2, tile 1 of the ground tileset,
    // which names no object. Either way the error must name both the map and the layer, so that
    // whoever edits the map can find the place.
    for (const std::string layer : {"Short", "Stray"})
        EXPECT_THAT([&] { maps.GetLayerObjects("isle", layer); },
                    ThrowsMessage<Error>(HasSubstr("Fixture/isle, layer \"" + layer)));
}

} // namespace

} // namespace saltmarrow
