/*
 * Keeps a pooled marker on the mini map panel for each mapped entity. Initialize must run first,
 * since it loads the marker ids, the squared radius and the container that the rest reads. While
 * the panel is open, Execute measures each matching entity from the player's ship and hands it to
 * PlaceMarker or RemoveMarker. Leaving the radius, being destroyed or closing the panel switches a
 * marker off and drops its entry from the map.
 */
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
    // Must name the same object and method as the constructor's Add, or the context would go on
    // calling a destroyed system.
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Remove({this, &MiniMapHUDSystem::RemoveMarker});
}

void MiniMapHUDSystem::Initialize()
{
    const GameConfig& config = *dataProvider->GetGameConfig();
    for (const auto& [typeId, markerId] : config.miniMapNavigators)
        navigatorConfigToDictionary[typeId] = markerId;
    // Squared once here, so that Execute can compare without a square root. A radius of 20 gives
    // 400: an entity 12 and 15 units off comes to 369 and is shown, while one at exactly 400 is
    // not.
    showInMapSqrDistance = config.miniMapCoverageRadius * config.miniMapCoverageRadius;
    container =
        guiService->GetPanelView(GUIPanels::kMiniMap)->AssignController(this)->ViewObject("navigators_container");
}

void MiniMapHUDSystem::OnDisappear()
{
    // The exchange empties the map before the loop, so the next opening starts with markers
    // fetched anew.
    for (const auto& [entity, marker] : std::exchange(mappedNavigators, {}))
        marker.view->SetActive(false);
    updateMinimap = false;
    playerShip = {};
}

void MiniMapHUDSystem::Execute()
{
    if (!updateMinimap)
        return;
    // The ship is looked up again whenever the cached one has no view, as after OnDisappear. If
    // there is still none, the markers stay as they are.
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();
    if (!playerShip.hasView())
        return;

    // Markers are interface objects, so placing them moves nothing at sea.
    const Vec3 ship = playerShip.position();
    using namespace GameMatcher;
    for (GameEntity entity : Entities(AllOf(ObjectIdentity, View, MinimapNavigator))) {
        const Vec3 fromShip = entity.position() - ship;
        if (SqrMagnitude(fromShip) < showInMapSqrDistance)
            PlaceMarker(entity, fromShip);
        else
            RemoveMarker(entity);
    }
}

void MiniMapHUDSystem::PlaceMarker(GameEntity entity, Vec3 fromShip)
{
    auto mapped = mappedNavigators.find(entity);
    if (mapped == mappedNavigators.end()) {
        // An empty id means the type has no marker, so nothing is fetched or stored for it.
        const std::string& markerId = navigatorConfigToDictionary[entity.typeId()];
        if (markerId.empty())
            return;
        const ObjectRef marker = FactoryPool::GetPooled(database->GetAssetPath(markerId), container);
        mapped = mappedNavigators.emplace(entity, Marker{marker}).first;
    }
    Marker& marker = mapped->second;
    // The sea's x and z become the map's x and y. With a scale of 2, an offset of (10, 5, -4)
    // lands at (20, -8, 0).
    marker.view->SetLocalPosition(Vec3(fromShip.x, fromShip.z, 0) * dataProvider->GetGameConfig()->miniMapScaleValue);
    // Working out a heading from a turn is dear, and most things at sea keep theirs.
    const Quat turn = entity.transform().LocalRotation();
    // isTurned guards a new marker, whose default turns are not yet real. The last test catches a
    // marker whose own rotation was changed since it was set.
    if (marker.isTurned && turn == marker.turn && marker.view->LocalRotation() == marker.shown)
        return;
    // A heading of 0 gives 90 and a heading of 90 gives 0.
    marker.view->SetLocalEulerAngles({0, 0, 90 - entity.localEulerAngles().y});
    marker.turn = turn;
    marker.shown = marker.view->LocalRotation();
    marker.isTurned = true;
}

void MiniMapHUDSystem::RemoveMarker(GameEntity entity)
{
    // An entity that was never mapped yields an empty node, and nothing happens.
    if (const auto removed = mappedNavigators.extract(entity))
        removed.mapped().view->SetActive(false);
}

} // namespace saltmarrow
