// The mini map: a marker for everything near the player's ship that carries the navigator flag.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/gui/IGUIController.h"

#include <unordered_map>

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class GUIService;
class SceneSystem;

class MiniMapHUDSystem final : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    MiniMapHUDSystem();
    ~MiniMapHUDSystem() override;

    void Initialize() override;
    void Execute() override;

    void OnRefresh() override {}
    void OnAppear() override { updateMinimap = true; }
    void OnDisappear() override;

private:
    struct Marker {
        ObjectRef view;
        // The entity's turn when the marker was last turned to match, and the marker's turn then.
        Quat turn{};
        Quat shown{};
        bool isTurned = false;
    };

    void PlaceMarker(GameEntity entity, Vec3 fromShip);
    void RemoveMarker(GameEntity entity);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<SceneSystem> sceneSystem;

    // The asset id of a marker's template by the entity's type.
    OrderedMap<std::string, std::string> navigatorConfigToDictionary;
    std::unordered_map<GameEntity, Marker> mappedNavigators;
    ObjectRef container;
    GameEntity playerShip;
    float showInMapSqrDistance = 0;
    bool updateMinimap = false;
};

} // namespace saltmarrow
