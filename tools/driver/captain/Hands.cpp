#include "tools/driver/captain/Hands.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gui/GUIPanelView.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/ActiveTutorial.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "tools/driver/Arguments.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Script.h"
#include "tools/driver/captain/Lookout.h"

#include <functional>

namespace saltmarrow::driver {
namespace {

constexpr int kPatience = 300; // hindrances in a row
// Each try pans, closes a bubble or moves something aside; some in turn, so a few of each.
constexpr int kMostGripTries = 40;
// Tries before something that stays in front is left alone, or a way too long for one drag is cut in two.
constexpr int kTriesBeforeGivingWay = 4;
// Cuts of a drag in two, one within the other, before a way counts as too long to carry.
constexpr int kMostStopovers = 3;
// A dialog or a tip goes on at a tap anywhere: this one is at the foot of the screen, just off the middle, where it
// lands on none of the controls.
const Vec2 kReadOnSpot{0.55f, 0.99f};
// Waits up to this long are played frame by frame; longer ones with the game put away, as a player would leave it.
constexpr float kLongestPlayedWait = 1.5f;
constexpr float kPlayedAfterResuming = 0.2f;
// A drag first moves this share of the screen's height before it heads for the drop, and turns by this much at a time
// to find a way that is clear of the interface.
constexpr float kFirstStepShare = 1.0f / 20;
constexpr float kFirstStepTurnDegrees = 30;
// A firm grip lies at least this share of the screen's height inside the object's picture, beyond what a neighbour
// covers as it sways or squashes.
constexpr float kFirmMarginShare = 1.0f / 80;
// In world units in a frame: an object that moves less is at rest.
constexpr float kStillDistance = 0.01f;
// How long it looks away while the game loads or thieves raid the island, before it looks again.
constexpr float kSecondsToLookAgain = 0.3f;
// A thing carried onto a building that someone stands in front of is held over it a while, a little at a time.
constexpr int kMostDropTries = 30;
constexpr float kDropWaitSeconds = 0.1f;
// In world units: a thing moved aside is put down at least this far from the object it stood in front of, so that a
// press on the object no longer takes it.
constexpr float kAsideDistance = 2.5f;

ObjectRef ViewOf(std::string_view panelId, std::string_view viewId)
{
    return GameSystem<GUIService>().GetPanelView(panelId)->ViewObject(viewId);
}

// Where a drag from there first moves to: towards the drop, or failing that the nearest way round that does not pass
// over the interface, since a drag that starts over it is no drag of the object.
Vec2 FirstStep(Vec2 from, std::optional<Vec2> drop)
{
    const float step = kFirstStepShare * static_cast<float>(Screen::Height());
    const Vec2 way = drop && Distance(*drop, from) > 1 ? Normalized(*drop - from) : Vec2(0, 1);
    for (float degrees = 0; degrees <= 180; degrees += kFirstStepTurnDegrees) {
        for (float turn : {1.0f, -1.0f}) {
            const float radians = glm::radians(degrees * turn);
            const Vec2 turned{way.x * std::cos(radians) - way.y * std::sin(radians),
                              way.x * std::sin(radians) + way.y * std::cos(radians)};
            if (ObstacleTo(Target{from + turned * step}).empty())
                return from + turned * step;
        }
    }
    return from + way * step;
}

// A tap goes to whatever is drawn frontmost under the finger, a sailor too; a press that starts a drag only to what
// stands on the grid, and past anyone else to what stands on the cell there.
enum class Touch : std::uint8_t { Tap, Press };

// What a touch there goes to.
GameEntity TouchedAt(Vec2 spot, Touch touch)
{
    const GameEntity touched = GameUtils::GetInputTargetOnGrid(spot, GameSystem<SceneSystem>(), Camera::Active(),
                                                               GameSystem<GridService>(), touch == Touch::Press);
    return touched ? touched : GameEntity();
}

// Whether a touch there reaches the object: nothing of the interface, and nobody, is in between.
bool Reaches(GameEntity object, Vec2 spot, Touch touch)
{
    return object && ObstacleTo(Target{spot}).empty() && TouchedAt(spot, touch) == object;
}

// Where a thing carried there is let go: on a building's bubble of orders, or else where it stands; nothing once it has
// gone, as when the crew have merged it meanwhile.
std::optional<Vec2> DropPoint(GameEntity destination)
{
    const std::optional<Target> target = TargetOf(destination);
    if (!target)
        return std::nullopt;
    return destination.hasOrderList() ? target->Grip() : target->position;
}

// What a thing carried there is let go on: what is drawn under the finger, past the thing itself, and a sailor too.
GameEntity DroppedOn(Vec2 spot, GameEntity object)
{
    const GameEntity dropped = GameUtils::GetInputTargetOnGrid(spot, GameSystem<SceneSystem>(), Camera::Active(),
                                                               GameSystem<GridService>(), false, object.viewObject());
    return dropped ? dropped : GameEntity();
}

// Whether the place that a drag goes to lies beyond the screen, while the camera would stand still for the drag.
bool IsDropOutOfSight(GameEntity destination)
{
    const std::optional<Vec2> drop = DropPoint(destination);
    return drop && !IsOnScreen(*drop) && !GameSystem<CameraService>().lockCamera;
}

// Whether a building stands in front of the free cell, so that a press could not take up again what is put down there.
// A building hides a cell wherever the view is; one off the screen is not known to be hidden.
bool IsBehindBuilding(GameEntity cell)
{
    const std::optional<Target> target = TargetOf(cell);
    if (!target || !IsOnScreen(target->position))
        return false;
    const GameEntity inFront = TouchedAt(target->position, Touch::Press);
    return inFront && inFront != cell && !inFront.isDraggable();
}

// A point on the object's picture where the touch holds, and goes on holding a little way round it, so that a
// neighbour that sways or squashes, or someone who walks past, does not take it; the given one first.
std::optional<Vec2> FirmSpot(GameEntity object, Vec2 wish, const std::function<bool(Vec2)>& holds)
{
    const float margin = kFirmMarginShare * static_cast<float>(Screen::Height());
    const auto isFirm = [&](Vec2 point) {
        return std::ranges::all_of(
            std::initializer_list<Vec2>{{0, 0}, {margin, 0}, {-margin, 0}, {0, margin}, {0, -margin}},
            [&](Vec2 offset) { return object && holds(point + offset); });
    };
    if (isFirm(wish))
        return wish;
    for (const Handle<SpriteRenderer>& sprite : object.viewObject()->GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = sprite->ScreenBounds(*Camera::Active());
        for (float y : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
            for (float x : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
                if (const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y); isFirm(point))
                    return point;
            }
        }
    }
    return std::nullopt;
}

// Where a touch takes firm hold of the object; the given point when there is none.
Vec2 FirmGrip(GameEntity object, Vec2 grip, Touch touch)
{
    return FirmSpot(object, grip, [&](Vec2 point) { return Reaches(object, point, touch); }).value_or(grip);
}

const TutorialStep* StepShown()
{
    const ActiveTutorial* tutorial = TutorialService::CurrentTutorial();
    return tutorial ? tutorial->currentStep() : nullptr;
}

// The drag that a step's finger shows: from an object onto another, or onto a free cell of a type.
std::optional<std::pair<GameEntity, GameEntity>> MoveShown(const TutorialStep& step)
{
    for (const std::string& action : step.startActions) {
        const std::vector<std::string> ends = Split(Split(action, '?').back(), '-');
        if (!action.starts_with("slideFinger?") || ends.size() != 2 || ObjectsWithId(ends[0]).empty())
            continue;
        const GameEntity object = ObjectsWithId(ends[0]).front();
        std::vector<GameEntity> places =
            ends[1].starts_with("tile=") ? FreeCells(ends[1].substr(5)) : ObjectsWithId(ends[1]);
        std::erase(places, object);
        if (!places.empty())
            return std::pair(object, places.front());
    }
    return std::nullopt;
}

} // namespace

void Hands::Run(std::string_view line)
{
    try {
        RunLine(session, line);
    } catch (const Error& error) {
        Fail("{}: {}", line, error.what());
    }
}

bool Hands::Sees(std::string_view condition)
{
    Arguments words = Arguments::FromLine(condition);
    return Condition(session, words).Holds();
}

bool Hands::ClearOneHindrance()
{
    if (GameSystem<GUIService>().IsInState(GUIStates::kLoading) || !Entities(GameMatcher::Thief).ToList().empty())
        session.StepSeconds(kSecondsToLookAgain);
    else if (const TutorialStep* step = StepShown();
             IsPanelOpen(GUIPanels::kDialogs) || (step && step->dialogType != TutorialDialogType::TUT_INFO_DIALOG))
        driver::Tap(session, Screen::Size() * kReadOnSpot);
    // A step that waits for a move of its own is done as its finger shows.
    else if (step && TutorialService::CurrentTutorial()->State() != ActiveTutorial::TutorialState::Idle)
        session.StepSeconds(0.1f); // the finger comes once the step has faded in
    else if (const auto move = step && !isFollowingFinger ? MoveShown(*step) : std::nullopt) {
        isFollowingFinger = true; // the drag settles the game first, and must not start another
        Carry(move->first, move->second);
        isFollowingFinger = false;
    } else if (IsPanelOpen(GUIPanels::kConfirmation))
        Push(GUIPanels::kConfirmation, "close");
    else
        return false;
    return true;
}

void Hands::Settle()
{
    for (int tries = 0; ClearOneHindrance(); ++tries) {
        if (tries == kPatience)
            Fail("the game does not give the controls back");
    }
}

void Hands::Wait(float seconds)
{
    const bool isLong = seconds > kLongestPlayedWait;
    if (isLong) {
        session.Pause();
        session.Resume(seconds);
    }
    session.StepSeconds(isLong ? kPlayedAfterResuming : seconds);
    Settle();
}

void Hands::Uncover(GameEntity object)
{
    const std::vector<GameEntity> room = FreeCells(Constants::TILE_GRID_ID);
    for (GameEntity other : Entities(GameMatcher::Draggable)) {
        if (GroundOf(other) == Constants::TILE_SHOP_ID && other != object && !room.empty())
            return Carry(other, room.front());
    }
    for (GameEntity cell : room) {
        const Target spot{TargetOf(cell)->position};
        if (ObstacleTo(spot).empty() && !Physics::Pick(*Camera::Active(), spot.position))
            return driver::Tap(session, spot.position);
    }
}

void Hands::MoveAside(GameEntity other, GameEntity object)
{
    if (isMovingAside || !other.isDraggable() || GroundOf(other).empty() ||
        GroundOf(other) == Constants::TILE_EXTENSION_ID)
        return;
    // The nearest free cell, on the same ground or else on the island, that is not right by the object, so that it
    // stands in the way no more; best one that no building hides.
    std::vector<GameEntity> room = RoomFor(other);
    std::erase_if(room, [&](GameEntity cell) { return Distance(cell.position(), object.position()) < kAsideDistance; });
    if (room.empty())
        return;
    const GameEntity cell = *std::ranges::min_element(room, {}, [&](GameEntity each) {
        return std::pair(IsBehindBuilding(each), Distance(each.position(), other.position()));
    });
    isMovingAside = true;
    Carry(other, cell);
    isMovingAside = false;
}

Hands::Grasp Hands::Grip(GameEntity object, GameEntity destination, bool mayGiveWay, bool mayStopShort, Vec2 fromMiddle)
{
    // Without a place to go to, the object is tapped rather than carried.
    const Touch touch = destination ? Touch::Press : Touch::Tap;
    std::string obstacle;
    for (int tries = 0; tries < kMostGripTries && object; ++tries) {
        Settle();
        if (!object)
            break;
        if (destination)
            BringIntoView(session, object.position(), destination.position());
        else
            PanTo(session, object.position(), tries == 0 ? fromMiddle : Vec2(0));
        const Vec3 before = object ? object.position() : Vec3(0);
        const Vec3 sight = GameSystem<CameraService>().position();
        session.Step();
        const std::optional<Target> target = TargetOf(object);
        if (!target)
            break;
        const bool isAtRest = (object.hasCrewMember() || Distance(before, object.position()) < kStillDistance) &&
                              GameSystem<CameraService>().position() == sight;
        obstacle = isAtRest ? ObstacleTo(*target) : "it is moving";
        // A press where something stands in front of it would take hold of that instead.
        const Vec2 grip = FirmGrip(object, target->Grip(), touch);
        const GameEntity inFront =
            obstacle.empty() && !Reaches(object, grip, touch) ? TouchedAt(grip, touch) : GameEntity();
        if (inFront)
            obstacle =
                fmt::format("{} stands in front of it", inFront.hasObjectIdentity() ? inFront.objectId() : "something");
        else if (obstacle.empty() && destination && IsDropOutOfSight(destination))
            obstacle = "the place that it goes to is off the screen";
        if (obstacle.empty())
            return {grip};
        if (inFront && isAtRest && mayGiveWay && tries >= kTriesBeforeGivingWay)
            return {};
        // With the view between the two ends, the interface covers one of them, or one lies beyond the screen: a person
        // would not try again and again, but put the thing down partway.
        if (!inFront && isAtRest && destination && mayStopShort && tries >= kTriesBeforeGivingWay)
            return {.isTooFar = true};
        // A sailor who stays in front of a thing to be tapped cannot be moved, but a press takes hold of the thing past
        // him, so it is drawn out from behind him; a passer-by walks on by himself.
        if (inFront && isAtRest && !inFront.isDraggable() && touch == Touch::Tap && tries >= kTriesBeforeGivingWay)
            MoveAside(object, inFront);
        else if (inFront && isAtRest)
            MoveAside(inFront, object);
        else if (isAtRest && destination && tries % 2 == 0) // it may lie under the HUD
            PanTo(session, (2.0f * before + destination.position()) / 3.0f);
        else if (isAtRest)
            Uncover(object);
        session.Step(3);
    }
    if (object)
        Fail("cannot touch {} on a {} cell: {}", object.objectId(), GroundOf(object), obstacle);
    return {};
}

bool Hands::CanReach(GameEntity object)
{
    const auto isClear = [&] {
        const std::optional<Target> target = object ? TargetOf(object) : std::nullopt;
        return target && ObstacleTo(*target).empty();
    };
    Settle();
    if (!object)
        return false;
    if (isClear()) // without a pan, when it is in sight already
        return true;
    PanTo(session, object.position());
    session.Step();
    if (isClear())
        return true;
    Uncover(object);
    session.Step(3);
    return isClear();
}

bool Hands::CanHold(GameEntity object)
{
    if (!CanReach(object))
        return false;
    const std::optional<Target> target = TargetOf(object);
    if (!target)
        return false;
    if (Reaches(object, FirmGrip(object, target->Grip(), Touch::Press), Touch::Press))
        return true;
    const GameEntity inFront = TouchedAt(target->Grip(), Touch::Press);
    return inFront && inFront != object && inFront.isDraggable() && !isMovingAside;
}

void Hands::Tap(GameEntity object, int times, Vec2 fromMiddle)
{
    std::optional<Vec2> grip = Grip(object, {}, false, false, fromMiddle).spot;
    if (!grip)
        return;
    driver::Tap(session, *grip);
    for (int i = 1; i < times && object; ++i) {
        // Between taps a sailor may stroll past, or a bubble open over it.
        if (!Reaches(object, *grip, Touch::Tap) && !(grip = Grip(object).spot))
            return;
        Press(session, *grip);
        Release(session);
    }
}

std::optional<Vec2> Hands::GripToCarry(GameEntity object, GameEntity destination, bool mayGiveWay)
{
    const Grasp grasp = Grip(object, destination, mayGiveWay, stopovers < kMostStopovers);
    if (!grasp.isTooFar)
        return grasp.spot;
    if (CarryInTwo(object, destination))
        return std::nullopt;
    return Grip(object, destination, mayGiveWay).spot;
}

bool Hands::CarryInTwo(GameEntity object, GameEntity destination)
{
    // The cell that leaves the longer of the two drags shortest, and shorter than the one that would not do. One that a
    // building hides only when there is no other, since the thing must be taken up again from there.
    const float whole = Distance(object.position(), destination.position());
    const auto longerLeg = [&](GameEntity cell) {
        return std::max(Distance(object.position(), cell.position()),
                        Distance(cell.position(), destination.position()));
    };
    std::vector<GameEntity> room = RoomFor(object);
    std::erase_if(room, [&](GameEntity cell) { return cell == destination || longerLeg(cell) >= whole; });
    if (room.empty())
        return false;
    const GameEntity stopover = *std::ranges::min_element(
        room, {}, [&](GameEntity cell) { return std::pair(IsBehindBuilding(cell), longerLeg(cell)); });
    ++stopovers;
    Carry(object, stopover);
    Carry(object, destination);
    --stopovers;
    return true;
}

void Hands::Carry(GameEntity object, GameEntity destination)
{
    if (const std::optional<Vec2> grip = GripToCarry(object, destination); grip && destination)
        Drag(*grip, object, destination);
}

void Hands::Merge(GameEntity object, GameEntity twin)
{
    if (const std::optional<Vec2> grip = GripToCarry(object, twin, true); grip && twin)
        return Drag(*grip, object, twin);
    if (object && twin)
        Carry(twin, object);
}

void Hands::Drag(Vec2 grip, GameEntity object, GameEntity destination)
{
    Press(session, grip);
    MoveTo(session, FirstStep(grip, DropPoint(destination)), 0);
    if (const std::optional<Vec2> drop = DropPoint(destination)) {
        if (IsDropOutOfSight(destination))
            Fail("cannot see both ends of a drag on {}: {} at ({:.0f}, {:.0f}) to {} at ({:.0f}, {:.0f})",
                 CurrentLevel()->id, object ? object.objectId() : "?", grip.x, grip.y,
                 destination.hasCell() ? fmt::format("cell {} {}", destination.row(), destination.column())
                                       : destination.objectId(),
                 drop->x, drop->y);
        MoveTo(session, ClearDrop(object, destination, *drop), 0);
    }
    Release(session);
}

Vec2 Hands::ClearDrop(GameEntity object, GameEntity destination, Vec2 drop)
{
    // Only a building's orders take what is let go on its picture; a merge or a cell takes it wherever the finger is.
    if (!destination.hasOrderList())
        return drop;
    const auto isTaken = [&](Vec2 spot) {
        return object && IsOnScreen(spot) && DroppedOn(spot, object) == destination;
    };
    for (int tries = 0; tries < kMostDropTries && object && destination; ++tries) {
        MoveTo(session, drop, 0);
        session.Step();
        if (const std::optional<Vec2> spot = FirmSpot(destination, drop, isTaken))
            return *spot;
        // Someone stands in front of the whole of it: the thing is held over it until he has walked on.
        session.StepSeconds(kDropWaitSeconds);
    }
    return drop;
}

void Hands::Push(ObjectRef control)
{
    const auto target = [&] { return Target{control->Rect().WorldRect().Center(), control}; };
    const auto isClear = [&] { return control->ActiveInHierarchy() && ObstacleTo(target()).empty(); };
    session.StepSeconds(0.5f);
    // A dialog may come up meanwhile, such as a line of the story after a sinking: it is read first.
    for (int dialogs = 0; !session.StepUntil(isClear, 5); ++dialogs) {
        if (dialogs == 3 || !IsPanelOpen(GUIPanels::kDialogs))
            Fail("cannot push {}: {}", control->Path(), ObstacleTo(target()));
        Settle();
    }
    driver::Tap(session, target().position);
}

void Hands::Push(std::string_view panelId, std::string_view viewId)
{
    Push(ViewOf(panelId, viewId));
}

bool Hands::CanPush(std::string_view panelId, std::string_view viewId) const
{
    return ViewOf(panelId, viewId)->ActiveInHierarchy();
}

} // namespace saltmarrow::driver
