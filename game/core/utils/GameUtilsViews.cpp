/*
 * Helpers for the scene objects behind entities: picking what lies under a screen point, ordering
 * and tiling sprites, starting flashes and reading the frame rate. The sorting overloads that take
 * an entity reduce it to its view and hand it to the overload that takes an object. A missing view
 * becomes a null object, which yields an empty list, so those calls do nothing. Flashes are only
 * started here, by writing their state into a component that later flashes use again.
 */
#include "game/core/utils/GameUtils.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/core/behaviours/FPSCounterMB.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow::GameUtils {

namespace {

// Written both to the component and to the overlay, so the two agree from the moment a flash
// starts.
constexpr float kFlashStart = 0.9f;

Handle<FPSCounterMB> fpsCounter;

ObjectRef ViewOf(GameEntity entity)
{
    return entity.hasView() ? entity.viewObject() : ObjectRef();
}

// Null gives an empty list, which spares the callers a check of their own.
template <class T>
std::vector<Handle<T>> AllUnder(ObjectRef object)
{
    return object ? object->GetComponentsInChildren<T>(true) : std::vector<Handle<T>>();
}

// Gives the renderers consecutive numbers in the order of the list: three of them numbered from
// 500 get 500, 501 and 502. The caller's number is a copy and stays as it was.
template <class T>
void NumberFrom(int sortingOrder, ObjectRef object)
{
    for (const Handle<T>& renderer : AllUnder<T>(object))
        renderer->sortingOrder = sortingOrder++;
}

std::vector<Handle<SpriteRenderer>> TiledSprites(ObjectRef object, bool includeChild)
{
    if (!object)
        return {};
    return includeChild ? object->GetComponentsInChildren<SpriteRenderer>() : object->GetComponents<SpriteRenderer>();
}

// Serves both flasher components through the field names they share. A call during a running flash
// starts it again from the full overlay.
template <class Flasher>
void StartFlash(Flasher& flasher, float length)
{
    flasher.lerpAmount = kFlashStart;
    flasher.lerpLength = length;
    flasher.SetOverlay(kFlashStart);
}

// Looks for the widget's flasher and makes one on an entity of its own at the first flash. The
// graphics are gathered at that moment; a flasher that is found is returned without gathering them
// again.
UIFlasherComponent& FlasherOf(ObjectRef widget)
{
    for (GameEntity entity : Entities(GameMatcher::UIFlasher))
        if (entity.uIFlasher().instanceId == widget)
            return entity.uIFlasher();
    return CreateEntity().AddUIFlasher({.instanceId = widget, .graphics = AllUnder<Graphic>(widget)});
}

} // namespace

ObjectRef GetInputTarget(Vec2 screenPos, Handle<Camera> camera, ObjectRef ignored)
{
    return Physics::Pick(*camera, screenPos, ignored);
}

GameEntity GetInputTarget(Vec2 screenPos, const SceneSystem& sceneSystem, Handle<Camera> camera, ObjectRef ignored)
{
    const ObjectRef target = GetInputTarget(screenPos, camera, ignored);
    return target ? sceneSystem.GetEntityWithView(target) : GameEntity();
}

Vec3 GetPlaneTouchPos(Vec2 screenPos, Handle<Camera> camera)
{
    return camera->ScreenToGround(screenPos);
}

GameEntity GetInputCellOnGrid(Vec2 screenPos, Handle<Camera> camera, const GridService& gridService)
{
    return gridService.GetCell(GetPlaneTouchPos(screenPos, camera));
}

// The object picked directly wins, unless forceOnGrid is set and it has no grid component. Then
// the cell under the ground point decides, and its occupant is returned even if that is empty.
// Outside the grid the picked target comes back after all.
GameEntity GetInputTargetOnGrid(Vec2 screenPos, const SceneSystem& sceneSystem, Handle<Camera> camera,
                                GridService& gridService, bool forceOnGrid, ObjectRef ignored)
{
    const GameEntity target = GetInputTarget(screenPos, sceneSystem, camera, ignored);
    if (target && (!forceOnGrid || target.hasGrid()))
        return target;
    const GameEntity cell = GetInputCellOnGrid(screenPos, camera, gridService);
    return cell ? cell.cell().occupant : target;
}

// The smallest rectangle around the visible sprites: bounds of (10, 10) to (30, 40) and (20, 5) to
// (50, 30) give (10, 5) to (50, 40). No visible sprite gives an empty optional.
std::optional<Rect> GetScreenPicture(ObjectRef view, const Camera& camera)
{
    std::optional<Rect> picture;
    for (const Handle<SpriteRenderer>& sprite : AllUnder<SpriteRenderer>(view)) {
        if (!sprite->IsActiveAndEnabled() || !sprite->sprite)
            continue;
        const Rect bounds = sprite->ScreenBounds(camera);
        picture =
            picture ? Rect::FromCorners(glm::min(picture->Min(), bounds.Min()), glm::max(picture->Max(), bounds.Max()))
                    : bounds;
    }
    return picture;
}

void SetSortingLayer(GameEntity entity, const std::string& layerName)
{
    SetSortingLayer(ViewOf(entity), layerName);
}

void SetSortingLayer(ObjectRef object, const std::string& layerName)
{
    const SortingLayer layer(layerName);
    for (const Handle<Drawable>& renderer : AllUnder<Drawable>(object)) {
        renderer->sortingLayer = layer;
        // The order goes back to 0 with the layer, so a caller who wants both has to set the order
        // afterwards.
        renderer->sortingOrder = 0;
    }
}

void SetSpriteSortingOrder(GameEntity entity, int sortingOrder)
{
    SetSpriteSortingOrder(ViewOf(entity), sortingOrder);
}

void SetSpriteSortingOrder(ObjectRef object, int sortingOrder)
{
    NumberFrom<SpriteRenderer>(sortingOrder, object);
}

void SetRendererSortingOrder(GameEntity entity, int sortingOrder)
{
    SetRendererSortingOrder(ViewOf(entity), sortingOrder);
}

void SetRendererSortingOrder(ObjectRef object, int sortingOrder)
{
    NumberFrom<Drawable>(sortingOrder, object);
}

// The greater the z, the lower the order: z 2.5 gives -250 and z 1 gives -100. The fraction is cut
// off towards zero, so depths less than 0.01 apart can share a number.
int GetBaseSortingOrder(GameEntity entity)
{
    return TruncToInt(entity.zPosition() * -100);
}

void SetMaterialTiling(ObjectRef object, Vec2 tiling, bool includeChild)
{
    for (const auto& sprite : TiledSprites(object, includeChild))
        sprite->tiling = tiling;
}

void SetMaterialOffset(ObjectRef object, Vec2 offset, bool includeChild)
{
    for (const auto& sprite : TiledSprites(object, includeChild))
        sprite->tilingOffset = offset;
}

// Each axis moves by itself. An offset past 1 or -1 starts again from 0: 0.95 plus 0.1 gives 0,
// while exactly 1 is kept.
void AddOffsetMaterial(ObjectRef object, Vec2 amount, bool includeChild)
{
    const auto wrapped = [](float offset) { return std::abs(offset) > 1 ? 0 : offset; };
    for (const auto& sprite : TiledSprites(object, includeChild))
        sprite->tilingOffset = {wrapped(sprite->tilingOffset.x + amount.x), wrapped(sprite->tilingOffset.y + amount.y)};
}

void Flash2D(GameEntity entity, float flashLerpLength)
{
    if (!entity.hasView())
        return;
    // The sprites are gathered at the entity's first flash only; later flashes use the list in the
    // component.
    if (!entity.hasFlasher2D())
        entity.AddFlasher2D({.flashers = AllUnder<SpriteRenderer>(entity.viewObject())});
    StartFlash(entity.flasher2D(), flashLerpLength);
}

void FlashUI(ObjectRef parent, float flashLerpLength)
{
    StartFlash(FlasherOf(parent), flashLerpLength);
}

void FlashUI(const std::string& panelId, const std::string& viewId, GUIService& guiService, float flashLerpLength)
{
    FlashUI(guiService.GetPanelView(panelId)->ViewObject(viewId), flashLerpLength);
}

void CreateFPSCounter()
{
    fpsCounter = SceneObject::Create("_kelm_fps_counter")->AddComponent<FPSCounterMB>();
}

// Reads "0" until CreateFPSCounter has run.
std::string GetFramesPerSecond()
{
    return fpsCounter ? fpsCounter->FramePerSecond() : "0";
}

} // namespace saltmarrow::GameUtils
