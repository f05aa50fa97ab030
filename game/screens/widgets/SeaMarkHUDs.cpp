/*
 * Drives two widgets that depend on the player's ship. The first compares the ship's distance and
 * free cells with the limits at each update, and shows the tap prompt, the full-hold notice or
 * neither; its button passes the press on to the tap system. The second shows a countdown while
 * its spawner's timer is enabled, then shifts itself sideways if it would cover the ship's
 * picture.
 */
#include "game/screens/widgets/SeaMarkHUDs.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/triggers/TapCommandSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/screens/widgets/ObjectIcons.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TapNerbyShipHUD)
REGISTER_BEHAVIOUR(ZoneGroupSpawnerHUD)

namespace {

void ShowIconOf(GameEntity zoneObject, Image& image)
{
    image.SetSprite(ObjectIcons::OfZoneObject(zoneObject.objectId()));
    // An object without an icon hides the image, so no blank picture is left.
    image.Object()->SetActive(bool(image.sprite));
}

} // namespace

void TapNerbyShipHUD::Awake()
{
    HUD_Object::Awake();
    // The button is optional: without one the bubble still shows but takes no press of its own.
    if (const Handle<Button> button = tapContainer->GetComponent<Button>())
        button->onClick.Add({this, &TapNerbyShipHUD::TapOwner});
}

void TapNerbyShipHUD::TapOwner()
{
    if (entity)
        tapCommands->TapOn(entity);
}

void TapNerbyShipHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    playerShip = sceneSystem->GetPlayerShip();
    ShowIconOf(owner, *icon);
    tapContainer->SetActive(false);
    noSpaceContainer->SetActive(false);
}

void TapNerbyShipHUD::UpdateHUD()
{
    // The kept ship may have no view, at first or later on. It is then looked up again, and the
    // distance waits for the next update, since the new one may have no view either; the
    // containers stay as they are.
    if (!playerShip.hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    // Height is left out of the distance: an offset of (3, 5, 4) counts as 5.
    const Vec3 offset = playerShip.position() - entity.position();
    const bool isNear = Magnitude(Vec2(offset.x, offset.z)) < dataProvider->GetGameConfig()->minShipTapCollectDistance;
    const bool isFull = dataProvider->GetPlayerData()->nonOccupiedShipCellsCount <= 0;
    tapContainer->SetActive(isNear && !isFull);
    noSpaceContainer->SetActive(isNear && isFull);
}

void ZoneGroupSpawnerHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    ShowIconOf(owner, *helperIcon);
}

void ZoneGroupSpawnerHUD::UpdateHUD()
{
    const bool isCounting = entity.hasGroupSpawner() && entity.hasTimedCommand() && entity.timedCommand().enabled;
    Container->SetActive(isCounting);
    if (isCounting) {
        timer->SetText(GameUtils::GetFormattedTime(entity.timedCommand().remainingTime, false));
        KeepClearOfShip();
    }
}

void ZoneGroupSpawnerHUD::KeepClearOfShip()
{
    constexpr float kGap = 16;
    const GameEntity ship = sceneSystem->GetPlayerShip();
    const Handle<Camera> camera = Camera::Active();
    if (!ship.hasView() || !camera)
        return;
    const std::optional<Rect> hull = GameUtils::GetScreenPicture(ship.viewObject(), *camera);
    const Rect plate = DrawnBounds(*Container);
    if (!hull || plate.IsEmpty() || !hull->Overlaps(plate))
        return;
    // The gap is given in canvas units and grows with the window: at twice the canvas height it is
    // 32 pixels.
    const float gap = kGap * Screen::Height() / Constants::SCREEN_HEIGHT;
    const bool isRight = camera->WorldToScreenPoint(entity.position()).x >= hull->Center().x;
    // With a hull from 400 to 600 and a gap of 16, a plate from 550 to 650 on the right moves by
    // 66 and begins at 616; one from 350 to 450 on the left moves by -66 and ends at 384. A
    // spawner level with the hull's centre goes right.
    const float shift = isRight ? hull->Max().x + gap - plate.x : hull->x - gap - plate.Max().x;
    Object()->SetPosition(Object()->Position() + Vec3(shift, 0, 0));
}

} // namespace saltmarrow
