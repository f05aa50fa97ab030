#include "game/screens/sea/MiniMapHUDSystem.h"

#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"

namespace saltmarrow {

MiniMapHUDSystem::MiniMapHUDSystem()
{
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Add({this, &MiniMapHUDSystem::RemoveMarker});
}

MiniMapHUDSystem::~MiniMapHUDSystem()
{
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Remove({this, &MiniMapHUDSystem::RemoveMarker});
}

void MiniMapHUDSystem::Initialize()
{
    const GameConfig& config = *dataProvider->GetGameConfig();
    for (const auto& [typeId, markerId] : config.miniMapNavigators)
        navigatorConfigToDictionary[typeId] = markerId;
    showInMapSqrDistance = config.miniMapCoverageRadius * config.miniMapCoverageRadius;
    container =
        guiService->GetPanelView(GUIPanels::kMiniMap)->AssignController(this)->ViewObject("navigators_container");
}

void MiniMapHUDSystem::OnDisappear()
{
    for (const auto& [entity, marker] : std::exchange(mappedNavigators, {}))
        marker->SetActive(false);
    updateMinimap = false;
    playerShip = {};
}

void MiniMapHUDSystem::Execute()
{
    if (!updateMinimap)
        return;
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();
    if (!playerShip.hasView())
        return;

    using namespace GameMatcher;
    for (GameEntity entity : Entities(AllOf(ObjectIdentity, View, MinimapNavigator))) {
        const Vec3 fromShip = entity.position() - playerShip.position();
        if (SqrMagnitude(fromShip) < showInMapSqrDistance)
            PlaceMarker(entity, fromShip);
        else
            RemoveMarker(entity);
    }
}

void MiniMapHUDSystem::PlaceMarker(GameEntity entity, Vec3 fromShip)
{
    if (!mappedNavigators.contains(entity)) {
        const std::string& markerId = navigatorConfigToDictionary[entity.typeId()];
        if (markerId.empty())
            return;
        mappedNavigators[entity] = FactoryPool::GetPooled(database->GetAssetPath(markerId), container);
    }
    const ObjectRef marker = mappedNavigators[entity];
    marker->SetLocalPosition(Vec3(fromShip.x, fromShip.z, 0) * dataProvider->GetGameConfig()->miniMapScaleValue);
    marker->SetLocalEulerAngles({0, 0, 90 - entity.localEulerAngles().y});
}

void MiniMapHUDSystem::RemoveMarker(GameEntity entity)
{
    if (const auto removed = mappedNavigators.extract(entity))
        removed.mapped()->SetActive(false);
}

} // namespace saltmarrow
