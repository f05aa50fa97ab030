/*
 * Small independent behaviours that each act on their own object or on the objects set in their
 * fields, from a single engine callback or with a little setup in Awake.
 */
#include "game/core/behaviours/SmallBehaviours.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/utils/GameUtils.h"

#include <glm/common.hpp>

namespace saltmarrow {

REGISTER_BEHAVIOUR(TrailClearer)
REGISTER_BEHAVIOUR(CloudsPauser)
REGISTER_BEHAVIOUR(ObjectRotator)
REGISTER_BEHAVIOUR(TextureScroller)
REGISTER_BEHAVIOUR(RectSizeFollower)

void TrailClearer::OnEnable()
{
    GetComponent<TrailRenderer>()->Clear();
}

void CloudsPauser::Awake()
{
    GetComponent<Drawable>()->WatchVisibility();
}

void CloudsPauser::OnBecameVisible()
{
    GameUtils::DelayedCall(0.5f, {&*GetComponent<ParticleSystem>(), &ParticleSystem::Pause}, false);
}

void ObjectRotator::Awake()
{
    // Filled in here so that LateUpdate can use the target without a check.
    if (!RotateTr)
        RotateTr = Object();
}

void ObjectRotator::LateUpdate()
{
    RotateTr->SetLocalEulerAngles(RotateTr->LocalEulerAngles() + rotationSpeed * Time::EngineDelta());
}

void TextureScroller::Update()
{
    Vec2& offset = GetComponent<SpriteRenderer>()->tilingOffset;
    // The pattern repeats at every whole number, so dropping the whole part is not seen and keeps
    // the offset from growing until it loses precision: 0.98 + 0.05 becomes 0.03, and -0.1 becomes
    // 0.9.
    offset = glm::fract(offset + speed * Time::EngineDelta());
}

void RectSizeFollower::Update()
{
    if (selectedSize && followSize)
        selectedSize->Rect().SetSize(followSize->Rect().Size());
}

} // namespace saltmarrow
