#pragma once

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Camera;
class CameraService;
class DatabaseService;
class GUIService;

// Keeps at most one widget over each entity, behind every panel. A HUD id is the asset id of the widget's template.
class HUD_Service final : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

    // A widget of the same id stays as it is; one of another id is replaced.
    Handle<HUD_Object> AssignHUD(const std::string& id, GameEntity entity);
    void RemoveHUD(GameEntity entity);
    Handle<HUD_Object> GetHUD(GameEntity entity) const;

    // Throws when the entity has a widget of another class.
    template <class T>
    Handle<T> GetHUD(GameEntity entity) const
    {
        const Handle<HUD_Object> hud = GetHUD(entity);
        if (hud && !hud.As<T>())
            Fail("The HUD \"{}\" is no {}", hud->id, TypeName<T>());
        return hud.As<T>();
    }

private:
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<CameraService> cameraService;
    ObjectRef HUDParent;
    OrderedMap<GameEntity, Handle<HUD_Object>> activeHUDs;
    // Counts what is assigned and removed, so that a frame can tell whether its list of widgets still holds.
    int changes = 0;
    // The widgets in the order of the map, as they were when `changes` was `listedChanges`.
    std::vector<std::pair<GameEntity, Handle<HUD_Object>>> shownNow;
    int listedChanges = -1;
};

} // namespace saltmarrow
