/*
 * Checks what is drawn over the things of the game and round the edges of the screen: which widget
 * an entity carries, what its buttons do, and whether cards, signs, bars and buttons keep clear of
 * each other. The usual path is to bring an entity into view, send the touch or event that opens a
 * widget, let frames pass so that layout and fades settle, and then compare rectangles in screen
 * pixels. Many tests repeat this over several window shapes. The size of the screen is shared
 * state, so they keep the old one and put it back at their end.
 */
#include "engine/animation/IdleMotion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvents.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/triggers/TapCommandSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/factory/FadesUnderPanels.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/orders/OrderComponentHUDs.h"
#include "game/islands/orders/OrderListExpandHUD.h"
#include "game/screens/chests/ChestHUDs.h"
#include "game/screens/chests/LootPreviews.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/screens/selection/TapHoldHUD.h"
#include "game/screens/widgets/GivesWayToTheStep.h"
#include "game/screens/widgets/TimerHUD.h"
#include "game/screens/widgets/TradeHUD.h"
#include "game/screens/widgets/WidgetParts.h"
#include "tests/game/screens/ScreensTest.h"

#include <gmock/gmock.h>
#include <optional>

namespace saltmarrow {
namespace {

using testing::ElementsAre;

// Climbs from the object to the root and compares names on the way. The object itself counts, so a
// layer is in its own layer; an object under no such branch gives false when the parents run out.
bool IsInLayer(const SceneObject& object, std::string_view layer)
{
    for (const SceneObject* branch = &object; branch; branch = branch->Parent().Get())
        if (branch->Name() == layer)
            return true;
    return false;
}

class WidgetsTest : public ScreensTest {
protected:
    static ObjectSelectorHUDSystem& Selector() { return Resolve<ObjectSelectorHUDSystem>(); }

    template <class T = HUD_Object>
    static Handle<T> HudOf(GameEntity entity)
    {
        return Resolve<HUD_Service>().GetHUD<T>(entity);
    }

    // An entity without a widget gives an empty string, so a test can compare ids without first
    // asking whether there is a widget.
    static std::string HudId(GameEntity entity) { return HudOf(entity) ? HudOf(entity)->id : ""; }

    // Returns a screen point a little off the entity's origin, for use as a touch. The step comes
    // before the projection so that the camera has taken up its new place. The point holds only
    // until the camera moves or the window changes size, so callers fetch it again after either.
    Vec2 LookAt(GameEntity entity)
    {
        Resolve<CameraService>().SetPosition(entity.position());
        Step();
        return Camera::Active()->WorldToScreenPoint(entity.position() + Vec3(0, 0, 0.3f));
    }

    // Moves a new object from the cell where it was spawned to the first cell that the grid finds
    // about the trader's footprint. DeAttach must come before Attach, or the object would be held
    // by two cells. The look and the two steps then let the trader's widget notice the goods, so a
    // caller may ask for its TradeHUD at once.
    GameEntity LayOnCounter(GameEntity trader, const std::string& objectId)
    {
        const GameEntity item = Spawn(objectId);
        Grid().DeAttach(item);
        Grid().Attach(item, Grid().GetAllCells(trader.grid().pivot, trader.grid().footprint, 3).at(0));
        LookAt(trader);
        Step(2);
        return item;
    }
};

// Walks one press through its stages on the same heap: refused below the unlock level, half full,
// complete and released. The widget's id tells the stages apart, and the reset at the end must
// bring back the one that the heap carried before.
TEST_F(WidgetsTest, AHoldFillsTheGaugeAndItsWidgetOutlastsTheFinger)
{
    const GameConfig& config = *Data().GetGameConfig();
    const GameEntity heap = All("wood_source").at(0);
    const Vec2 point = LookAt(heap);
    Selector().HandleTouchHoldStart(point, 0);
    EXPECT_EQ(HudId(heap), "container_hud");

    // The unlock level itself is already enough, so the second hold starts where the first, at the
    // level of a new game, left the container widget alone.
    PirateLevel() = static_cast<int>(config.holdSelectUnlockLevel);
    Selector().HandleTouchHoldStart(point, 0);
    // The gauge shows the time held as a share of the time needed, so half of holdSelectElapseTime
    // must give 0.5. The next call goes 0.1 past the full time, which opens the timer widget
    // before the finger lifts.
    Selector().HandleTouchHold(point, config.holdSelectElapseTime / 2);
    EXPECT_FLOAT_EQ(HudOf<TapHoldHUD>(heap)->fillImage->fillAmount, 0.5f);
    Selector().HandleTouchHold(point, config.holdSelectElapseTime + 0.1f);
    Selector().HandleTouchHoldEnd(point, config.holdSelectElapseTime + 0.2f);
    EXPECT_EQ(HudId(heap), "timer_hud");
    Selector().ResetHUDForAllEntities();
    EXPECT_EQ(HudId(heap), "container_hud");
}

// Destroys an entity while two users still hold on to it: the selector, in the middle of a hold,
// and the camera, on its way to it. Neither may rely on the entity being there at the next call.
TEST_F(WidgetsTest, AnEntityMayGoWhileItIsHeldOrInFocus)
{
    PirateLevel() = 5;
    const GameEntity heap = All("wood_source").at(0);
    const Vec2 point = LookAt(heap);
    Selector().HandleTouchHoldStart(point, 0);
    Selector().FocusOnObject(heap, true, true, 0.5f);
    // The grid lets go of the heap while the entity still exists, so that no cell is left with a
    // destroyed occupant.
    Grid().DeAttach(heap);
    heap.Destroy();
    Selector().HandleTouchHold(point, 10);
    EXPECT_TRUE(Resolve<CameraService>().isTweening);
    // The tween was given 0.5 seconds; 0.6 lets it run out. That it was still going just before
    // shows that the loss of its target did not cut it short.
    StepSeconds(0.6f);
    EXPECT_FALSE(Resolve<CameraService>().isTweening);
}

TEST_F(WidgetsTest, OnlyAGiverThatTakesTheDraggedObjectAsksForIt)
{
    const GameEntity giver = Spawn("locked_thief_chest");
    const GameEntity wanted = Spawn("iron_2");
    // Gives the giver a fresh order list and then reports the start of a drag, since the widget is
    // chosen on that event. The cases share one giver, so where a false follows a true the drop
    // widget of the earlier case must also have gone.
    const auto hudWhileDragging = [&](GameEntity dragged, const OrderListData& orders) {
        giver.ReplaceOrderList(OrderListComponent::FromData(MakePtr(orders)));
        Selector().Receive(Constants::EVENT_ENTITY_START_DRAG, dragged);
        return HudId(giver) == "order_drop_hud";
    };
    const CountList iron = {{"iron", 50}};
    // The object iron_2 is wanted by its own id here, and in the next case by its type, iron. The
    // rope fits neither. An undiscovered prerequisite or a minimum level of 3 shuts the order to a
    // new player, until ignoreOrderShipLevel names the type and lifts the level again.
    EXPECT_TRUE(hudWhileDragging(wanted, {.objectOrderList = {{"iron_2", 1}}}));
    EXPECT_TRUE(hudWhileDragging(wanted, {.typeOrderList = iron}));
    EXPECT_FALSE(hudWhileDragging(Spawn("rope_1"), {.typeOrderList = iron}));
    EXPECT_FALSE(hudWhileDragging(wanted, {.typeOrderList = iron, .prerequisiteDiscovery = "unheard_of"}));
    EXPECT_FALSE(hudWhileDragging(wanted, {.typeOrderList = iron, .minShipLevel = 3}));
    EXPECT_TRUE(hudWhileDragging(wanted, {.typeOrderList = iron, .minShipLevel = 3, .ignoreOrderShipLevel = {"iron"}}));
}

// Covers the three outcomes of a press: nothing happens to a timer that stands still, a long one
// is halved, and a short one is ended. Gems are taken in the last two cases, which is why the
// purse starts with twice the cost.
TEST_F(WidgetsTest, GemsHalveOnlyARunningTimer)
{
    const int cost = Data().GetGameConfig()->timerSpeedUpGobalHC;
    const GameEntity stump = Spawn("wood_stump");
    // The stump must show its timer widget first, since the helper below fetches the TimerHUD from
    // it and presses it directly.
    Selector().ShowSelectedHUDForEntity(stump, false, false);
    const auto speedUp = [&](bool running, float seconds) {
        stump.timedCommand().enabled = running;
        stump.timedCommand().remainingTime = seconds;
        HudOf<TimerHUD>(stump)->OnSpeedUp();
        return stump.timedCommand().remainingTime;
    };
    Purse().hardCurrency = 2 * cost;
    // Traced: the timer at rest keeps its 70 seconds and costs nothing; running, 70 becomes 35 for
    // the first payment; 60 is not halved to 30 but ended, marked by -1, for the second. With the
    // purse empty, 70 stays 70 and the offer to buy gems comes up.
    EXPECT_EQ(speedUp(false, 70), 70);
    EXPECT_EQ(speedUp(true, 70), 35);
    EXPECT_EQ(speedUp(true, 60), -1);
    EXPECT_EQ(Purse().hardCurrency, 0);
    EXPECT_EQ(speedUp(true, 70), 70);
    EXPECT_EQ(Question(), "Not enough gems");
}

// "Halve" comes up where "Unlock" was: the tap after the unlock must not spend, one a moment later does.
TEST_F(WidgetsTest, AChestsHalveButtonTakesNoPressTheMomentItReplacesUnlock)
{
    const int cost = Data().GetGameConfig()->timerSpeedUpGobalHC;
    Purse().hardCurrency = cost;
    const GameEntity chest = Spawn("locked_chest_timed");
    Selector().ShowSelectedHUDForEntity(chest, false, false);
    const Handle<TimedLockedChestExpandedHUD> hud = HudOf<TimedLockedChestExpandedHUD>(chest);
    ASSERT_TRUE(hud && chest.hasTimedCommand());
    Step();
    // Taken before the unlock, while the clock still stands, so that it is the chest's whole time.
    const float full = chest.timedCommand().remainingTime;

    // Both clicks fall in the same frame, with no step between them, as a quick double tap would.
    // The first starts the clock; the second must be lost, so the gems are still there afterwards
    // although the purse could pay.
    hud->unlockButton->Click();
    hud->speedUpButton->Click();
    Step();
    EXPECT_TRUE(chest.timedCommand().enabled);
    EXPECT_TRUE(hud->speedUpContainer->ActiveSelf());
    EXPECT_FALSE(hud->speedUpButton->interactable);
    EXPECT_EQ(Purse().hardCurrency, cost);

    StepSeconds(1.1f);
    EXPECT_TRUE(hud->speedUpButton->interactable);
    hud->speedUpButton->Click();
    EXPECT_EQ(Purse().hardCurrency, 0);
    // The extra second is slack. For a chest of 120 seconds, about 1.1 have run, and half of the
    // remaining 118.9 is about 59.4, under the bound of 61; without the halving 118.9 would be far
    // above it.
    EXPECT_LT(chest.timedCommand().remainingTime, full * 0.5f + 1);
}

// The clock shows the time left of the timed command, also while it stands still, as on a full heap.
TEST_F(WidgetsTest, ATimerShowsTheTimeLeftWhetherOrNotItRuns)
{
    const GameEntity heap = All("wood_source").at(0);
    LookAt(heap);
    const Handle<TimerHUD> timer = Resolve<HUD_Service>().AssignHUD("timer_hud", heap).As<TimerHUD>();
    ASSERT_TRUE(timer && heap.hasTimedCommand() && heap.hasObjectContainer());
    // The running case comes first and the full one second, on the same widget, so the button to
    // speed up has to go away again and not merely stay hidden.
    for (const bool isFull : {false, true}) {
        heap.objectContainer().currentAmount = isFull ? heap.objectContainer().containerStorage : 0;
        heap.timedCommand().enabled = !isFull;
        // UpdateHUD is called with no step in between, so no time is taken off and 70 seconds must
        // read as 1m 10s in both cases.
        heap.timedCommand().remainingTime = 70;
        timer->UpdateHUD();
        EXPECT_EQ(timer->timerText->Text(), "1m 10s") << (isFull ? "full" : "running");
        EXPECT_EQ(timer->speedUpContainer->ActiveSelf(), !isFull);
    }
}

// Tries the same trade three times, lifting one obstacle at a time: first the level, then the
// room. The handle to the laid object tells the outcome, as it turns false once the entity is
// gone.
TEST_F(WidgetsTest, ATradeNeedsTheLevelAndRoomForWhatItGives)
{
    Travel(Constants::TAVERN_SAVE_LEVEL_ID);
    const GameEntity trader = All("trader_post").at(0);
    TradeData& trade = Database().Get<TradeDataRoot>(Constants::DB_KEY_TRADE_DATA_ROOT)->root.at(0);
    trade.tradeObjectMapping = {{"wood_1", "iron_2"}};
    const GameEntity item = LayOnCounter(trader, "wood_1");
    HudOf<TradeHUD>(trader)->OnTrade();
    EXPECT_TRUE(item) << "locked by pirate level";

    PirateLevel() = Data().GetGameConfig()->unlockTradeAtTavernAtShipLevel;
    // Cells with an occupant are passed over, so those under the trader and the laid object stay
    // unlocked; the free ones can take nothing more.
    for (GameEntity cell : Grid().GetAllCells([](GameEntity each) { return !each.cell().occupant; }))
        cell.cell().lockCell = true;
    // A reference into the live record of rope_1, the object that this trade hands over. Assigning
    // to it changes where the goods may lie for the very next OnTrade.
    std::vector<std::string>& cellTypes = Database().Get<GridObjectDataExtension>("rope_1")->positionOnTypeCells;
    cellTypes = {Constants::TILE_TAVERN_ID};
    HudOf<TradeHUD>(trader)->OnTrade();
    EXPECT_TRUE(item) << "no room";
    // A trade refused for want of room must leave no trace: the object still lies there and the
    // cooldown has not begun, so the player can try again as soon as there is a place.
    EXPECT_FALSE(trader.trade().isCooldown);

    // Now the goods may lie on trade tiles. The trade goes through as a whole: the laid object is
    // gone, one rope has come and the cooldown runs.
    cellTypes = {Constants::TILE_TRADE_ID};
    HudOf<TradeHUD>(trader)->OnTrade();
    EXPECT_FALSE(item);
    EXPECT_EQ(All("rope_1").size(), 1u);
    EXPECT_TRUE(trader.trade().isCooldown);
}

// Only the offer's button takes a touch, and while an object is dragged the offer fades and lets every touch through,
// so that the cells round the stall can be seen and reached.
TEST_F(WidgetsTest, TheTradersOfferGivesWayToTheCellsItCovers)
{
    Travel(Constants::TAVERN_SAVE_LEVEL_ID);
    PirateLevel() = Data().GetGameConfig()->unlockTradeAtTavernAtShipLevel;
    const GameEntity trader = All("trader_post").at(0);
    Database().Get<TradeDataRoot>(Constants::DB_KEY_TRADE_DATA_ROOT)->root.at(0).tradeObjectMapping = {
        {"wood_1", "iron_2"}};
    LayOnCounter(trader, "wood_1");
    const Handle<TradeHUD> offer = HudOf<TradeHUD>(trader);
    ASSERT_TRUE(offer && offer->tradeContainer->ActiveInHierarchy());
    const Vec2 button = offer->onTradeButton->Object()->Rect().WorldRect().Center();
    const Rect card = offer->tradeContainer->Rect().WorldRect();
    // A point a tenth of the way into the card, level with the button but left of it: on the
    // parchment, where a touch has to pass through.
    const Vec2 parchment(card.x + card.width * 0.1f, button.y);
    // A card that has no CanvasGroup was never faded, so it counts as fully seen.
    const auto seen = [&] {
        const auto* group = offer->tradeContainer->FindComponent<CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    EXPECT_FALSE(UIEvents::IsOverUI(parchment));
    EXPECT_TRUE(UIEvents::IsOverUI(button));

    DragSystem& drags = Resolve<DragSystem>();
    const GameEntity log = Spawn("wood_1");
    const Vec2 at = Camera::Active()->WorldToScreenPoint(log.position());
    // The touch goes down before the drag starts, both at the log's own place, in the order that a
    // finger would give. The assertion after them makes sure that the log was picked up and not
    // something near it.
    drags.HandleTouchDown(at);
    drags.HandleDragStart(at);
    ASSERT_EQ(drags.Dragged(), log);
    StepSeconds(0.3f);
    EXPECT_EQ(seen(), 0);
    EXPECT_FALSE(UIEvents::IsOverUI(button));

    // The cancel must undo both effects, the fade and the lost touch, without the offer being
    // opened anew. The 0.3 seconds give the fade time to finish, in either direction.
    drags.HandleDragCancel(at);
    StepSeconds(0.3f);
    EXPECT_EQ(seen(), 1);
    EXPECT_TRUE(UIEvents::IsOverUI(button));
}

// Each row keeps its own hint, beside the card, where it covers no other row; the row's hint button puts it away.
TEST_F(WidgetsTest, AnOrdersHintsStandBesideTheirRowsAndToggle)
{
    Travel("island_level_1");
    Data().GetMissionProgressionData()->completedMissionSteps.push_back("harvest_hemp");
    const GameEntity heap = All("watchtower_0").at(0);
    // Gives the hint that is showing in a row. The parent may hold children that are switched off,
    // so the first active one is taken; a row with none gives an empty reference, which the loop
    // below avoids by asking HasHint first.
    const auto hintOf = [](const Handle<OrderListComponentHUD>& row) {
        for (const ObjectRef& each : row->hintParent->Children())
            if (each->ActiveSelf())
                return each;
        return ObjectRef();
    };
    const Vec2 window = Screen::Size();
    // A squarer window has no room beside the card, and the hint stands over its own row, clear of its "+".
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1280, 1024}, {640, 360}}) {
        Screen::SetSize(width, height);
        LookAt(heap);
        Selector().ShowSelectedHUDForEntity(heap, false, false);
        StepSeconds(0.5f);
        const Handle<OrderListExpandHUD> list = HudOf<OrderListExpandHUD>(heap);
        ASSERT_TRUE(list);
        const auto rows = list->Container->GetComponentsInChildren<OrderListComponentHUD>();
        const auto hintsUp = [&] {
            return std::ranges::count_if(rows, [](const auto& row) { return row->HasHint(); });
        };

        // Two hints in one list, so that each has the other's row to avoid. The count asserted
        // after them keeps the loop over the rows from passing with nothing to look at.
        list->ShowHint("wood_2");
        list->ShowHint("rope_2");
        Step();
        ASSERT_EQ(hintsUp(), 2);
        for (const auto& row : rows) {
            if (!row->HasHint())
                continue;
            const Rect hint = hintOf(row)->Rect().WorldRect();
            const std::string where = fmt::format("{} at {}x{}", row->orderId, width, height);
            // The hint may lie over its own row, which is why that one is left out here; the check
            // after this still keeps the row's collect button free.
            for (const auto& other : rows)
                EXPECT_TRUE(other == row || !hint.Overlaps(other->Object()->Rect().WorldRect())) << where;
            EXPECT_FALSE(hint.Overlaps(row->collect->Object()->Rect().WorldRect())) << where;
            EXPECT_TRUE(hint.x >= 0 && hint.Max().x <= float(width)) << where;
        }

        // The same call toggles: of the two hints up, wood_2 goes and 1 is left, then it returns
        // and there are 2 again. The hint for rope_2 is untouched throughout.
        list->ShowHint("wood_2");
        EXPECT_EQ(hintsUp(), 1);
        list->ShowHint("wood_2");
        EXPECT_EQ(hintsUp(), 2);
        // Takes the list away, so that the next window shape starts with a list that is laid out
        // for it.
        Selector().ResetHUDForAllEntities();
        Step();
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// Near a corner of the screen the list is kept clear of the level's bar and of the buttons down the sides, rather than
// pushed under them, where it would fade out of sight.
TEST_F(WidgetsTest, AnOrderListNearACornerStaysInSight)
{
    const GameEntity sawmill = All("sawmill_0").at(0);
    CameraService& camera = Resolve<CameraService>();
    // Each corner is a share of the width and of the height, counted from the lower left, so the
    // first pair is near the top left.
    for (const Vec2& corner : {Vec2(0.1f, 0.9f), Vec2(0.9f, 0.55f), Vec2(0.1f, 0.5f)}) {
        LookAt(sawmill);
        const auto ground = [](Vec2 fraction) {
            return GameUtils::GetPlaneTouchPos(fraction * Vec2(Screen::Size()), Camera::Active());
        };
        // Moves the camera by the ground distance from the wanted spot to the middle of the
        // screen. What stood in the middle then stands at the wanted spot: for 0.9, 0.55 the
        // camera goes left, and the sawmill appears at the right. LookAt must come first in each
        // round, since the shift starts from a centred sawmill.
        camera.SetPosition(camera.position() + ground({0.5f, 0.5f}) - ground(corner));
        Selector().ShowSelectedHUDForEntity(sawmill, false, false);
        StepSeconds(0.5f);
        const Handle<HUD_Object> list = HudOf(sawmill);
        ASSERT_TRUE(list && list->id == "order_list_hud");
        // AdjustLook writes into the look that it is given. An alpha that is still 1 means that no
        // panel lies over the list and fades it.
        BranchLook look;
        list->Container->GetComponent<FadesUnderPanels>()->AdjustLook(look);
        EXPECT_EQ(look.tint.a, 1) << "near " << corner.x << ", " << corner.y;
        Selector().ResetHUDForAllEntities();
    }
}

// A thing's count stands whole in the window when the thing stands at the window's edge, in every shape of window.
TEST_F(WidgetsTest, ACountAtTheWindowsEdgeStaysWhole)
{
    const GameEntity heap = All("wood_source").at(0);
    CameraService& camera = Resolve<CameraService>();
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : {std::pair{1600, 900}, {1920, 1200}, {1280, 1024}}) {
        Screen::SetSize(width, height);
        for (const Vec2& edge : {Vec2(0.5f, 0.95f), Vec2(0.98f, 0.5f), Vec2(0.02f, 0.5f)}) {
            LookAt(heap);
            const auto ground = [](Vec2 fraction) {
                return GameUtils::GetPlaneTouchPos(fraction * Vec2(Screen::Size()), Camera::Active());
            };
            camera.SetPosition(camera.position() + ground({0.5f, 0.5f}) - ground(edge));
            StepSeconds(0.5f);
            // The bounds of what is really drawn, not the widget's rectangle, which may be larger
            // or smaller than its count.
            const Rect count = DrawnBounds(*HudOf(heap)->Container);
            const Rect whole(0, 0, float(width), float(height));
            // Two opposite corners inside are enough for the whole rectangle to be inside. The
            // test for emptiness comes first, so that a count that is not drawn at all fails too.
            EXPECT_TRUE(!count.IsEmpty() && whole.Contains(count.Min()) && whole.Contains(count.Max()))
                << "at " << edge.x << ", " << edge.y << " of " << width << "x" << height;
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// Counts of things set down close together, as crates on a deck, each stand over their own thing and apart: a tap on
// one reaches its own thing or bare ground, never the thing behind it.
TEST_F(WidgetsTest, CountsOfThingsSideBySideStandOverTheirOwn)
{
    std::vector<GameEntity> things;
    for (int i = 0; i < 6; ++i)
        things.push_back(Spawn("crate_wood"));
    things.push_back(Spawn("chest_small"));
    const Vec2 window = Screen::Size();
    SceneSystem& scene = Resolve<SceneSystem>();
    for (const auto& [width, height] : {std::pair{1280, 1024}, {640, 360}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        // The third of the crates is looked at, so that its neighbours on both sides are likely to
        // be in view in a narrow window as well.
        LookAt(things.at(2));
        StepSeconds(1);
        std::vector<std::pair<GameEntity, Rect>> counts;
        for (const GameEntity thing : things) {
            const Rect count = DrawnBounds(*HudOf(thing)->Container);
            // A thing whose count is not drawn has nothing to compare. The number of counts found
            // is checked after the loop, so that this way out cannot empty the test.
            if (count.IsEmpty())
                continue;
            const std::string where = fmt::format("{} {} at {}x{}", thing.objectId(), thing.uniqueId(), width, height);
            // Asks what a tap in the middle of the count would reach. Nothing at all is allowed;
            // another thing is not, for the player would then read one thing's count and pick up
            // its neighbour.
            const GameEntity under = GameUtils::GetInputTarget(count.Center(), scene, Camera::Active());
            EXPECT_TRUE(!under || under == thing) << where << " stands over " << under.objectId();
            for (const auto& [other, box] : counts)
                EXPECT_FALSE(box.Overlaps(count)) << where << " and " << other.uniqueId();
            // Added after the comparison with the earlier ones, so that each pair is tried once
            // and no count is compared with itself.
            counts.emplace_back(thing, count);
        }
        // Seven things were set down, and half of that in whole numbers is 3: so many counts at
        // least must have been drawn.
        EXPECT_GE(counts.size(), things.size() / 2) << width << "x" << height;
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// An island near the top of the screen keeps its sign whole below the bars, where its name can be read and tapped.
TEST_F(WidgetsTest, AnIslandsSignStaysWholeOnTheScreen)
{
    // All that the sign draws stands below the bars, the "New" above its edge too.
    Data().GetProgressionData()->visitedIslands.clear();
    Travel("zone_level_0");
    for (const char* objectId : {"island_driftwood"}) {
        const GameEntity island = All(objectId).at(0);
        CameraService& camera = Resolve<CameraService>();
        LookAt(island);
        const auto ground = [](Vec2 fraction) {
            return GameUtils::GetPlaneTouchPos(fraction * Vec2(Screen::Size()), Camera::Active());
        };
        // Puts the island 0.4 of the way across and 0.97 of the way up, where a sign simply hung
        // above it would run off the top of the screen.
        camera.SetPosition(camera.position() + ground({0.5f, 0.5f}) - ground({0.4f, 0.97f}));
        Step(3);
        const Handle<HUD_Object> sign = HudOf(island);
        ASSERT_TRUE(sign && sign->id == "island_hud");
        // Turns lengths in the layout's own units into pixels of this window, so that the height
        // of the bars can be given once for all sizes.
        const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
        int seen = 0;
        // The sign holds both faces and shows one of them, according to the island's state. The
        // test does not say which; it counts the faces seen, and the count must come to exactly 1.
        for (const char* part : {"Open", "Locked"}) {
            const ObjectRef shown = sign->Container->Find(part);
            if (!shown->ActiveInHierarchy())
                continue;
            ++seen;
            const Rect bounds = DrawnBounds(*shown);
            // The top 120 units belong to the bars. Screen heights count upwards, so the sign's
            // upper edge must be at or below that line, with half a pixel of slack for rounding.
            EXPECT_LE(bounds.Max().y, Screen::Height() - 120 * unit + 0.5f) << objectId << " " << part;
            EXPECT_GE(bounds.y, 0) << objectId << " " << part;
        }
        EXPECT_EQ(seen, 1) << objectId;
        EXPECT_TRUE(sign->Container->Find("New")->ActiveInHierarchy());
    }
}

// The chart at sea fades while a ship sails under it, and comes back once she is out from under it.
TEST_F(WidgetsTest, TheChartGivesWayToAShipUnderIt)
{
    Travel("zone_level_0");
    Step(3);
    const ObjectRef dial = Panel("mini_map")->Find("Dial");
    ASSERT_TRUE(dial && dial->ActiveInHierarchy());
    const Handle<GivesWayToTheStep> chart = dial->GetComponent<GivesWayToTheStep>();
    // Starts from a plain white look and lets the chart change it; what is left of the alpha is
    // how much of the chart is seen.
    const auto seen = [&] {
        BranchLook look{.tint = Color(1, 1, 1, 1)};
        chart->AdjustLook(look);
        return look.tint.a;
    };
    const Camera& camera = *Camera::Active();
    const GameEntity skiff = Resolve<FactoryEntity>().CreateZoneObject("company_skiff", "zone_level_0");
    // The ground point that lies behind the middle of the dial on the screen. The place is worked
    // out from the picture, so it holds wherever the camera looks.
    skiff.SetPosition(camera.ScreenToGround(dial->Rect().WorldRect().Center()));
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 0);
    // Three tenths across and three tenths up is clear of the dial, and still on the screen: the
    // chart comes back because the ship has moved aside, not because she has gone.
    skiff.SetPosition(camera.ScreenToGround(Vec2(Screen::Size()) * 0.3f));
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 1);
}

// Two stalls that stand on the same spot of the screen, as when the view is zoomed out, show both their signs. The
// signs are held still, since a bob may bring them a little nearer.
TEST_F(WidgetsTest, TheSignsOfStallsSideBySideKeepApart)
{
    const GameEntity first = Spawn("wood_1"), second = Spawn("wood_1");
    HUD_Service& huds = Resolve<HUD_Service>();
    // The widget is given straight to two plain objects, so that the test needs no real stalls and
    // can set them as close together as it likes.
    const Handle<HUD_Object> one = huds.AssignHUD("shop_hud", first);
    const Handle<HUD_Object> other = huds.AssignHUD("shop_hud", second);
    for (const Handle<HUD_Object>& widget : {one, other}) {
        for (Handle<IdleMotion> motion : widget->Container->GetComponentsInChildren<IdleMotion>())
            motion->SetEnabled(false);
    }
    // A twentieth of a unit apart, the two stand on almost the same pixels. Left where they
    // belong, the signs would cover each other.
    second.SetPosition(first.position() + Vec3(0.05f, 0, 0));
    LookAt(first);
    StepSeconds(1);
    const Rect oneBounds = DrawnBounds(*one->Container), otherBounds = DrawnBounds(*other->Container);
    // An empty rectangle covers nothing, so without this a sign that was not drawn would pass for
    // one that keeps clear.
    ASSERT_FALSE(oneBounds.IsEmpty() || otherBounds.IsEmpty());
    EXPECT_FALSE(oneBounds.Overlaps(otherBounds));
}

// The trader's offer is up because of what lies on the counter, not because it was chosen. So
// opening another thing's popup has to take it away, and closing that popup has to bring it back,
// with nobody touching the trader.
TEST_F(WidgetsTest, APopupOpensAloneAndTheTradersOfferComesBackAfter)
{
    Travel(Constants::TAVERN_SAVE_LEVEL_ID);
    const GameEntity trader = All("trader_post").at(0);
    LayOnCounter(trader, "cloth_1");
    ASSERT_TRUE(HudOf<TradeHUD>(trader));

    const GameEntity chest = Spawn("locked_chest_timed");
    Selector().ShowSelectedHUDForEntity(chest, false, false);
    EXPECT_TRUE(HudOf(chest));
    EXPECT_FALSE(HudOf(trader));

    Selector().ResetHUDForAllEntities();
    EXPECT_TRUE(HudOf<TradeHUD>(trader));
}

TEST_F(WidgetsTest, TheTradersListGivesWayToWhatTheStepAsksFor)
{
    // Set before the journey, so that trading is already unlocked when the tavern and its trader
    // come up.
    PirateLevel() = Data().GetGameConfig()->unlockTradeAtTavernAtShipLevel;
    Travel(Constants::TAVERN_SAVE_LEVEL_ID);
    const GameEntity trader = All("trader_post").at(0);
    LookAt(trader);
    Step(2);
    const Handle<TradeHUD> trade = HudOf<TradeHUD>(trader);
    // Nothing has been laid on the counter, so the trader shows the list of what he takes instead
    // of an offer.
    ASSERT_TRUE(trade && trade->itemNotPositionedContainer->ActiveInHierarchy());
    const Handle<GivesWayToTheStep> list = trade->itemNotPositionedContainer->GetComponent<GivesWayToTheStep>();
    ASSERT_TRUE(list);
    const auto seen = [&] {
        BranchLook look{.tint = Color(1, 1, 1, 1)};
        list->AdjustLook(look);
        return look.tint.a;
    };

    // A barrel set down right under the list, and then asked for.
    const GameEntity barrel = Spawn("wood_1");
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    const Rect bubble = list->Object()->Rect().WorldRect();
    barrel.SetPosition(camera->ScreenToGround(bubble.Center()));
    Step();
    // The rest of the test means something only if the barrel really lies under the list. The
    // grip, the part of the picture that GripOf gives, is what has to be covered, so it is checked
    // before any fade is expected.
    ASSERT_TRUE(bubble.Overlaps(GivesWayToTheStep::GripOf(*GameUtils::GetScreenPicture(barrel.viewObject(), *camera))));
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 1) << "nobody asks for it yet";

    // A reference to the running step itself. Changing its triggerObject changes what is asked
    // for, and the list takes notice within the half second that follows.
    MissionData& step = *Data().GetMissionProgressionData()->currentMission;
    step.triggerObject = "wood_1";
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 0);

    // The barrel has not moved, but the step now asks for the trader. His own list does not give
    // way to him, or it would vanish just when the player is sent to it.
    step.triggerObject = "trader_post";
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 1) << "its own trader";

    step.triggerObject = "wood_1";
    // Asked for again, but far from the list: both conditions, being asked for and being covered,
    // are needed for the fade.
    barrel.SetPosition(trader.position() + Vec3(40, 0, 40));
    StepSeconds(0.5f);
    EXPECT_EQ(seen(), 1) << "elsewhere";
}

TEST_F(WidgetsTest, TheHintBoxGivesWayToWhatTheStepAsksForAndLetsTheTouchThrough)
{
    const ObjectRef box = Panel("level_hud")->Find("HintBox");
    const Handle<GivesWayToTheStep> hint = box->GetComponent<GivesWayToTheStep>();
    ASSERT_TRUE(hint);
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // The place and the height are taken now, while the box still has the size that a hint gave
    // it. Both are needed below, after the box has shrunk.
    const Rect there = box->Rect().WorldRect();
    const float height = ExtensionMethods::GetHeight(box);
    const GameEntity barrel = Spawn("wood_1");
    barrel.SetPosition(camera->ScreenToGround(there.Center()));
    // No hint fits this step, so the box shuts and shrinks: held open, it keeps the size that a hint gave it.
    Data().GetMissionProgressionData()->currentMission->triggerObject = "wood_1";
    // This step lets the box shut itself for the new trigger. Only then is it opened by hand and
    // given its old height; done before, the step would undo both.
    Step();
    box->SetActive(true);
    ExtensionMethods::SetHeight(box, height);
    StepSeconds(0.5f);
    BranchLook look{.tint = Color(1, 1, 1, 1)};
    hint->AdjustLook(look);
    EXPECT_EQ(look.tint.a, 0);
    // Seen and touched go together: where the box has faded out, a tap must reach the barrel
    // behind it.
    EXPECT_FALSE(hint->LetsPointerIn(there.Center()));

    barrel.SetPosition(barrel.position() + Vec3(40, 0, 40));
    StepSeconds(0.5f);
    EXPECT_TRUE(hint->LetsPointerIn(there.Center()));
}

TEST_F(WidgetsTest, ThePursesKeepClearOfTheLevelBarInANarrowWindow)
{
    const Vec2 window = Screen::Size();
    const ObjectRef level = Panel("pirate_level_hud")->Find("Level");
    const ObjectRef purses = Panel("currency_hud")->Find("Purses");
    // The third value says whether the purses are expected to be drawn smaller. Of these shapes
    // only the one that is taller than it is wide needs it, and the others must keep the full
    // size.
    for (const auto& [width, height, shrinks] : {std::tuple{640, 760, true}, {1024, 768, false}, {1280, 720, false}}) {
        Screen::SetSize(width, height);
        Step(2);
        const Rect bar = level->Rect().WorldRect();
        const Rect coins = purses->Find("Gold")->Rect().WorldRect();
        EXPECT_FALSE(bar.Overlaps(coins)) << width << "x" << height;
        EXPECT_EQ(purses->LocalScale().x < 1, shrinks) << width << "x" << height;
        // Sets a floor to the shrinking: half of 92 units on a screen 1080 high. In the window of
        // 640 by 760 that makes 0.5 * 92 * 760 / 1080, or about 32 pixels.
        EXPECT_GT(coins.Size().y, 0.5f * 92 * height / 1080) << "still readable";
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// Every button of the island's screen, the hint's close among them, stands whole in the window and clear of the
// others, in every window shape.
TEST_F(WidgetsTest, TheIslandsButtonsStandApartInEveryWindowShape)
{
    // A new game has not opened these yet. The commands switch the buttons on, so that the screen
    // is as crowded as it can become in play.
    for (const char* command : {"ui_enable_set_sail", "ui_enable_world_map_ashore", "ui_enable_shop_HUD",
                                "ui_enable_crew_HUD", "ui_enable_pirate_blacklist_HUD"})
        Run(command);
    // The whole foot row, as it stands once parties and plans have opened.
    for (const char* button : {"ExpeditionsButton", "BlueprintsButton"})
        Panel("level_hud")->Find(button)->SetActive(true);
    const ObjectRef hintBox = Panel("level_hud")->Find("HintBox");
    const Vec2 window = Screen::Size();
    const ObjectRef canvas = Gui().Canvas();
    for (const auto& [width, height] :
         {std::pair{640, 360}, {1024, 768}, {1280, 1024}, {1600, 900}, {1920, 1200}, {2560, 1080}, {3440, 1440}}) {
        Screen::SetSize(width, height);
        StepSeconds(1);
        const Rect hint = DrawnBounds(*hintBox);
        ASSERT_FALSE(hint.IsEmpty());
        std::vector<std::pair<const SceneObject*, Rect>> buttons;
        for (const Handle<Button>& button : canvas->GetComponentsInChildren<Button>()) {
            const SceneObject& object = *button->Object();
            const Rect drawn = DrawnBounds(object, Fading::Counted);
            // Leaves out buttons that are not drawn, and those of widgets that hang over things in
            // the world, which move with the camera and have no fixed place on the screen.
            if (drawn.IsEmpty() || IsInLayer(object, kWidgetLayer) || IsInLayer(object, kFloatingLayer))
                continue;
            // The window with half a pixel added all round: it starts at -0.5, and the extra 1 in
            // width and height takes the far edges to half a pixel beyond.
            const Rect whole(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
            EXPECT_TRUE(whole.Contains(drawn.Min()) && whole.Contains(drawn.Max()))
                << object.Name() << " at " << width << "x" << height;
            for (const auto& [other, box] : buttons)
                EXPECT_FALSE(box.Overlaps(drawn))
                    << object.Name() << " and " << other->Name() << " at " << width << "x" << height;
            // The button that closes the hint lies on the hint, so it is not asked to keep clear
            // of it; the comparison with the other buttons has already covered it.
            if (!object.IsChildOf(hintBox)) {
                EXPECT_FALSE(hint.Overlaps(drawn))
                    << "the hint and " << object.Name() << " at " << width << "x" << height;
            }
            buttons.emplace_back(&object, drawn);
        }
        // Makes sure that the hint's close button was among those examined. Had it been hidden,
        // the loop would have passed over it without a word.
        EXPECT_TRUE(std::ranges::any_of(buttons, [](const auto& one) { return one.first->Name() == "CloseHint"; }));
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// The rate at which the hull mends stands clear of the hint box, at its tallest, and of every button, in every window
// shape.
TEST_F(WidgetsTest, TheMendingRateKeepsClearOfTheHint)
{
    for (const char* command : {"ui_enable_set_sail", "ui_enable_world_map_ashore", "ui_enable_shop_HUD"})
        Run(command);
    // The rate is put into the binding directly, so that the label has something to draw whatever
    // state the hull is in.
    Resolve<DataBindingService>().AddData(BindingKeys::kShipHpRegen, std::string("+2.0/sec"), true);
    const ObjectRef box = Panel("level_hud")->Find("HintBox");
    const ObjectRef rate = Panel("level_hud")->Find("Regen");
    const Handle<Label> hint = box->Find("HintText")->GetComponent<Label>();
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] :
         {std::pair{640, 360}, {1024, 768}, {1280, 1024}, {1600, 900}, {2560, 1080}, {3440, 1440}}) {
        Screen::SetSize(width, height);
        box->SetActive(true);
        // The text goes in first, since the height that it needs depends on how it breaks at this
        // window's size. The box is then made as tall as that, and two steps let the other parts
        // settle round it.
        hint->SetText(Localization::Translate("Hint/gun_ring"));
        ExtensionMethods::SetHeight(box, hint->PreferredHeight());
        Step(2);
        const Rect drawn = DrawnBounds(*rate);
        ASSERT_FALSE(drawn.IsEmpty());
        EXPECT_FALSE(DrawnBounds(*box).Overlaps(drawn)) << width << "x" << height;
        for (const Handle<Button>& button : Gui().Canvas()->GetComponentsInChildren<Button>()) {
            // Set sail holds it, beside its hit points.
            if (!IsInLayer(*button->Object(), kWidgetLayer) && button->Object()->Name() != "SailButton") {
                EXPECT_FALSE(DrawnBounds(*button->Object()).Overlaps(drawn))
                    << button->Object()->Name() << " at " << width << "x" << height;
            }
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// A window's frame gets smaller in a window of the game too narrow for it, so that its close button stays whole.
TEST_F(WidgetsTest, AWindowsCloseButtonStaysWholeOnTheScreen)
{
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : {std::pair{1280, 1024}, {1024, 768}, {1920, 1080}}) {
        Screen::SetSize(width, height);
        for (const char* panel : {"pirate_black_list_panel", "mission_timeline_panel", "crew_selection_panel"}) {
            Gui().OpenPanelView(panel, false);
            // Gives the panel time to open fully before it is measured. The panel is closed again
            // below, so that the next one is measured alone.
            StepSeconds(0.5f);
            const Rect close = DrawnBounds(*Panel(panel)->Find("Close"));
            const Rect whole(0, 0, float(width), float(height));
            // Whole means that both opposite corners lie in the window; a button that is not drawn
            // at all counts as a failure as well.
            EXPECT_TRUE(!close.IsEmpty() && whole.Contains(close.Min()) && whole.Contains(close.Max()))
                << panel << " at " << width << "x" << height;
            Gui().ClosePanelView(panel);
            Step();
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// Puts a long name where the island's own would be and opens each kind of banner beside it. The
// name stays bound for all the shapes, while the banners are opened and closed one at a time.
TEST_F(WidgetsTest, AMissionsBannerKeepsClearOfALongPlaceName)
{
    const Vec2 window = Screen::Size();
    Resolve<DataBindingService>().AddData(BindingKeys::kIslandName, std::string("Winnifred's Allotment"));
    const ObjectRef place = Panel("level_hud")->Find("PlaceName");
    for (const auto& [width, height] : {std::pair{1024, 768}, {640, 760}, {1280, 720}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        for (const char* banner : {"mission_completed_dialog", "mission_updated_dialog", "mission_started_dialog"}) {
            Gui().OpenPanelView(banner, true);
            const ObjectRef box = Panel(banner)->Find("Banner");
            // Through the banner's opening, which overshoots.
            for (int frame = 0; frame < 12; ++frame) {
                // One frame at a time, with a check after each: a look at the end alone would miss
                // an overlap that lasts only while the banner swings past its resting place.
                Step();
                // The ribbon has a rectangle of its own, which need not lie within the banner's,
                // so both are held against the name.
                for (const ObjectRef part : {box, box->Find("Ribbon")})
                    EXPECT_FALSE(part->Rect().WorldRect().Overlaps(place->Rect().WorldRect()))
                        << banner << " " << width << "x" << height << " frame " << frame;
            }
            Gui().ClosePanelView(banner);
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// The card stays while a story speaks, until a tap on nothing or the going of its object; the next tap opens it again.
TEST_F(WidgetsTest, TheObjectsCardStaysUntilATapOnNothingOrItsObjectGoes)
{
    const GameEntity stall = All("market_stall").at(0);
    const ObjectRef card = View("level_hud", "information_ui");
    // Sends the event of a tap rather than a touch, so the outcome does not depend on what is
    // drawn over the stall. Two steps later the card has had time to open.
    const auto tapStall = [&] {
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, stall);
        Step(2);
        return card->ActiveSelf();
    };
    LookAt(stall);
    ASSERT_TRUE(tapStall());
    Resolve<DialogSystem>().StartDialog("meet_maud");
    Step(2);
    EXPECT_TRUE(card->ActiveSelf());

    // No step follows: the card must be shut by the time Dispatch returns.
    EventDispatcherService<NoValue>::Dispatch(Constants::EVENT_ENTITY_TAP_NOTHING, {});
    EXPECT_FALSE(card->ActiveSelf());
    EXPECT_TRUE(tapStall());
    // The stall is only reported as destroyed and in fact stays. That is why it can be tapped once
    // more below, to show that the card opens again after this way of closing too.
    EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_DESTRUCTION, stall);
    EXPECT_FALSE(card->ActiveSelf());
    EXPECT_TRUE(tapStall());
}

// A candidate's hiring card stands over him, in front of the bubbles about him: lifted above them, it would leave him
// and could end under the bars, where it is not seen.
TEST_F(WidgetsTest, ACandidatesCardStandsOverHimWhateverBubblesStandAbout)
{
    // The stall low on the screen, so that a card over it has room above.
    const GameEntity stall = All("market_stall").at(0);
    // The camera looks 9 units past the stall, which moves the stall down the screen.
    Resolve<CameraService>().SetPosition(stall.position() + Vec3(0, 0, 9));
    const GameEntity member = Run({.type = Constants::COMMAND_SPAWN_CREW, .output = "crew_member_rigger", .count = 1});
    // The end of a tap is what selects the candidate and opens his card. He is given a second to
    // show it before anything is measured.
    EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_UP, member);
    StepSeconds(1);

    // He stands so that his card's foot lies amid the stall's bubble.
    const Rect bubble = DrawnBounds(*HudOf(stall)->Container, Fading::Counted);
    ASSERT_FALSE(bubble.IsEmpty());
    const Camera& camera = *Camera::Active();
    const float unit = Screen::Height() / Constants::SCREEN_HEIGHT;
    // The card's foot stands 22 units above the point where his widget hangs. So that the foot
    // comes to lie in the middle of the bubble, that point has to be 22 units below the middle.
    const Vec2 wanted = bubble.Center() - Vec2(0, 22 * unit);
    // The shift is measured along the ground, while the point aimed with may stand above it, so
    // the first pass can land a little off. The second measures again from the new place and takes
    // up what is left.
    for (int aim = 0; aim < 2; ++aim) {
        const Vec2 pivot(camera.WorldToScreenPoint(member.HUDPivot()));
        member.SetPosition(member.position() + camera.ScreenToGround(wanted) - camera.ScreenToGround(pivot));
    }
    // His goal is moved to where he now stands; otherwise he would walk back during the second
    // that follows and take the card with him.
    member.crewMember().movePosition = member.position();
    StepSeconds(1);

    const ObjectRef papers = HudOf(member)->Container->Find("Papers");
    ASSERT_TRUE(papers && papers->ActiveInHierarchy());
    const float feet = camera.WorldToScreenPoint(member.HUDPivot()).y;
    // The card's foot must still be at its usual height above him, within a pixel. A card lifted
    // clear of the bubble would stand higher.
    EXPECT_NEAR(papers->Rect().WorldRect().y, feet + 22 * unit, 1.0f);
    EXPECT_FALSE(DrawnBounds(*papers, Fading::Counted).IsEmpty());
}

TEST_F(WidgetsTest, TheObjectsCardKeepsClearOfTheThingItTellsOf)
{
    const GameEntity stall = All("market_stall").at(0);
    const ObjectRef card = View("level_hud", "information_ui");
    // With no hint at the foot to keep clear of.
    Panel("level_hud")->Find("Hints")->SetActive(false);
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    // Taps the stall, checks that the card is up and clear of the stall's picture, and tells where
    // the card went: true for the upper half of the screen, false for the lower.
    const auto read = [&] {
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, stall);
        Step(2);
        EXPECT_TRUE(card->ActiveSelf());
        const Rect picture = *GameUtils::GetScreenPicture(stall.viewObject(), *camera);
        EXPECT_FALSE(card->Rect().WorldRect().Overlaps(picture));
        return card->Rect().WorldRect().Center().y > Screen::Height() * 0.5f;
    };
    LookAt(stall);
    EXPECT_FALSE(read()) << "at the foot while the stall is in the middle";

    // The view moves until the stall stands where the card would.
    for (int step = 0; step < 40 && camera->WorldToScreenPoint(stall.position()).y > Screen::Height() * 0.2f; ++step) {
        // Each pass moves the view by half a unit, which brings the stall lower, until it is
        // within the lowest fifth of the screen. The limit of 40 passes keeps the loop from
        // running for ever if it does not get there.
        Resolve<CameraService>().SetPosition(Resolve<CameraService>().position() + Vec3(0, 0, 0.5f));
        Step();
    }
    EXPECT_TRUE(read()) << "at the head while the stall is at the foot";
}

// Where a lesson's finger points, the card of a tapped thing does not stand.
TEST_F(WidgetsTest, TheObjectsCardLeavesWhatTheLessonPointsAtInSight)
{
    const Vec2 window = Screen::Size();
    const GameEntity stall = All("market_stall").at(0);
    const ObjectRef card = View("level_hud", "information_ui");
    FactoryGUI& fingers = Resolve<FactoryGUI>();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1280, 1024}, {640, 360}}) {
        Screen::SetSize(width, height);
        LookAt(stall);
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, stall);
        Step(2);
        ASSERT_TRUE(card->ActiveSelf());
        // The finger points at the ground right where the card stands.
        const Vec2 under = DrawnBounds(*card).Center();
        // The target is taken from where the card stands at this moment, so the finger is sure to
        // point under it. The card then has to move away, and it may not solve this by closing.
        fingers.PointFingerToWorldPos(Camera::Active()->ScreenToGround(under), 0);
        Step(2);
        const std::optional<Vec2> pointed = fingers.PointedAt();
        ASSERT_TRUE(pointed);
        EXPECT_TRUE(card->ActiveSelf());
        EXPECT_FALSE(DrawnBounds(*card).Contains(*pointed)) << "over the finger's point at " << width << "x" << height;
        fingers.DisablePointerFinger();
        // A tap on nothing shuts the card, so that in the next window it is opened and placed anew
        // instead of being carried over.
        EventDispatcherService<NoValue>::Dispatch(Constants::EVENT_ENTITY_TAP_NOTHING, {});
        Step();
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// The big ship's order card stands above its cabin, where the head of the screen is: the object's card must find
// another place, and never stand on the order.
TEST_F(WidgetsTest, TheObjectsCardLeavesTheThingsOwnWidgetInSight)
{
    const Vec2 window = Screen::Size();
    const ObjectRef card = View("level_hud", "information_ui");
    const ObjectRef hint = Panel("level_hud")->Find("HintBox");
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1280, 1024}, {2560, 1080}, {640, 360}}) {
        Screen::SetSize(width, height);
        for (const char* objectId : {"ship_hull_0", "sawmill_0", "market_stall", "crate_wood"}) {
            const std::vector<GameEntity> found = All(objectId);
            // Uses the thing that the island already has, in its own place, and spawns one only
            // where there is none.
            const GameEntity thing = found.empty() ? Spawn(objectId) : found.at(0);
            LookAt(thing);
            // The tap opens the card and the selection opens the thing's own widget, so both
            // compete for the room about the same thing.
            EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, thing);
            Selector().ShowSelectedHUDForEntity(thing, false, false);
            Step(3);
            const std::string where = fmt::format("{} at {}x{}", objectId, width, height);
            ASSERT_TRUE(card->ActiveSelf()) << where;
            const Rect drawn = DrawnBounds(*card);
            EXPECT_GE(drawn.x, 0) << where;
            EXPECT_LE(drawn.Max().x, float(width)) << where;
            // Some things may show no widget when they are selected; for those the picture and the
            // fixed parts of the screen are still checked.
            if (const Handle<HUD_Object> widget = HudOf(thing)) {
                EXPECT_FALSE(DrawnBounds(*widget->Object()).Overlaps(drawn)) << where;
            }
            const Rect picture = *GameUtils::GetScreenPicture(thing.viewObject(), *Camera::Active());
            // The wreck fills most of a 4:3 window, and the card may stand on its edge there.
            if (objectId != std::string("ship_hull_0")) {
                EXPECT_FALSE(picture.Overlaps(drawn)) << where;
            }
            // Holds for the wreck as well: the card may touch its edge, but not hide its middle.
            EXPECT_FALSE(drawn.Contains(picture.Center())) << where;
            EXPECT_FALSE(DrawnBounds(*hint).Overlaps(drawn)) << where << ": the hint is read too";
            EXPECT_FALSE(DrawnBounds(*Panel("level_hud")->Find("SailButton")).Overlaps(drawn)) << where << ": Set sail";
            Selector().ResetHUDForAllEntities();
        }
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// While a thing is dragged, its card keeps clear of it and of where it may go: the building that asks for it and its
// twin. Where no place is clear of them, it gives way until the drag ends.
TEST_F(WidgetsTest, TheCardOfADraggedThingLeavesItsWayInSight)
{
    const Vec2 window = Screen::Size();
    const ObjectRef card = View("level_hud", "information_ui");
    const GameEntity log = Spawn("wood_raw_2");
    // A second log of the same kind is a place to drop the first, so the card has to leave it in
    // sight although it is not being dragged.
    const GameEntity twin = Spawn("wood_raw_2");
    const GameEntity sawmill = All("sawmill_0").at(0);
    for (const auto& [width, height] : {std::pair{1280, 1024}, {1024, 768}, {640, 360}}) {
        Screen::SetSize(width, height);
        LookAt(sawmill);
        // Remembered for the end of the round, since the loop carries the log all over the screen
        // and the next window has to start from the same layout.
        const Vec3 home = log.position();
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
        Step(2);
        ASSERT_TRUE(card->ActiveSelf());
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_START_DRAG, log);
        // The sawmill must be asking for the log, or it would be no goal of the drag and the card
        // would have no reason to keep clear of it.
        ASSERT_EQ(HudId(sawmill), "order_drop_hud");
        const Camera& camera = *Camera::Active();
        // Runs through 0.2, 0.4, 0.6 and 0.8, and the same in height, which makes 16 places in
        // each window. The bound lies midway between the last value and the next, so that rounding
        // in the sums cannot add or drop a step.
        for (float x = 0.2f; x < 0.9f; x += 0.2f) {
            for (float y = 0.2f; y < 0.9f; y += 0.2f) {
                log.SetPosition(camera.ScreenToGround(Vec2(x, y) * Vec2(Screen::Size())));
                Step(2);
                const std::string where = fmt::format("{}, {} at {}x{}", x, y, width, height);
                // The card stays up while its thing is carried, as it does until a tap elsewhere.
                ASSERT_TRUE(card->ActiveSelf()) << "the card went, the log at " << where;
                // A card that has given way draws nothing, so its bounds are empty and overlap
                // none of the three pictures, though it still counts as active.
                const Rect drawn = DrawnBounds(*card);
                for (const GameEntity thing : {log, twin, sawmill})
                    EXPECT_FALSE(GameUtils::GetScreenPicture(thing.viewObject(), camera)->Overlaps(drawn))
                        << thing.objectId() << " under the card, the log at " << where;
            }
        }
        // The log goes back before the drag is reported as ended, so that the drop happens at its
        // old place and not at the last one tried.
        log.SetPosition(home);
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_END_DRAG, log);
        Step(2);
        EXPECT_TRUE(card->ActiveSelf()) << "back after the drag at " << width << "x" << height;
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// The lesson that shows the Missions button cuts its hole from the view round all that the button draws, its caption
// and its mark too, in every window shape.
TEST_F(WidgetsTest, TheLessonsSpotRoundMissionsHoldsItsCaption)
{
    const ObjectRef spot = Gui().GetPanelView("mission_hud")->ViewObject("mission_timeline_spot");
    ASSERT_TRUE(spot);
    const ObjectRef button = Panel("mission_hud")->Find("Missions");
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : {std::pair{640, 360}, {1024, 768}, {1280, 1024}, {3440, 1440}}) {
        Screen::SetSize(width, height);
        Step(2);
        // The hole and the button are measured after the same two steps, so both belong to the new
        // window shape. With both corners of the drawn part inside, the whole of it is.
        const Rect hole = spot->Rect().WorldRect();
        const Rect drawn = DrawnBounds(*button);
        EXPECT_TRUE(hole.Contains(drawn.Min()) && hole.Contains(drawn.Max())) << width << "x" << height;
    }
    Screen::SetSize(int(window.x), int(window.y));
}

// A bubble over a thing takes no touches: a tap on it reaches whatever is drawn under it, and only a tap on the stall
// itself reads the stall.
TEST_F(WidgetsTest, ATapOnAThingsBubbleReachesWhatLiesUnderIt)
{
    const GameEntity stall = All("market_stall").at(0);
    LookAt(stall);
    Step(2);
    const Rect bubble = DrawnBounds(*HudOf(stall)->Object(), Fading::Counted);
    ASSERT_FALSE(bubble.IsEmpty());
    // The bubble hangs on the stall's awning: a point of it beyond the stall's own picture.
    const Handle<Camera> camera = Resolve<CameraService>().activeCamera();
    std::optional<Vec2> beyond;
    constexpr int kSteps = 9;
    for (int row = 0; row < kSteps && !beyond; ++row) {
        for (int column = 0; column < kSteps && !beyond; ++column) {
            // Tries the middles of a 9 by 9 grid laid over the bubble: the first column is 0.5 /
            // 9, or about 0.06 of the way across, and the last 8.5 / 9, or about 0.94. The
            // outermost edge is never tried, and both loops end at the first point that fits.
            const Vec2 point = bubble.Min() + bubble.Size() * Vec2((column + 0.5f) / kSteps, (row + 0.5f) / kSteps);
            // The point must be free of anything that takes touches and must not lead to the
            // stall. A tap there that still opened the stall's card could then only have been
            // caught by the bubble.
            if (!UIEvents::IsOverUI(point) &&
                GameUtils::GetInputTargetOnGrid(point, Resolve<SceneSystem>(), camera, Grid(), false) != stall)
                beyond = point;
        }
    }
    ASSERT_TRUE(beyond) << "the bubble stands wholly over the stall's own picture";
    const Vec2 at = *beyond;
    TapCommandSystem& taps = Resolve<TapCommandSystem>();
    // Selection and tap commands are told of the same touch, both of its beginning before either
    // hears of its end, as with a real finger.
    Selector().HandleTouchDown(at);
    taps.HandleTouchDown(at);
    Selector().HandleTouchUp(at);
    taps.HandleTouchUp(at);
    Step();
    EXPECT_FALSE(Shows("level_hud", "Market Stall"));
}

// Writes a handful of loot tables, each with its own reason to be listed or left out, and asks two
// kinds of preview about one chest. The order of the result counts too: items stand in the order
// in which they are first met.
TEST_F(WidgetsTest, PreviewsListEachReachableItemOnce)
{
    for (const LootData& table :
         std::vector<LootData>{{.lootId = "common", .guaranteedObjectLoot = {{"wood_1", 1}, {"rope_1", 1}}},
                               {.lootId = "never", .guaranteedObjectLoot = {{"iron_0", 1}}},
                               {.lootId = "bonus", .guaranteedObjectLoot = {{"cloth_1", 1}}},
                               {.lootId = "late",
                               .minShipLevel = 9,
                               .guaranteedObjectLoot = {{"iron_2", 1}},
                               .chanceLootId = {{"bonus", 1}}}})
        Database().Set(table.lootId, table, false, false);
    const auto itemsOf = [](const char* preview, const LootData& loot) {
        return WidgetParts::AddPooled(preview, Gui().Canvas())->GetComponent<LootPreviewHUD>()->ItemsOf(loot);
    };

    LootData chest{.guaranteedObjectLoot = {{"rope_1", 2}, {"iron_1", 0}},
                   .chanceLootId = {{"never", 0}, {"late", 5}, {"missing", 1}, {"common", 1}}};
    // Only common is left of the four chances: never has weight 0, late asks for level 9, and
    // missing names a table that does not exist. The chest's own rope does not keep the rope of
    // common out of this list, since it shows chances and not what is certain.
    EXPECT_THAT(itemsOf("chance_loot_comp_hud", chest), ElementsAre("wood_1", "rope_1"));
    chest.guaranteedLootId = {"late", "common"};
    // The chest's own rope comes first, and the iron with a count of 0 is dropped. Then common
    // adds its wood, while its rope is already listed. Nothing comes from the iron of late at this
    // level.
    EXPECT_THAT(itemsOf("guaranteed_loot_comp_hud", chest), ElementsAre("rope_1", "wood_1"));
    // The cloth is new here. It lies in bonus, which is reached through the chances of late, now
    // that late is named among the guaranteed tables.
    EXPECT_THAT(itemsOf("chance_loot_comp_hud", chest), ElementsAre("wood_1", "rope_1", "cloth_1"));
}

} // namespace
} // namespace saltmarrow
