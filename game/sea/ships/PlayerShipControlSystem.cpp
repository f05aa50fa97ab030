/*
 * Turns a drag into a direction in the ship's stats. HandleDragStart notes whether the drag began
 * on the UI; HandleDrag then finds the ship, fixes the ring's centre at the first touch, draws
 * ring and knob and writes the direction. The end of the drag, or a cancel, takes all that back.
 * The ship and the centre are held for one drag.
 */
#include "game/sea/ships/PlayerShipControlSystem.h"

#include "engine/render/Screen.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/sea/ships/Afloat.h"
#include "game/sea/ships/JoystickHUD.h"

namespace saltmarrow {

void PlayerShipControlSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
}

void PlayerShipControlSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    joystickHud = FactoryPool::GetPooled(database->GetAssetPath("joystick_hud"), guiService->Canvas())
                      ->GetComponent<JoystickHUD>();
    joystickHud->Disable();
    DrawJoystickUnderPanels();
}

// A thumb that is still down when a dialog or a panel opens would otherwise leave the ring drawn over it.
void PlayerShipControlSystem::DrawJoystickUnderPanels()
{
    int above = -1;
    for (const char* hud : {GUIPanels::kZoneHud, GUIPanels::kArenaHud}) {
        const Handle<GUIPanelView> view = guiService->GetPanelView(hud);
        if (view && view->Object()->Parent() == joystickHud->Object()->Parent())
            above = std::max(above, view->Object()->SiblingIndex());
    }
    // Right after the higher of the two HUDs, and so under what comes later among the siblings.
    if (above >= 0)
        joystickHud->Object()->SetSiblingIndex(above + 1);
}

void PlayerShipControlSystem::TearDown()
{
    ClearShipTargetDirection();
    if (joystickHud)
        joystickHud->Object()->SetActive(false);
    joystickHud = {};
    dragOnUI = false;
}

bool PlayerShipControlSystem::HandleDragStart(Vec2)
{
    dragOnUI = GestureService::IsOnUI();
    return false;
}

bool PlayerShipControlSystem::MoveTowardTouchPos(Vec2 finger)
{
    // GetPlayerShip may clear the centre, so it has to run before TrySetCenterPosition.
    if (dragOnUI || !GetPlayerShip()) {
        ClearShipTargetDirection();
        return false;
    }

    TrySetCenterPosition(finger);
    const Vec2 knob = ClampCenterPositionDistanceFrom(finger);
    joystickHud->Enable();
    joystickHud->UpdatePos(centerPos, knob);

    // Normalised, so how far the finger is pulled doesn't reach the ship. Screen y becomes world
    // z.
    const Vec2 direction = Normalized(finger - centerPos);
    playerShip.zoneObjectStats().targetDirection = Vec3(direction.x, 0, direction.y);
    return true;
}

bool PlayerShipControlSystem::ClearShipTargetDirection()
{
    if (joystickHud)
        joystickHud->Disable();
    centerPos = Vec2(0);

    // Emptied before the stats are looked at, so the next drag looks the ship up anew even when
    // this one has none.
    const GameEntity steered = std::exchange(playerShip, {});
    if (!steered.hasZoneObjectStats())
        return false;
    steered.zoneObjectStats().targetDirection.reset();
    return true;
}

GameEntity PlayerShipControlSystem::GetPlayerShip()
{
    if (!IsAfloat(playerShip)) {
        // A new ship starts from a new centre, under the finger at that moment.
        centerPos = Vec2(0);
        playerShip = sceneSystem->GetPlayerShip();
    }
    return playerShip;
}

void PlayerShipControlSystem::TrySetCenterPosition(Vec2 finger)
{
    if (centerPos == Vec2(0))
        centerPos = finger;
}

Vec2 PlayerShipControlSystem::ClampCenterPositionDistanceFrom(Vec2 finger)
{
    // The radius is in units of the canvas, like the ring that shows it.
    const float radius = gameConfig->joystickRadius * Screen::Height() / Constants::SCREEN_HEIGHT;
    // On a screen twice SCREEN_HEIGHT tall, a joystickRadius of 100 makes 200 pixels; a finger 300
    // to the right gives a pull of 200.
    const Vec2 pull = ClampMagnitude(finger - centerPos, radius);
    // In that example the centre follows by the other 100, so the knob lands on the finger;
    // without canDragJoystick the knob stops 200 from the centre.
    if (gameConfig->canDragJoystick && Distance(finger, centerPos) > radius)
        centerPos = finger - pull;
    return centerPos + pull;
}

} // namespace saltmarrow
