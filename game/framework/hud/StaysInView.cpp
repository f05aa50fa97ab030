/*
 * Works out each frame where the name's corner would be at its resting place, pushes that corner
 * inside the scroll view less the margin, and turns the push back into an anchored position.
 * Starting from rest keeps the pushes of successive frames from adding up.
 */
#include "game/framework/hud/StaysInView.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(StaysInView)

void StaysInView::Awake()
{
    places.Remember(*Object());
}

// Set only when it changes, so that a still map is not drawn again.
void StaysInView::LateUpdate()
{
    RectTransform& rect = Object()->Rect();
    const ObjectRef owner = Object()->Parent();
    const Handle<ScrollView> view = owner ? owner->GetComponentInParent<ScrollView>() : Handle<ScrollView>();
    if (!view || !owner->HasRect())
        return;
    const Vec2 scale(owner->WorldScale());
    const Rect shown = rect.WorldRect();
    // With a scale of 2, a rest of 0 and a present position of 10, a corner seen at 120 rests at
    // 100; a room that starts at 110 then gives 0 + 10 / 2 = 5.
    const Vec2 restingCorner = shown.Min() + (places.Resting() - rect.AnchoredPosition()) * scale;
    const Rect whole = view->Object()->Rect().WorldRect();
    const Rect room = Rect::FromCorners(whole.Min() + margin * scale, whole.Max() - margin * scale);
    Vec2 corner = restingCorner;
    // A name larger than the room is held at room.Min(), because the upper bound may not fall
    // below the lower one.
    if (whole.Contains(owner->Rect().WorldRect().Center()))
        corner = glm::clamp(corner, room.Min(), glm::max(room.Max() - shown.Size(), room.Min()));
    const Vec2 wanted = places.Resting() + (corner - restingCorner) / scale;
    if (glm::any(glm::greaterThan(glm::abs(wanted - rect.AnchoredPosition()), Vec2(0.01f))))
        rect.SetAnchoredPosition(wanted);
}

} // namespace saltmarrow
