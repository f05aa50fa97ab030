#include "game/framework/hud/HUD_Service.h"

#include "engine/render/Camera.h"
#include "game/core/components/ViewComponents.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/factory/FadesUnderPanels.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

namespace {

// A widget shows until its pivot is this fraction of the screen beyond the edge.
constexpr float kViewportMargin = 0.2f;

void Follow(HUD_Object& hud, Vec3 pivot, Camera& camera)
{
    const Vec3 onScreen = camera.WorldToScreenPoint(pivot);
    const bool visible = Utils::IsScreenPointVisible(onScreen, kViewportMargin);
    if (hud.Container->ActiveSelf() != visible)
        hud.Container->SetActive(visible);
    if (visible) {
        hud.Object()->SetPosition(onScreen);
        hud.UpdateHUD();
    }
}

// Every widget stands in the world, behind the panels and bars, and so goes while it would muddle them.
void KeepUnderInterface(HUD_Object& hud)
{
    if (hud.Container && hud.Container->HasRect() && !hud.Container->FindComponent<FadesUnderPanels>())
        hud.Container->AddComponent<FadesUnderPanels>();
}

} // namespace

void HUD_Service::Initialize()
{
    HUDParent = SceneObject::CreateUI(std::string(kWidgetLayer), guiService->Canvas());
    HUDParent->SetAsFirstSibling();
}

void HUD_Service::Execute()
{
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera)
        return;

    // The list is taken anew only after widgets were assigned or removed: walking the map each frame would cost
    // more than the widgets' own updates. A widget may assign and remove widgets as it updates; until one does,
    // the list holds.
    if (listedChanges != changes) {
        shownNow.clear();
        for (const auto& [entity, hud] : activeHUDs)
            shownNow.emplace_back(entity, hud);
        listedChanges = changes;
    }
    const int changesBefore = changes;

    std::vector<GameEntity> hidden;
    for (const auto& [entity, listed] : shownNow) {
        const Handle<HUD_Object> hud = changes == changesBefore ? listed : GetHUD(entity);
        const ViewComponent* view = hud && entity.hasView() ? &entity.view() : nullptr;
        if (!view || !view->view->ActiveSelf())
            hidden.push_back(entity);
        else
            Guard(hud->Object()->Name(), [&] { Follow(*hud, view->HUDPivot->Position(), *camera); });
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
        KeepUnderInterface(*hud);
        hud->Setup(hudId, entity);
    } catch (...) {
        widget->SetActive(false);
        throw;
    }
    RemoveHUD(entity); // in case Setup assigned one
    activeHUDs[entity] = hud;
    ++changes;
    return hud;
}

void HUD_Service::RemoveHUD(GameEntity entity)
{
    const Handle<HUD_Object> hud = GetHUD(entity);
    if (activeHUDs.erase(entity))
        ++changes;
    if (hud)
        hud->Disable();
}

Handle<HUD_Object> HUD_Service::GetHUD(GameEntity entity) const
{
    const auto found = activeHUDs.find(entity);
    return found == activeHUDs.end() ? Handle<HUD_Object>() : found->second;
}

} // namespace saltmarrow
