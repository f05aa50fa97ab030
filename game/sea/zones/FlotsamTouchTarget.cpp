/*
 * Finds what a touch at sea was meant for by working in screen pixels. The ship's velocity is
 * turned into a drift once for each query, TargetOf stretches each candidate's picture by it, and
 * of the targets that hold the point the one with the nearest picture centre wins.
 */
#include "game/sea/zones/FlotsamTouchTarget.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/control/CrewTouchTarget.h"

#include <optional>

namespace saltmarrow::FlotsamTouchTarget {

namespace {

// Reads the command component without a test, so the caller has to match on Command first.
bool IsHauledAboard(GameEntity object)
{
    return !object.hasZoneObjectStats() && !object.command().onTapCommand.empty() &&
           !object.command().onShipCollectCommand.empty();
}

// How far a still thing at sea moves on the screen in a second, as the view follows the ship.
Vec2 DriftOnScreen(const Camera& camera, GameEntity ship)
{
    if (!ship.hasZoneObjectStats() || !ship.zoneObjectStats().currentVelocityVector)
        return Vec2(0);
    const Vec3 at = ship.position();
    const Vec3 now = camera.WorldToScreenPoint(at);
    // Seen from the moving ship, a still thing goes backwards by one second of velocity. The
    // difference between the two projected points is therefore in pixels per second.
    const Vec3 later = camera.WorldToScreenPoint(at - *ship.zoneObjectStats().currentVelocityVector);
    return Vec2(later - now);
}

} // namespace

Rect TargetOf(const Rect& picture, Vec2 drift, float screenHeight)
{
    const Rect grown = CrewTouchTarget::TargetOf(picture, screenHeight);
    // A moment ago it stood the other way along its drift.
    const Vec2 before = -drift * kAimLag;
    // The box covers both the present and the earlier place. With a drift of 100 to the right, a
    // target from x 200 to 260 grows to 170 to 260; without drift it stays as it was.
    return Rect::FromCorners(glm::min(grown.Min(), grown.Min() + before), glm::max(grown.Max(), grown.Max() + before));
}

GameEntity At(Vec2 screenPos, const Camera& camera, GameEntity ship)
{
    const Vec2 drift = DriftOnScreen(camera, ship);
    GameEntity found;
    std::optional<float> nearest;
    using namespace GameMatcher;
    for (GameEntity object : Entities(AllOf(ZoneObject, View, Command))) {
        if (!IsHauledAboard(object))
            continue;
        const std::optional<Rect> picture = GameUtils::GetScreenPicture(object.viewObject(), camera);
        if (!picture || !TargetOf(*picture, drift, float(Screen::Height())).Contains(screenPos))
            continue;
        // Measured to the picture and not to the stretched target, so stretching decides what can
        // be hit but not which candidate is nearest.
        const float distance = Distance(picture->Center(), screenPos);
        if (!nearest || distance < *nearest) {
            found = object;
            nearest = distance;
        }
    }
    return found;
}

} // namespace saltmarrow::FlotsamTouchTarget
