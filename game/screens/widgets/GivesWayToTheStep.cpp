/*
 * Fades a widget by what lies under it on the screen. Every late update asks whether its rect
 * overlaps the middle of the step's object or, with `toShips`, of a ship, and moves `shown` one
 * step towards 0 or 1. The header derives both the tint's alpha and the pointer's answer from that
 * one number, so look and touch change together. Nothing else is kept between frames: mission,
 * camera and entities are read afresh.
 */
#include "game/screens/widgets/GivesWayToTheStep.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/hud/HUD_Object.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(GivesWayToTheStep)

Rect GivesWayToTheStep::GripOf(const Rect& picture)
{
    // Trimming a quarter off each side leaves the middle half: a picture from (0, 0) to (100, 80)
    // gives (25, 20) to (75, 60).
    const Vec2 inset = picture.Size() * 0.25f;
    return Rect::FromCorners(picture.Min() + inset, picture.Max() - inset);
}

// What the step asks for is dragged onto or tapped on the island; at sea a shoal is only sailed through, so a
// button over it stays.
bool GivesWayToTheStep::TakesATouch(GameEntity object)
{
    return object.hasGrid() || (object.hasCommand() && !object.command().onTapCommand.empty());
}

void GivesWayToTheStep::LateUpdate()
{
    // A `fadeTime` of 0 or less gives a step of 1, which ends the fade in one frame and avoids the
    // division. With 0.2 and a frame of 0.02 s the step is 0.1, so a full fade takes ten frames.
    const float step = fadeTime > 0 ? Time::RealDelta() / fadeTime : 1;
    const bool isInTheWay = IsOverTheStep() || (toShips && IsOverAShip());
    // Moves on from the present value, so a fade that turns round halfway does not jump.
    shown = std::clamp(shown + (isInTheWay ? -step : step), 0.0f, 1.0f);
}

bool GivesWayToTheStep::IsOverTheStep() const
{
    const Ptr<MissionProgressionData> progress = dataProvider->GetMissionProgressionData();
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!progress || !progress->currentMission || progress->currentMission->triggerObject.empty() || !camera)
        return false;
    const std::string& asked = progress->currentMission->triggerObject;
    const Handle<HUD_Object> widget = Object()->GetComponentInParent<HUD_Object>();
    const Rect bubble = Object()->Rect().WorldRect();
    for (GameEntity object : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity))) {
        // An entity that does not qualify is skipped rather than ending the search, since a later
        // one may carry the same id.
        if (object.objectId() != asked || (widget && widget->entity == object) || !TakesATouch(object))
            continue;
        const std::optional<Rect> picture = GameUtils::GetScreenPicture(object.viewObject(), *camera);
        if (picture && bubble.Overlaps(GripOf(*picture)))
            return true;
    }
    return false;
}

bool GivesWayToTheStep::IsOverAShip() const
{
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera)
        return false;
    const Rect dial = Object()->Rect().WorldRect();
    for (GameEntity ship : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::AIShip))) {
        if (ship.isDestroyZoneEntity())
            continue;
        const std::optional<Rect> picture = GameUtils::GetScreenPicture(ship.viewObject(), *camera);
        if (picture && dial.Overlaps(GripOf(*picture)))
            return true;
    }
    return false;
}

} // namespace saltmarrow
