#include "game/sea/guidance/GuidanceHUDs.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/sea/ships/Afloat.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(MarkerPathDistanceHUD)
REGISTER_BEHAVIOUR(PointOfInterestHUD)

void MarkerPathDistanceHUD::UpdateHUD()
{
    const auto& [from, target] = entity.markerPath();
    const bool isShown = from.hasView() && target.hasView() &&
                         !Utils::IsRenderedOnScreen(target.position(), cameraService->activeCamera());
    Container->SetActive(isShown);
    if (!isShown)
        return;
    const Vec3 span = target.position() - from.position();
    distanceText->SetText(fmt::format("{:.1f} km", Magnitude(Vec2(span.x, span.z))));
}

void PointOfInterestHUD::Awake()
{
    HUD_Object::Awake();
    const IntRange band = dataProvider->GetGameConfig()->pointInterestMinMaxDistance;
    fadeSqrDistance = Squared(band.max) - Squared(band.min);
}

void PointOfInterestHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    const std::string icon = database->Get<ZoneObjectData>(owner.pointOfInterest().pointEntity.objectId())->icon;
    emptyObjectImage->SetActive(icon.empty());
    iconImage->Object()->SetActive(!icon.empty());
    if (!icon.empty())
        iconImage->sprite = spriteAtlas->GetSprite(icon);
}

void PointOfInterestHUD::UpdateHUD()
{
    if (!IsAfloat(playerShip))
        playerShip = sceneSystem->GetPlayerShip();
    const GameEntity marked = entity.pointOfInterest().pointEntity;
    if (!playerShip || !marked.hasView())
        return;

    pin->SetLocalEulerAngles({0, 0, -SignedAngle(-kForward, playerShip.position() - entity.position(), kUp)});
    canvasGroup->alpha = Clamp01(std::pow(1 - SqrDistance(playerShip, marked) / fadeSqrDistance, 3.0f));
}

} // namespace saltmarrow
