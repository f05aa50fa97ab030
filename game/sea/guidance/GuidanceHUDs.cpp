#include "game/sea/guidance/GuidanceHUDs.h"

#include "engine/render/Camera.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/Utils.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/framework/hud/KeepOnScreen.h"
#include "game/framework/hud/KeepsApart.h"
#include "game/sea/ships/Afloat.h"

#include <algorithm>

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
    KeepOffWhatMatters(from, target);
}

void MarkerPathDistanceHUD::KeepOffWhatMatters(GameEntity from, GameEntity target)
{
    const Handle<Camera> camera = cameraService->activeCamera();
    const Rect drawn = DrawnBounds(*Container);
    if (!camera || drawn.IsEmpty())
        return;
    const Vec2 size = drawn.Size();
    const Vec2 rest(Object()->Position());
    const Vec2 shipAt(camera->WorldToScreenPoint(from.position()));
    const Vec2 along = Normalized(rest - shipAt);
    if (along == Vec2(0))
        return;
    const Handle<KeepsApart> apart = Container->GetComponent<KeepsApart>();
    const Insets margins = apart ? apart->margins : Insets{};
    const std::vector<Rect> pictures = WhatMatters(from, target);
    const auto isClear = [&](Vec2 centre) {
        const Rect box{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
        // One that the window's edge would push back is no place for it.
        if (ShiftOntoScreen(box, margins) != Vec2(0))
            return false;
        return std::ranges::none_of(pictures, [&](const Rect& picture) { return box.Overlaps(picture); });
    };
    // Out along the way first, a third of its height at a time, up to the target; then to either side of the way.
    const float stride = size.y / 3;
    const float reach = Distance(shipAt, Vec2(camera->WorldToScreenPoint(target.position())));
    const Vec2 across(-along.y, along.x);
    for (const float side : {0.0f, 1.0f, -1.0f}) {
        for (float out = 0; out <= reach; out += stride) {
            const Vec2 centre = rest + along * out + across * side * size.y;
            if (isClear(centre)) {
                Object()->SetPosition(Vec3(centre, Object()->Position().z));
                return;
            }
        }
    }
}

std::vector<Rect> MarkerPathDistanceHUD::WhatMatters(GameEntity from, GameEntity target)
{
    const Handle<Camera> camera = cameraService->activeCamera();
    const Ptr<MissionProgressionData> missions = dataProvider->GetMissionProgressionData();
    const std::string asked =
        missions && missions->currentMission ? missions->currentMission->triggerObject : std::string();
    std::vector<Rect> pictures;
    for (const GameEntity object : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity))) {
        const bool matters = object == from || object == target || (!asked.empty() && object.objectId() == asked) ||
                             CanBePickedUp(object.objectId());
        if (!matters || object.isDestroyZoneEntity())
            continue;
        if (const std::optional<Rect> picture = GameUtils::GetScreenPicture(object.viewObject(), *camera))
            pictures.push_back(*picture);
    }
    return pictures;
}

bool MarkerPathDistanceHUD::CanBePickedUp(const std::string& objectId)
{
    const auto known = canBePickedUp.find(objectId);
    if (known != canBePickedUp.end())
        return known->second;
    const Ptr<ZoneObjectData> data = database->Get<ZoneObjectData>(objectId);
    return canBePickedUp[objectId] = data && !data->onShipCollectCommand.empty();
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
