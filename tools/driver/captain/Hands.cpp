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

namespace saltmarrow::driver {
namespace {

constexpr int kPatience = 300; // hindrances in a row

ObjectRef ViewOf(std::string_view panelId, std::string_view viewId)
{
    return GameSystem<GUIService>().GetPanelView(panelId)->ViewObject(viewId);
}

// Where a drag from there first moves to: towards the drop, or failing that the nearest way round that does not pass
// over the interface, since a drag that starts over it is no drag of the object.
Vec2 FirstStep(Vec2 from, std::optional<Vec2> drop)
{
    const float step = Screen::Height() / 20.0f;
    const Vec2 way = drop && Distance(*drop, from) > 1 ? Normalized(*drop - from) : Vec2(0, 1);
    for (float degrees = 0; degrees <= 180; degrees += 30) {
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

// Whether a touch there reaches the object: nothing of the interface, and nobody, is in between. The game takes what is
// drawn there, or else what stands on the cell there, and for a drag only what stands on the grid.
bool Reaches(GameEntity object, Vec2 spot)
{
    if (!object || !ObstacleTo(Target{spot}).empty())
        return false;
    const ObjectRef picked = Physics::Pick(*Camera::Active(), spot);
    if (picked && (picked == object.viewObject() || picked->IsChildOf(object.viewObject())))
        return true;
    const auto touched = [&](bool isDrag) {
        return GameUtils::GetInputTargetOnGrid(spot, GameSystem<SceneSystem>(), Camera::Active(),
                                               GameSystem<GridService>(), isDrag);
    };
    return touched(true) == object || touched(false) == object;
}

// What a press there takes hold of.
GameEntity TouchedAt(Vec2 spot)
{
    const GameEntity touched = GameUtils::GetInputTargetOnGrid(spot, GameSystem<SceneSystem>(), Camera::Active(),
                                                               GameSystem<GridService>(), true);
    return touched ? touched : GameEntity();
}

// A point well inside the object's picture, so that a neighbour that sways or squashes as it is tapped does not take
// the touch; the given one when there is none.
Vec2 FirmGrip(GameEntity object, Vec2 grip)
{
    const ObjectRef view = object.viewObject();
    const float margin = Screen::Height() / 80.0f;
    const auto isFirm = [&](Vec2 point) {
        return std::ranges::all_of(
            std::initializer_list<Vec2>{{0, 0}, {margin, 0}, {-margin, 0}, {0, margin}, {0, -margin}},
            [&](Vec2 offset) { return Reaches(object, point + offset); });
    };
    if (isFirm(grip))
        return grip;
    for (const Handle<SpriteRenderer>& sprite : view->GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = sprite->ScreenBounds(*Camera::Active());
        for (float y : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
            for (float x : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
                if (const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y); isFirm(point))
                    return point;
            }
        }
    }
    return grip;
}

} // namespace

DataProviderSystem& Facts()
{
    return GameSystem<DataProviderSystem>();
}

Ptr<const GridObjectDataExtension> DesignOf(const std::string& objectId)
{
    return GameSystem<DatabaseService>().Find<GridObjectDataExtension>(objectId);
}

Ptr<const LevelDetailsData> CurrentLevel()
{
    return Facts().GetLevelDetails(Facts().GetPlayerData()->currentLevelId);
}

std::string GroundOf(GameEntity object)
{
    return object.hasGrid() && object.grid().pivot ? object.grid().pivot.typeId() : "";
}

std::vector<GameEntity> FreeCells(std::string_view type)
{
    std::vector<GameEntity> cells = Entities(GameMatcher::Cell).ToList();
    std::erase_if(cells, [&](GameEntity cell) { return cell.cell().occupant || cell.typeId() != type; });
    return cells;
}

std::vector<GameEntity> Loose(const std::string& objectId)
{
    std::vector<GameEntity> objects = ObjectsWithId(objectId);
    std::erase_if(objects, [](GameEntity object) {
        return GroundOf(object).empty() || GroundOf(object) == Constants::TILE_EXTENSION_ID;
    });
    return objects;
}

bool IsPanelOpen(std::string_view panelId)
{
    const GUIService& gui = GameSystem<GUIService>();
    return Contains(gui.globalActivePanels(), panelId) || Contains(gui.stateActivePanels(), panelId);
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
        session.StepSeconds(0.3f);
    else if (const TutorialStep* step = StepShown();
             IsPanelOpen(GUIPanels::kDialogs) || (step && step->dialogType != TutorialDialogType::TUT_INFO_DIALOG))
        driver::Tap(session, Screen::Size() * Vec2(0.55f, 0.99f));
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
    if (seconds > 1.5f) {
        session.Pause();
        session.Resume(seconds);
    }
    session.StepSeconds(seconds > 1.5f ? 0.2f : seconds);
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
    // stands in the way no more.
    std::vector<GameEntity> room = FreeCells(GroundOf(other));
    if (const auto design = DesignOf(other.objectId()); design && GroundOf(other) != Constants::TILE_GRID_ID &&
                                                        Contains(design->positionOnTypeCells, Constants::TILE_GRID_ID))
        std::ranges::copy(FreeCells(Constants::TILE_GRID_ID), std::back_inserter(room));
    std::erase_if(room, [&](GameEntity cell) { return Distance(cell.position(), object.position()) < 2.5f; });
    if (room.empty())
        return;
    const GameEntity cell = *std::ranges::min_element(
        room, {}, [&](GameEntity each) { return Distance(each.position(), other.position()); });
    isMovingAside = true;
    Carry(other, cell);
    isMovingAside = false;
}

std::optional<Vec2> Hands::Grip(GameEntity object, GameEntity destination, bool mayGiveWay)
{
    constexpr int kTriesBeforeGivingWay = 4;
    std::string obstacle;
    for (int tries = 0; tries < 40 && object; ++tries) {
        Settle();
        if (!object)
            break;
        if (destination)
            BringIntoView(session, object.position(), destination.position());
        else
            PanTo(session, object.position());
        const Vec3 before = object ? object.position() : Vec3(0);
        const Vec3 sight = GameSystem<CameraService>().position();
        session.Step();
        const std::optional<Target> target = TargetOf(object);
        if (!target)
            break;
        const bool isAtRest = (object.hasCrewMember() || Distance(before, object.position()) < 0.01f) &&
                              GameSystem<CameraService>().position() == sight;
        obstacle = isAtRest ? ObstacleTo(*target) : "it is moving";
        // A press where something stands in front of it would take hold of that instead.
        const Vec2 grip = FirmGrip(object, target->Grip());
        const GameEntity inFront = obstacle.empty() && !Reaches(object, grip) ? TouchedAt(grip) : GameEntity();
        if (inFront)
            obstacle =
                fmt::format("{} stands in front of it", inFront.hasObjectIdentity() ? inFront.objectId() : "something");
        if (obstacle.empty())
            return grip;
        if (inFront && isAtRest && mayGiveWay && tries >= kTriesBeforeGivingWay)
            return std::nullopt;
        if (inFront && isAtRest)
            MoveAside(inFront, object);                     // a passer-by walks on by himself
        else if (isAtRest && destination && tries % 2 == 0) // it may lie under the HUD
            PanTo(session, (2.0f * before + destination.position()) / 3.0f);
        else if (isAtRest)
            Uncover(object);
        session.Step(3);
    }
    if (object)
        Fail("cannot touch {} on a {} cell: {}", object.objectId(), GroundOf(object), obstacle);
    return std::nullopt;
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
    if (Reaches(object, FirmGrip(object, target->Grip())))
        return true;
    const GameEntity inFront = TouchedAt(target->Grip());
    return inFront && inFront != object && inFront.isDraggable() && !isMovingAside;
}

void Hands::Tap(GameEntity object, int times)
{
    std::optional<Vec2> grip = Grip(object);
    if (!grip)
        return;
    driver::Tap(session, *grip);
    for (int i = 1; i < times && object; ++i) {
        // Between taps a sailor may stroll past, or a bubble open over it.
        if (!Reaches(object, *grip) && !(grip = Grip(object)))
            return;
        Press(session, *grip);
        Release(session);
    }
}

void Hands::Carry(GameEntity object, GameEntity destination)
{
    if (const std::optional<Vec2> grip = Grip(object, destination); grip && destination)
        Drag(*grip, object, destination);
}

void Hands::Merge(GameEntity object, GameEntity twin)
{
    if (const std::optional<Vec2> grip = Grip(object, twin, true); grip && twin)
        return Drag(*grip, object, twin);
    if (object && twin)
        Carry(twin, object);
}

void Hands::Drag(Vec2 grip, GameEntity object, GameEntity destination)
{
    const auto dropPoint = [&]() -> std::optional<Vec2> {
        const std::optional<Target> target = TargetOf(destination); // the crew may have merged it by now
        if (!target)
            return std::nullopt;
        return destination.hasOrderList() ? target->Grip() : target->position;
    };
    Press(session, grip);
    MoveTo(session, FirstStep(grip, dropPoint()), 0);
    if (const std::optional<Vec2> drop = dropPoint()) {
        if (!IsOnScreen(*drop) && !GameSystem<CameraService>().lockCamera)
            Fail("cannot see both ends of a drag on {}: {} at ({:.0f}, {:.0f}) to {} at ({:.0f}, {:.0f})",
                 CurrentLevel()->id, object ? object.objectId() : "?", grip.x, grip.y,
                 destination.hasCell() ? fmt::format("cell {} {}", destination.row(), destination.column())
                                       : destination.objectId(),
                 drop->x, drop->y);
        MoveTo(session, *drop, 0);
    }
    Release(session);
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
