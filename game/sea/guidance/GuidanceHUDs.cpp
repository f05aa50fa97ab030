#include "game/sea/guidance/GuidanceHUDs.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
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
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/framework/hud/KeepOnScreen.h"
#include "game/framework/hud/KeepsApart.h"
#include "game/sea/ships/Afloat.h"

#include <algorithm>
#include <iterator>

namespace saltmarrow {

namespace {

// Canvas units between the distance along the way and what it keeps off.
constexpr float kGap = 6;
constexpr int kFramesBetweenPlacings = 6;

} // namespace

REGISTER_BEHAVIOUR(MarkerPathDistanceHUD)
REGISTER_BEHAVIOUR(PointOfInterestHUD)

void MarkerPathDistanceHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    placedOut = placedSide = 0;
    framesToNextPlacing = 0;
    seenSize = Vec2(0);
}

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
    // One that the parts that keep apart crowd out is not seen, and so has no size of its own to go by until it is
    // placed where it may be seen again: it keeps the size it was last seen at.
    if (const Rect drawn = DrawnBounds(*Container); !drawn.IsEmpty())
        seenSize = drawn.Size();
    if (!camera || seenSize == Vec2(0))
        return;
    const Vec2 size = seenSize;
    const Vec2 rest(Object()->Position());
    const Vec2 shipAt(camera->WorldToScreenPoint(from.position()));
    const Vec2 along = Normalized(rest - shipAt);
    if (along == Vec2(0))
        return;
    const Handle<KeepsApart> apart = Container->GetComponent<KeepsApart>();
    const Insets margins = apart ? apart->margins : Insets{};
    const Vec2 across(-along.y, along.x);
    const auto placeAt = [&](float out, float side) { return rest + along * out + across * side * size.y; };
    const auto isInRoom = [&](Vec2 centre) {
        return ShiftOntoScreen({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, margins) == Vec2(0);
    };
    // What it keeps off moves slowly, so the place found is kept for a few frames, along the way as that turns.
    if (framesToNextPlacing-- > 0 && isInRoom(placeAt(placedOut, placedSide))) {
        Object()->SetPosition(Vec3(placeAt(placedOut, placedSide), Object()->Position().z));
        return;
    }
    framesToNextPlacing = kFramesBetweenPlacings;
    placedOut = placedSide = 0;
    // A little room about it, so that it does not touch what it keeps off.
    const float gap = kGap * Screen::Height() / Constants::SCREEN_HEIGHT;
    // Along the way, a third of its height at a time, the nearest place first, out as far as the target and back as
    // far as the ship, within the window; then to either side of the way. Where it rests beyond the window's room, as
    // when the way runs up past the bars, the places along the way are tried from where the way comes into the room.
    const float stride = size.y / 3;
    const float reach = Distance(rest, Vec2(camera->WorldToScreenPoint(target.position())));
    const float back = Distance(rest, shipAt);
    const float windowSpan = Magnitude(Vec2(Screen::Width(), Screen::Height()));
    const auto placeClearOf = [&](const std::vector<Rect>& pictures) {
        const auto isClear = [&](Vec2 centre) {
            const Rect box{centre.x - size.x / 2 - gap, centre.y - size.y / 2 - gap, size.x + 2 * gap,
                           size.y + 2 * gap};
            return std::ranges::none_of(pictures, [&](const Rect& picture) { return box.Overlaps(picture); });
        };
        for (const float side : {0.0f, 1.0f, -1.0f}) {
            bool goesOut = true;
            bool goesBack = true;
            bool hasBeenInRoomOut = false;
            bool hasBeenInRoomBack = false;
            for (float step = 0; goesOut || goesBack; step += stride) {
                for (const float out : {step, -step}) {
                    bool& goesOn = out >= 0 ? goesOut : goesBack;
                    bool& hasBeenInRoom = out >= 0 ? hasBeenInRoomOut : hasBeenInRoomBack;
                    if (!goesOn)
                        continue;
                    const Vec2 centre = placeAt(out, side);
                    const bool inRoom = isInRoom(centre);
                    goesOn = out <= reach && -out <= back && step <= windowSpan && (inRoom || !hasBeenInRoom);
                    hasBeenInRoom = hasBeenInRoom || inRoom;
                    if (goesOn && inRoom && isClear(centre)) {
                        placedOut = out;
                        placedSide = side;
                        Object()->SetPosition(Vec3(centre, Object()->Position().z));
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // Where the other widgets leave no room along the way, it may stand by one of them, which lifts it clear, rather
    // than be crowded out.
    if (!placeClearOf(WhatMatters(from, target, true)))
        placeClearOf(WhatMatters(from, target, false));
}

std::vector<Rect> MarkerPathDistanceHUD::WhatMatters(GameEntity from, GameEntity target, bool withWidgets)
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
    // And the bars and panels, such as the round chart, under which it would only fade, and the other widgets, such as
    // an island's sign or a crate's bubble, which would stand over it or be covered by it.
    const Handle<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
    if (!canvas)
        return pictures;
    for (const SceneObject* branch : canvas->Object()->ChildList()) {
        if (!branch->ActiveInHierarchy() || !Canvas::BelongsToParent(*branch) || branch->Name() == kFloatingLayer)
            continue;
        if (branch->Name() != kWidgetLayer) {
            std::ranges::copy(DrawnBoxes(*branch), std::back_inserter(pictures));
            continue;
        }
        if (!withWidgets)
            continue;
        for (const SceneObject* widget : branch->ChildList()) {
            if (widget != Object().Get() && widget->ActiveInHierarchy())
                std::ranges::copy(DrawnBoxes(*widget), std::back_inserter(pictures));
        }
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
