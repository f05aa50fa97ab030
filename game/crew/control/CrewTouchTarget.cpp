/*
 * Finds the walking crew member under a touch, with a target larger than his picture. The visible
 * sprites of a member give both his screen rectangle and his place in the drawing order. The
 * frontmost member whose enlarged rectangle holds the point wins, unless the object already picked
 * is drawn in front of him.
 */
#include "game/crew/control/CrewTouchTarget.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace saltmarrow::CrewTouchTarget {

namespace {

// A finger's breadth on a window 720 lines high, and the share of its size that a picture gains on each side.
constexpr float kFingerPixels = 14;
constexpr float kGrowth = 0.25f;
// Steps shorter than this, in world units, are standing still.
constexpr float kStill = 0.05f;

using Place = std::tuple<int, int>;

// Tuples compare the layer first and the order second, so (2, 5) lies in front of (1, 900).
std::optional<Place> FrontOf(ObjectRef object)
{
    std::optional<Place> front;
    if (!object)
        return front;
    for (const Handle<SpriteRenderer>& sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
        if (sprite->IsActiveAndEnabled() && sprite->sprite)
            front = std::max(front.value_or(Place{-1, 0}), Place{sprite->sortingLayer.Index(), sprite->sortingOrder});
    }
    return front;
}

// Height is ignored; only the distance left on the ground counts.
bool IsWalking(GameEntity member)
{
    const Vec3 step = member.crewMember().movePosition - member.position();
    return Magnitude(Vec2(step.x, step.z)) > kStill;
}

bool YieldsTouches(ObjectRef picked)
{
    const Handle<SpriteCollider> collider = picked ? picked->GetComponent<SpriteCollider>() : Handle<SpriteCollider>();
    return collider && collider->yields;
}

} // namespace

// Each axis grows by the larger of the two margins. On a screen 1080 high the finger is 21, so a
// picture of 100 by 60 gains 25 and 21 on each side and becomes 150 by 102.
Rect TargetOf(const Rect& picture, float screenHeight)
{
    const float finger = kFingerPixels * screenHeight / 720;
    const Vec2 grow = glm::max(picture.Size() * kGrowth, Vec2(finger));
    return Rect::FromCorners(picture.Min() - grow, picture.Max() + grow);
}

GameEntity MemberAt(Vec2 screenPos, const Camera& camera, ObjectRef picked)
{
    // A picked object that yields touches counts as nothing in the way, so it cannot hide a
    // member.
    const std::optional<Place> behind = YieldsTouches(picked) ? std::nullopt : FrontOf(picked);
    GameEntity found;
    std::optional<Place> frontmost;
    for (GameEntity member : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember))) {
        if (!IsWalking(member))
            continue;
        const std::optional<Rect> picture = GameUtils::GetScreenPicture(member.viewObject(), camera);
        const std::optional<Place> place = FrontOf(member.viewObject());
        if (!picture || !place || !TargetOf(*picture, float(Screen::Height())).Contains(screenPos))
            continue;
        if ((behind && *place < *behind) || (frontmost && *place < *frontmost))
            continue;
        found = member;
        frontmost = place;
    }
    return found;
}

} // namespace saltmarrow::CrewTouchTarget
