/*
 * Centres the camera and its boundary on a ship. One explicit reposition chooses the ship, and
 * Execute repeats it until TearDown clears the entity.
 */
#include "game/framework/camera/ShipCameraSystem.h"

#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/camera/CameraService.h"

namespace saltmarrow {

void ShipCameraSystem::Execute()
{
    if (!disable && followZoneObject.hasZoneObjectStats())
        RepositionTo(followZoneObject);
}

void ShipCameraSystem::TearDown()
{
    followZoneObject = {};
}

void ShipCameraSystem::RepositionCameraToPlayerShip()
{
    RepositionTo(sceneSystem->GetPlayerShip());
}

void ShipCameraSystem::RepositionTo(GameEntity ship)
{
    if (!ship.hasView() || ship.isDestroyZoneEntity())
        return;
    const Ptr<const GameConfig> config = dataProvider->GetGameConfig();
    const Vec3 overShip = ship.position() + Vec3(config->cartCameraPosOffset);
    // Comes before the moves, since SetPosition clamps to the boundary in force; overShip is the
    // new centre and so passes unclamped.
    cameraService->SetBoundary(overShip, config->cameraBoundaryRadius);
    cameraService->SetPosition(cameraService->position());
    cameraService->SetPosition(overShip);
    // Reached only by a ship that passed the check above, so a refused one does not replace the
    // ship being followed.
    followZoneObject = ship;
}

} // namespace saltmarrow
