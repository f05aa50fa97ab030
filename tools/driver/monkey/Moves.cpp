/*
 * Holds the weighted moves of a random player. A move searches at random for a control or an
 * entity it can act on, plays a gesture through the session, and returns whether it took. The
 * searches give an empty result when the game is not running or the interface covers the world,
 * and the move then returns false. Frames pass during a gesture, so an entity found before it may
 * be gone afterwards and has to be tested again. Apart from the press counts in PressControl, the
 * moves keep no state here between calls.
 */
#include "tools/driver/monkey/Moves.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIEvents.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

using Test = std::function<bool(GameEntity)>;

// It would end the game and take the save that is being tried.
constexpr std::string_view kForbiddenControl = "DeleteData";

bool Chance(float probability)
{
    return Random::Value() < probability;
}

template <class Item>
Item AnyOf(std::initializer_list<Item> items)
{
    // The upper end is excluded, so the index stays within the list. A value listed twice is twice
    // as likely: of 1, 1, 2, 4 the 1 comes up half the time.
    return items.begin()[Random::Range(0, Count(items))];
}

Vec2 Anywhere()
{
    // Drawn in a statement of its own, because C++ leaves the order of constructor arguments in
    // parentheses open, and x and y could otherwise swap their draws between compilers.
    const float x = Random::Value();
    // One is taken off so that the point stays within the last pixel: on a width of 1280, x runs
    // up to 1279.
    return (Screen::Size() - 1.0f) * Vec2(x, Random::Value());
}

Vec2 Middle()
{
    return Screen::Size() / 2.0f;
}

Vec2 CenterOf(Handle<Control> control)
{
    return control->Object()->Rect().WorldRect().Center();
}

std::vector<Handle<Control>> Controls()
{
    std::vector<Handle<Control>> controls;
    for (const SceneObject* root : Scene::Roots())
        std::ranges::copy(root->GetComponentsInChildren<Control>(), std::back_inserter(controls));
    std::erase_if(controls, [](Handle<Control> control) {
        // A control counts only if a touch at its centre would reach it, so those under another
        // panel drop out. PressControl and Hotspot rely on this, as they aim at the centre.
        return !control->IsUsable() || !IsOnScreen(CenterOf(control)) ||
               UIEvents::ControlAt(CenterOf(control)) != control || control->Object()->Name() == kForbiddenControl;
    });
    return controls;
}

// Of a few, the one pressed least, so that the far corners of a panel are reached before it is closed again.
bool PressControl(Session& session)
{
    // The counts last as long as the process and go by path, so a panel that is closed and built
    // anew keeps its history.
    static std::map<std::string, int> presses;
    const std::vector<Handle<Control>> controls = Controls();
    if (controls.empty())
        return false;
    const auto pressesOf = [](Handle<Control> control) -> int& { return presses[control->Object()->Path()]; };
    // Both picks may be the same control. With three controls pressed 5, 5 and 0 times, the last
    // wins whenever it is picked at all, which is 5 times in 9 instead of 1 in 3.
    const Handle<Control> control = std::ranges::min({Random::Pick(controls), Random::Pick(controls)}, {}, pressesOf);
    ++pressesOf(control);

    // A second tap often meets a panel that is on its way out.
    const Vec2 place = CenterOf(control);
    // Both taps use the place worked out beforehand, since the control may be gone after the
    // first.
    for (int taps = Chance(0.15f) ? 2 : 1; taps > 0; --taps) {
        Press(session, place);
        Release(session);
    }
    // Waits 0 to 11 frames, so the next move may come while a panel is still opening.
    session.Step(Random::Range(0, 12));
    return true;
}

// Nearly every button of the HUD opens a panel, so an even chance would leave little time for the world.
bool UseInterface(Session& session)
{
    // With the world covered, the interface is the only way on, so the chance is not drawn.
    return (!IsWorldInReach() || Chance(0.4f)) && PressControl(session);
}

bool TypeText(Session& session)
{
    if (!InputField::Focused())
        return false;
    // The samples bring in format placeholders, markup, characters beyond ASCII, and quotes.
    InputFeed::Text(AnyOf<const char*>({"anne@example.org", "{0} %s <b>", "海賊", "'\";--"}));
    RunLine(session, Chance(0.5f) ? "key enter" : "key backspace");
    return true;
}

bool Scroll(Session& session)
{
    const Vec2 from = Anywhere();
    // Only the start has to lie on a scroll view; the drag may end outside it.
    if (const ObjectRef hit = UIEvents::HitTest(from); !hit || !hit->GetComponentInParent<ScrollView>())
        return false;
    Drag(session, from, Anywhere());
    return true;
}

std::optional<Target> InReach(GameEntity entity)
{
    const std::optional<Target> target = TargetOf(entity);
    // Moves dereference this result untested right after AnyInReach has found the entity, so no
    // frame may be stepped between the two.
    return target && IsOnScreen(target->position) && ObstacleTo(*target).empty() ? target : std::nullopt;
}

// Any entity with a view that passes the test; none before the game runs.
GameEntity AnyEntity(const Test& test)
{
    if (!IsGameRunning())
        return {};
    // Works on a copy of the group that shrinks as it goes. The entity picked is swapped to the
    // end and dropped if it fails, so each is tested at most once, in random order, and the search
    // ends at the first that passes.
    std::vector<GameEntity> all = Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::View)).ToList();
    while (!all.empty()) {
        std::swap(Random::Pick(all), all.back());
        if (test(all.back()))
            return all.back();
        all.pop_back();
    }
    return {};
}

GameEntity AnyInReach(const Test& test)
{
    // The test goes first, so reach is worked out only for entities that pass it.
    return IsWorldInReach() ? AnyEntity([&](GameEntity entity) { return test(entity) && InReach(entity); })
                            : GameEntity();
}

bool IsThing(GameEntity entity)
{
    return !entity.hasCell();
}

bool IsLoose(GameEntity entity)
{
    return entity.isDraggable() || entity.hasCrewMember();
}

bool TouchThing(Session& session)
{
    const GameEntity thing = AnyInReach(IsThing);
    if (!thing)
        return false;
    const Vec2 grip = InReach(thing)->Grip();
    // A long press replaces the taps; the two are not mixed in one move.
    if (Chance(0.15f)) {
        Press(session, grip);
        session.StepSeconds(Random::Range(0.3f, 1.5f));
        Release(session);
        return true;
    }
    for (int taps = AnyOf({1, 1, 2, 4}); taps > 0; --taps)
        Tap(session, grip);
    if (Chance(0.2f))
        DoubleTap(session, grip);
    // What was selected shows its buttons.
    if (Chance(0.3f))
        PressControl(session);
    return true;
}

// Drags something loose onto something that suits it, and gives what was dragged.
std::optional<GameEntity> DragOnto(Session& session, const std::function<bool(GameEntity, GameEntity)>& suits)
{
    GameEntity goal;
    const GameEntity loose = AnyInReach([&](GameEntity candidate) {
        // Each candidate overwrites goal, with nothing if it is not loose or has no partner. The
        // goal left at the end therefore belongs to the candidate that the outer search settled
        // on, even if earlier ones had found a partner but were out of reach.
        goal = IsLoose(candidate)
                   ? AnyInReach([&](GameEntity other) { return other != candidate && suits(candidate, other); })
                   : GameEntity();
        return bool(goal);
    });
    if (!loose)
        return std::nullopt;
    Drag(session, InReach(loose)->Grip(), InReach(goal)->position, Random::Range(0.2f, 0.5f));
    return loose;
}

bool DragAndUseUp(Session& session, const std::function<bool(GameEntity, GameEntity)>& suits)
{
    const std::optional<GameEntity> dragged = DragOnto(session, suits);
    // Success means that the dragged entity ceased to exist before the wait of 0.7 ran out. A
    // merge or delivery that the game turns down leaves it alive and is not counted.
    return dragged && session.StepUntil([&] { return !*dragged; }, 0.7f);
}

bool Merge(Session& session)
{
    return DragAndUseUp(session, [](GameEntity one, GameEntity other) {
        return one.objectId() == other.objectId() && GameSystem<DataProviderSystem>().CanMerge(one.objectId());
    });
}

bool Wants(GameEntity building, const std::string& id)
{
    return building.hasOrderList() && building.orderList().HasOrder(id) && building.orderList().CanAddOrder(id);
}

bool Deliver(Session& session)
{
    return DragAndUseUp(session, [](GameEntity goods, GameEntity building) {
        // An order may name an object or a whole type, so both ids are tried.
        return Wants(building, goods.objectId()) || Wants(building, goods.typeId());
    });
}

bool Shift(Session& session)
{
    const auto anything = [](GameEntity, GameEntity) { return true; };
    const auto specialCell = [](GameEntity, GameEntity cell) {
        return cell.hasCell() && cell.typeId() != Constants::TILE_GRID_ID && cell.typeId() != Constants::TILE_EMPTY_ID;
    };
    // True says only that a drag was made, not that anything moved. Without the special cells in
    // four draws of ten, they would seldom be hit among all the other goals.
    return Chance(0.4f) ? DragOnto(session, specialCell).has_value() : DragOnto(session, anything).has_value();
}

// A lesson's finger shows a drag: a person tries it, now and then.
bool FollowTheLesson(Session& session)
{
    const std::vector<Vec2> points = IsGameRunning() ? GameSystem<FactoryGUI>().SlidesAlong() : std::vector<Vec2>();
    if (points.size() < 2)
        return false;
    // Goes straight from the first point to the last and leaves out those between.
    Drag(session, points.front(), points.back(), Random::Range(0.3f, 0.6f));
    return true;
}

GameEntity Ship()
{
    return IsGameRunning() ? GameSystem<SceneSystem>().GetPlayerShip() : GameEntity();
}

bool Pan(Session& session)
{
    // The thing need not be on the screen, hence AnyEntity and not AnyInReach: panning is what
    // brings far things into view.
    const std::optional<Target> target = Ship() || !IsWorldInReach() ? std::nullopt : TargetOf(AnyEntity(IsThing));
    if (!target)
        return false;
    const Vec2 from = Middle() + Random::InsideUnitCircle() * Middle().y * 0.8f;
    // The finger pulls the world along, so it moves from the thing towards the middle. On a screen
    // of 1280 by 720, a thing at x 900 and y 360 gives a drag of 260 to the left. No drag is
    // longer than half the screen height.
    Drag(session, from, from + ClampMagnitude(Middle() - target->position, Middle().y));
    return true;
}

// Straight at the nearest of a few things, which may well end in a harbour or a fight.
bool Sail(Session& session)
{
    const GameEntity ship = Ship();
    if (!ship || !IsWorldInReach())
        return false;
    const auto anyGoal = [&] {
        return AnyEntity(
            [&](GameEntity goal) { return goal != ship && (goal.hasZoneObjectStats() || goal.hasObjectHUD()); });
    };
    // A missing goal ranks as very far away, so it is chosen only if all three draws are empty.
    const auto distance = [&](GameEntity goal) { return goal ? Distance(goal.position(), ship.position()) : 1e9f; };
    const GameEntity goal = std::ranges::min({anyGoal(), anyGoal(), anyGoal()}, {}, distance);
    if (!goal)
        return false;

    Press(session, Middle());
    float pull = 0;
    const auto steer = [&] {
        // Tested on each call, since the ship or the goal may vanish on the way, and stopped time
        // means that something has interrupted the voyage.
        if (!ship || !goal || GameTimeSystem::TimeStopped())
            return true;
        const Vec3 heading = Normalized(goal.position() - ship.position());
        // The pull grows with each call up to 0.4. At a height of 720 the finger stands 36, 72,
        // 108 and then 144 pixels from the middle.
        pull = std::min(pull + 0.1f, 0.4f);
        InputFeed::FingerMove(0, Middle() + Vec2(heading.x, heading.z) * Middle().y * pull);
        return false;
    };
    session.StepUntil(steer, Random::Range(1.0f, 10.0f));
    // The finger is lifted whether the voyage was cut short or ran its time.
    Release(session);
    return true;
}

bool TapAnywhere(Session& session)
{
    const Vec2 place = Anywhere();
    // A blind tap does not go through Controls, so the forbidden control has to be kept out here
    // as well.
    if (const Handle<Control> control = UIEvents::ControlAt(place);
        control && control->Object()->Name() == kForbiddenControl)
        return false;
    Tap(session, place);
    return true;
}

bool Zoom(Session& session)
{
    if (Chance(0.3f)) {
        RunLine(session, fmt::format("wheel {}", AnyOf({-3, -1, 1, 2})));
        return true;
    }
    const float from = Random::Range(10.0f, Middle().y);
    Pinch(session, Middle(), from, Random::Range(0.0f, Middle().y));
    return true;
}

bool GoAway(Session& session)
{
    session.Pause();
    session.Resume(AnyOf({0, 2, 90, 1'800, 30'000, 400'000, -3'600}));
    return true;
}

// Somewhere that a finger does something.
Vec2 Hotspot()
{
    // A control is taken one time in four, else something loose; with neither at hand the middle
    // serves, so there is a place to touch even before the game runs.
    const std::vector<Handle<Control>> controls = Controls();
    if (!controls.empty() && Chance(0.25f))
        return CenterOf(Random::Pick(controls));
    const GameEntity loose = AnyInReach(IsLoose);
    return loose ? InReach(loose)->Grip() : Middle();
}

// Two fingers land, wander and lift with no regard for each other, and the window may lose focus meanwhile.
bool Fumble(Session& session)
{
    // A finger with a place is down, one without is up. The place is kept up to date because
    // moving and lifting start from it.
    std::array<std::optional<Vec2>, 2> fingers;
    for (int events = Random::Range(4, 20); events > 0; --events) {
        const int id = Random::Range(0, 2);
        std::optional<Vec2>& finger = fingers[id];
        if (!finger)
            InputFeed::FingerDown(id, *(finger = Hotspot()));
        else if (Chance(0.65f))
            InputFeed::FingerMove(id, *finger += Random::InsideUnitCircle() * Middle().y * 0.3f);
        else
            InputFeed::FingerUp(id, *std::exchange(finger, std::nullopt));
        session.Step(Random::Range(0, 4));
    }
    // Leaving here skips the lifting below, so the pause can come with fingers still on the
    // screen.
    if (Chance(0.15f))
        return GoAway(session);
    // Lifts what is still down, so that the next move does not begin with a finger on the screen.
    for (int id = 0; id < Count(fingers); ++id) {
        if (fingers[id])
            InputFeed::FingerUp(id, *fingers[id]);
    }
    session.StepUntil(InputFeed::IsIdle, 1);
    return true;
}

// Carries something about for long enough that the game may change under the finger.
bool Dawdle(Session& session)
{
    const GameEntity loose = AnyInReach(IsLoose);
    if (!loose)
        return false;
    Press(session, InReach(loose)->Grip());
    MoveTo(session, Anywhere(), 0.3f);
    session.StepSeconds(Random::Range(0.0f, 3.0f));
    // Hotspot is asked only now, after the wait, so that it goes by what is on the screen at this
    // point and not by what was there when the drag began.
    MoveTo(session, Hotspot(), 0.3f);
    Release(session);
    return true;
}

bool Wait(Session& session)
{
    // The long wait is for a world in plain view; behind a panel it would only use up frames.
    session.StepSeconds(IsWorldInReach() && Chance(0.1f) ? 10 : 0.5f);
    return true;
}

bool Look(Session& session)
{
    session.Screenshot("latest");
    return true;
}

bool SetClock(Session&)
{
    // Half the values are negative, so times already saved can come to lie in the future.
    WallClock::Advance(AnyOf({-90'000, -60, 600, 90'000}));
    return true;
}

bool Resize(Session& session)
{
    session.SetOption("size", AnyOf<const char*>({"1280x720", "1280x720", "1024x768", "1680x720", "640x360"}));
    return true;
}

// The weights are shares of their sum, 519, so sail is drawn about 23 times in 100. A move that
// does not suit the moment returns false and is not replaced, so what really happens shifts with
// the state of the game.
constexpr Move kHandMoves[] = {
    {"control", 80, UseInterface}, {"type", 20, TypeText},   {"scroll", 10, Scroll}, {"touch", 60, TouchThing},
    {"merge", 70, Merge},          {"deliver", 70, Deliver}, {"shift", 20, Shift},   {"pan", 10, Pan},
    {"sail", 120, Sail},           {"tap", 12, TapAnywhere}, {"zoom", 4, Zoom},      {"fumble", 10, Fumble},
    {"dawdle", 4, Dawdle},         {"wait", 6, Wait},        {"look", 3, Look},      {"lesson", 20, FollowTheLesson},
};

// Kept apart from the hand moves so that Monkey can leave them out while the player is held. Of
// seven draws, about five go to away.
constexpr Move kMachineMoves[] = {{"away", 5, GoAway}, {"clock", 1, SetClock}, {"resize", 1, Resize}};

} // namespace

std::span<const Move> HandMoves()
{
    return kHandMoves;
}

std::span<const Move> MachineMoves()
{
    return kMachineMoves;
}

bool GiveWantedObject(Session& session)
{
    const GameEntity building = AnyInReach([](GameEntity entity) { return entity.hasOrderList(); });
    // The test for an empty list must come before the pick below, which needs at least one order.
    if (!building || building.orderList().orderList.empty() || Ship() || TutorialService::IsTutorialActive())
        return false;
    std::string id = Random::Pick(building.orderList().orderList)->id;
    if (!Wants(building, id))
        return false;
    // A type order names no object, so one of that type is looked up at a level from 0 to 3. If
    // there is none at that level, the id becomes empty and no gift is made.
    if (building.orderList().IsTypeOrder(id)) {
        const auto object = GameSystem<DataProviderSystem>().GetObjectIdWithTypeAndLevel(id, Random::Range(0, 4));
        id = object ? object->objectId : "";
    }
    // One object of this id in the world is enough; a second is not given until the first is used
    // up.
    if (id.empty() || !ObjectsWithId(id).empty())
        return false;
    const auto gift = GameSystem<DatabaseService>().Get<GridObjectData>(id);
    // Asks for room for the whole footprint before anything is spawned.
    if (!GameSystem<GridService>().HasFreeSpace(gift->positionOnTypeCells, gift->footprintData))
        return false;
    // The object is only spawned. Taking it to the building is left to a later move such as
    // deliver.
    RunLine(session, "spawn " + id);
    return true;
}

bool IsWorldInReach()
{
    // One free point of the three is enough, so a small panel over the middle does not count as
    // covering the world. At 1280 by 720 they are 640 360, 448 432 and 832 432.
    return std::ranges::any_of(std::array{Vec2(0.5f, 0.5f), Vec2(0.35f, 0.6f), Vec2(0.65f, 0.6f)},
                               [](Vec2 place) { return !UIEvents::IsOverUI(place * Screen::Size()); });
}

std::vector<std::string> ControlsInReach()
{
    std::vector<std::string> paths;
    // The same list that PressControl draws from, so when it is empty that move has nothing to
    // press either.
    for (Handle<Control> control : Controls())
        paths.push_back(control->Object()->Path());
    return paths;
}

} // namespace saltmarrow::driver
