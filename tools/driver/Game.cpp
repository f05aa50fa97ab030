/*
 * Looks up entities of the running game and works out where on the screen a touch can reach them.
 * An entity found by id or cell becomes a target once its view is projected through the active
 * camera and probed with physics picks. These lookups read the state of the moment, so a result
 * can be out of date after the next frame. SavedValue reads stored records as JSON instead.
 */
#include "tools/driver/Game.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/startup/Main.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow::driver {
namespace {

// A point at which a touch finds the view and not something in front of it. A thing of the grid must also be what the
// game takes a press there for, since that is what is then dragged.
std::optional<Vec2> FindGrip(const Camera& camera, GameEntity entity, Vec2 foot)
{
    const ObjectRef view = entity.viewObject();
    const auto findsView = [&](Vec2 point) {
        const ObjectRef picked = Physics::Pick(camera, point);
        return picked && picked->IsChildOf(view) &&
               (!entity.hasGrid() || GameUtils::GetInputTargetOnGrid(point, GameSystem<SceneSystem>(), Camera::Active(),
                                                                     GameSystem<GridService>(), true) == entity);
    };
    // The foot is preferred. After it, each sprite is probed at twelve points, its middle first: a
    // box at (100, 200) of size 40 by 80 is tried first at (120, 240).
    if (findsView(foot))
        return foot;
    for (const Handle<SpriteRenderer>& sprite : view->GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = sprite->ScreenBounds(camera);
        for (float y : {0.5f, 0.3f, 0.7f, 0.85f}) {
            for (float x : {0.5f, 0.3f, 0.7f}) {
                if (const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y); findsView(point))
                    return point;
            }
        }
    }
    return std::nullopt;
}

// The box on the screen that holds the view's pictures.
Rect PictureBounds(const Camera& camera, ObjectRef view)
{
    Rect bounds;
    for (const Handle<SpriteRenderer>& sprite : view->GetComponentsInChildren<SpriteRenderer>()) {
        const Rect own = sprite->ScreenBounds(camera);
        // The first box replaces the empty one, since joining the two would stretch the result to
        // wherever the empty one lies. A view without sprites leaves the box empty.
        bounds = bounds.IsEmpty()
                     ? own
                     : Rect::FromCorners(glm::min(bounds.Min(), own.Min()), glm::max(bounds.Max(), own.Max()));
    }
    return bounds;
}

// Takes one step of a path. In {"boats": [4, 7]}, boats/# gives 2 and boats/1 gives 7, while
// boats/2 gives null, which SavedValue reports as "none".
Json StepInto(const Json& value, const std::string& step)
{
    if (step == "#")
        return value.size();
    if (value.is_object())
        return value.value(step, Json());
    const std::optional<int> index = ParseInt(step);
    // A negative index turns into a huge unsigned number and so fails the same bounds check as one
    // past the end.
    return value.is_array() && index && std::size_t(*index) < value.size() ? value[*index] : Json();
}

} // namespace

bool IsGameRunning()
{
    return std::ranges::any_of(Scene::Roots(), [](const SceneObject* root) {
        const auto* main = root->FindComponent<Main>();
        return main && main->IsRunning();
    });
}

void WaitForLoader()
{
    for (const SceneObject* root : Scene::Roots()) {
        if (const auto* main = root->FindComponent<Main>())
            main->WaitForLoader();
    }
}

std::vector<GameEntity> ObjectsWithId(std::string_view pattern)
{
    // The star must be noticed before it is cut off. A pattern of "*" alone leaves an empty
    // prefix, which matches each entity that has an object id.
    const bool isPrefix = pattern.ends_with('*');
    pattern.remove_suffix(isPrefix ? 1 : 0);
    std::vector<GameEntity> objects = Entities(GameMatcher::ObjectIdentity).ToList();
    std::erase_if(objects, [&](GameEntity object) {
        return isPrefix ? !object.objectId().starts_with(pattern) : object.objectId() != pattern;
    });
    return objects;
}

GameEntity CellAt(int row, int column)
{
    for (GameEntity cell : Entities(GameMatcher::Cell)) {
        if (cell.row() == row && cell.column() == column)
            return cell;
    }
    return {};
}

std::optional<Target> TargetOf(GameEntity entity)
{
    const Handle<Camera> camera = Camera::Active();
    const ObjectRef view = entity.hasView() ? entity.viewObject() : ObjectRef();
    if (!camera || !view || !view->ActiveInHierarchy())
        return std::nullopt;
    const Vec2 foot(camera->WorldToScreenPoint(view->Position()));
    // A view that no probe finds still gives a target: the position is set and only the grip is
    // missing.
    return Target{.position = foot, .grip = FindGrip(*camera, entity, foot)};
}

std::optional<Target> TargetUnder(GameEntity entity, GameEntity cover)
{
    constexpr int kSteps = 24;
    const Handle<Camera> camera = Camera::Active();
    const ObjectRef view = entity.hasView() ? entity.viewObject() : ObjectRef();
    const ObjectRef over = cover.hasView() ? cover.viewObject() : ObjectRef();
    if (!camera || !view || !over || !view->ActiveInHierarchy() || !over->ActiveInHierarchy())
        return std::nullopt;
    const Rect bounds = PictureBounds(*camera, view);
    const auto pointAt = [&](int column, int row) {
        // Samples lie in the middle of their squares: across a box 240 pixels wide they are 10
        // apart, the first 5 from the edge.
        return bounds.Min() + bounds.Size() * Vec2((column + 0.5f) / kSteps, (row + 0.5f) / kSteps);
    };
    const auto isCovered = [&](int column, int row) {
        const Vec2 point = pointAt(column, row);
        const ObjectRef front = Physics::Pick(*camera, point);
        const ObjectRef behind = Physics::Pick(*camera, point, over);
        // A point counts only if the cover is hit first and the entity's view is what the second
        // pick finds; a third object at either place rules it out.
        return front && front->IsChildOf(over) && behind && behind->IsChildOf(view);
    };
    // The picks are made once per point, 1152 in all, because the search below reads the same
    // points over and over.
    std::vector<bool> covered(kSteps * kSteps);
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column)
            covered[row * kSteps + column] = isCovered(column, row);
    }
    // The covered point farthest from any that is not, so that a small sway of either leaves it covered.
    std::optional<Vec2> deepest;
    int depth = 0;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            if (!covered[row * kSteps + column])
                continue;
            // The world beyond the box counts as uncovered, so a point in the first or last column
            // or row starts at 1.
            int clear = std::min({column + 1, row + 1, kSteps - column, kSteps - row});
            for (int other = 0; other < kSteps * kSteps; ++other) {
                if (!covered[other])
                    clear =
                        std::min(clear, std::max(std::abs(other % kSteps - column), std::abs(other / kSteps - row)));
            }
            // A covered point has at least 1, so deepest stays unset only when nothing is covered.
            // Among equals the first in row order wins.
            if (clear > depth) {
                depth = clear;
                deepest = pointAt(column, row);
            }
        }
    }
    return deepest ? std::optional(Target{.position = *deepest}) : std::nullopt;
}

std::string SavedValue(std::string_view key, std::string_view path)
{
    // Asked first because GameSystem would throw before the game runs, whereas here the answer is
    // a plain "none".
    if (!IsGameRunning())
        return "none";
    Json value = GameSystem<DatabaseService>().AsJson(key).Root();
    if (!path.empty()) {
        for (const std::string& step : Split(path, '/'))
            value = StepInto(value, step);
    }
    return value.is_null() ? "none" : value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace saltmarrow::driver
