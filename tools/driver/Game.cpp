#include "tools/driver/Game.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/Contexts.h"
#include "game/core/startup/Main.h"

namespace saltmarrow::driver {
namespace {

// A point at which a tap finds the view and not something in front of it.
std::optional<Vec2> FindGrip(const Camera& camera, ObjectRef view, Vec2 foot)
{
    const auto findsView = [&](Vec2 point) {
        const ObjectRef picked = Physics::Pick(camera, point);
        return picked && picked->IsChildOf(view);
    };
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

Json StepInto(const Json& value, const std::string& step)
{
    if (step == "#")
        return value.size();
    if (value.is_object())
        return value.value(step, Json());
    const std::optional<int> index = ParseInt(step);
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
    return Target{.position = foot, .grip = FindGrip(*camera, view, foot)};
}

std::string SavedValue(std::string_view key, std::string_view path)
{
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
