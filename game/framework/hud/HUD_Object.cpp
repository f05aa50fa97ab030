/*
 * Readies a pooled widget for its next entity and clears it again when it is let go.
 */
#include "game/framework/hud/HUD_Object.h"

#include "engine/animation/Animator.h"
#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(HUD_Object)

void HUD_Object::Awake()
{
    animator = GetComponent<Animator>();
}

void HUD_Object::Setup(const std::string& hudId, GameEntity owner)
{
    id = hudId;
    entity = owner;
    // Hidden until HUD_Service next finds the entity on screen and has moved the widget there.
    Container->SetActive(false);
    if (animator) {
        animator->ResetTrigger("setup");
        animator->SetTrigger("setup");
    }
}

void HUD_Object::Disable()
{
    id.clear();
    entity = {};
    Object()->SetActive(false);
}

} // namespace saltmarrow
