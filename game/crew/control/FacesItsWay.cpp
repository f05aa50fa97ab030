#include "game/crew/control/FacesItsWay.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BehaviourRegistry.h"

#include <cmath>

namespace saltmarrow {

REGISTER_BEHAVIOUR(FacesItsWay)

void FacesItsWay::LateUpdate()
{
    // More than a walker overshoots by, so that arriving does not make them look back.
    constexpr float kStride = 0.2f;
    const float x = Object()->Position().x;
    if (std::abs(x - lastX) > kStride) {
        body->flipX = x < lastX;
        lastX = x;
    }
}

} // namespace saltmarrow
