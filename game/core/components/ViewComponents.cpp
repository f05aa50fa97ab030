/*
 * Passes one value on to the engine objects behind a component's handles, skipping handles that
 * are empty. The overlay setters leave lerpAmount alone, so whoever runs the fade must keep that
 * field and the shown overlay in step.
 */
#include "game/core/components/ViewComponents.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace saltmarrow {

void BoxCollidersComponent::SetActive(bool active) const
{
    for (const Handle<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(active);
}

void Flasher2DComponent::SetOverlay(float amount) const
{
    for (const Handle<SpriteRenderer>& flasher : flashers)
        if (flasher)
            flasher->overlayAmount = amount;
}

void UIFlasherComponent::SetOverlay(float amount) const
{
    for (const Handle<Graphic>& graphic : graphics)
        if (graphic)
            graphic->overlayAmount = amount;
}

} // namespace saltmarrow
