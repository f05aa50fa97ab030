// How much of a thing a player can see.
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/hud/HUD_Object.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

#include <algorithm>

namespace saltmarrow::driver {
namespace {

// Whether the piece belongs to the widget of that entity.
bool IsWidgetOf(const DrawnPiece& piece, GameEntity entity)
{
    for (const SceneObject* object = piece.object; object;) {
        // The nearest widget on the way up decides, even when it belongs to another entity;
        // objects above it are not asked.
        if (const auto* widget = object->FindComponent<HUD_Object>())
            return widget->entity == entity;
        const ObjectRef parent = object->Parent();
        // A root has no parent, which ends the loop with the answer false.
        object = parent ? &*parent : nullptr;
    }
    return false;
}

// Of the points of its picture, in hundredths, those over which another thing's picture, another thing's widget or
// the interface is drawn.
int CoveredShare(GameEntity entity, const Camera& camera, const std::vector<DrawnPiece>& interface)
{
    constexpr int kSteps = 12;
    const ObjectRef view = entity.viewObject();
    int own = 0;
    int covered = 0;
    for (const Handle<SpriteRenderer>& sprite : view->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->IsActiveAndEnabled() || !sprite->sprite)
            continue;
        const Rect bounds = sprite->ScreenBounds(camera);
        for (int row = 0; row < kSteps; ++row) {
            for (int column = 0; column < kSteps; ++column) {
                // Samples lie in the middle of 12 by 12 cells, so none falls on the edge: across a
                // sprite 120 pixels wide they run from 5 to 115.
                const Vec2 point = bounds.Min() + bounds.Size() * Vec2((column + 0.5f) / kSteps, (row + 0.5f) / kSteps);
                const ObjectRef front = Physics::Pick(camera, point);
                const bool isInFront = front && front->IsChildOf(view);
                // When something else is in front, a second pick leaves that out and shows whether
                // the entity comes next. Two foreign things over the same point therefore drop it
                // from the count altogether.
                const ObjectRef behind = isInFront || !front ? ObjectRef() : Physics::Pick(camera, point, front);
                if (!isInFront && !(behind && behind->IsChildOf(view)))
                    continue; // not a point of its picture, or one that is too deep to tell
                ++own;
                const bool isUnderInterface = std::ranges::any_of(interface, [&](const DrawnPiece& piece) {
                    // The entity's own widget does not count as cover.
                    return piece.ShownBounds().Contains(point) && !IsWidgetOf(piece, entity);
                });
                // A point adds one at most, even if both a thing and the interface lie over it.
                covered += !isInFront || isUnderInterface;
            }
        }
    }
    // With no point found the entity counts as wholly covered. Otherwise the division rounds down:
    // 36 of 144 gives 25, and 1 of 144 gives 0.
    return own == 0 ? 100 : covered * 100 / own;
}

std::string Covered(Session&, Arguments& arguments)
{
    const std::string id = arguments.Text("an object id");
    const Handle<Camera> camera = Camera::Active();
    std::vector<DrawnPiece> interface;
    // The interface is listed once and shared by all the entities measured below.
    for (const Canvas* canvas : Canvas::All())
        ListDrawn(canvas->ObjectUnchecked(), interface, Fading::Counted);
    // Stays 0 when there is no active camera or no such object has an active view, so 0 alone does
    // not prove that something is in sight.
    int most = 0;
    for (GameEntity entity : ObjectsWithId(id)) {
        if (camera && entity.hasView() && entity.viewObject()->ActiveInHierarchy())
            most = std::max(most, CoveredShare(entity, *camera, interface));
    }
    return Say(most);
}

const bool addedFacts = Add<Fact>({
    {"covered", "ID",
     "of the picture of the most covered such object, the hundredths over which another thing, a widget or the "
     "interface is drawn",
     Covered},
});

} // namespace
} // namespace saltmarrow::driver
