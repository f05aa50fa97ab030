#include "game/framework/hud/HUD_Service.h"

#include "game/core/data/DatabaseService.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

namespace {

// A widget shows until its pivot is this fraction of the screen beyond the edge.
constexpr float kViewportMargin = 0.2f;

void Follow(HUD_Object& hud, GameEntity entity, Handle<Camera> camera)
{
    const Vec3 pivot = entity.HUDPivot();
    const bool visible = Utils::IsVisible(pivot, camera, kViewportMargin);
    if (hud.Container->ActiveSelf() != visible)
        hud.Container->SetActive(visible);
    if (visible) {
        hud.Object()->SetPosition(camera->WorldToScreenPoint(pivot));
        hud.UpdateHUD();
    }
}

} // namespace

void HUD_Service::Initialize()
{
    HUDParent = SceneObject::CreateUI("_HUDParent", guiService->Canvas());
    HUDParent->SetAsFirstSibling();
}

void HUD_Service::Execute()
{
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera)
        return;

    // A widget may assign and remove widgets as it updates.
    std::vector<GameEntity> entities;
    for (const auto& [entity, hud] : activeHUDs)
        entities.push_back(entity);

    std::vector<GameEntity> hidden;
    for (GameEntity entity : entities) {
        const Handle<HUD_Object> hud = GetHUD(entity);
        if (!hud || !entity.hasView() || !entity.viewObject()->ActiveSelf())
            hidden.push_back(entity);
        else
            Guard(hud->Object()->Name(), [&] { Follow(*hud, entity, camera); });
    }
    for (GameEntity entity : hidden)
        RemoveHUD(entity);
}

Handle<HUD_Object> HUD_Service::AssignHUD(const std::string& id, GameEntity entity)
{
    if (const Handle<HUD_Object> shown = GetHUD(entity); shown && shown->id == id)
        return shown;

    const std::string hudId = id; // it may belong to the widget that now goes
    RemoveHUD(entity);
    const std::string path = database->GetAssetPath(hudId);
    const ObjectRef widget = FactoryPool::GetPooled(path, HUDParent);
    const Handle<HUD_Object> hud = widget->GetComponent<HUD_Object>();
    try {
        if (!hud)
            Fail("The template {} of the HUD \"{}\" has no HUD_Object", path, hudId);
        hud->Setup(hudId, entity);
    } catch (...) {
        widget->SetActive(false);
        throw;
    }
    RemoveHUD(entity); // in case Setup assigned one
    activeHUDs[entity] = hud;
    return hud;
}

void HUD_Service::RemoveHUD(GameEntity entity)
{
    const Handle<HUD_Object> hud = GetHUD(entity);
    activeHUDs.erase(entity);
    if (hud)
        hud->Disable();
}

Handle<HUD_Object> HUD_Service::GetHUD(GameEntity entity) const
{
    const auto found = activeHUDs.find(entity);
    return found == activeHUDs.end() ? Handle<HUD_Object>() : found->second;
}

} // namespace saltmarrow
