/*
 * Applies bound values to the interface: each OnValueChanged takes the new value from the data
 * node and sets it on the component or on objects. The first call comes while the component binds,
 * after Awake has found `component`, and later ones come at each write.
 */
#include "game/framework/databinding/BindingComponents.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/gui/SpriteAtlasService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ButtonInteractionBindingComponent)
REGISTER_BEHAVIOUR(ViewObjectToggleBindingComponent)
REGISTER_BEHAVIOUR(ImageBindingComponent)
REGISTER_BEHAVIOUR(SliderBindingComponent)
REGISTER_BEHAVIOUR(StateBindingComponent)
REGISTER_BEHAVIOUR(RichTextBindingComponent)
REGISTER_BEHAVIOUR(PlainTextBindingComponent)

void ButtonInteractionBindingComponent::OnValueChanged(const std::string&, const bool& value)
{
    component->SetInteractable(value);
}

void ViewObjectToggleBindingComponent::OnValueChanged(const std::string&, const bool& value)
{
    // The data node calls this directly, so a later true still reaches an object that false has
    // switched off.
    Object()->SetActive(value);
}

void ImageBindingComponent::OnValueChanged(const std::string&, const std::string& value)
{
    // An empty id leaves the old sprite and size in place behind the disabled image.
    component->SetEnabled(!value.empty());
    if (value.empty())
        return;
    component->SetSprite(spriteAtlas->GetSprite(value));
    if (setNativeSize)
        component->SetNativeSize();
    // Has to follow SetNativeSize, which restores the size to be multiplied. With a native size of
    // 100 x 50 and a factor of 2, each value then gives 200 x 100; without the reset the next
    // value would double that again.
    ExtensionMethods::SetSize(Object(), ExtensionMethods::GetSize(Object()) * multiplyNativeSize);
}

void SliderBindingComponent::OnValueChanged(const std::string&, const float& value)
{
    component->SetValue(value);
}

void StateBindingComponent::OnValueChanged(const std::string&, const std::string& value)
{
    // All states are switched off before the chosen one is switched on, so an object that several
    // states share ends up active. An id that matches no state leaves them all off.
    for (const States& state : states)
        ExtensionMethods::SetAllActive(state.enable, false);
    if (const States* state = FindIf(states, [&](const States& each) { return each.id == value; })) {
        ExtensionMethods::SetAllActive(state->enable, true);
        // Comes last, so an object in both lists of the state ends inactive.
        ExtensionMethods::SetAllActive(state->disable, false);
    }
}

void RichTextBindingComponent::OnValueChanged(const std::string&, const std::string& value)
{
    component->SetText(value);
}

void PlainTextBindingComponent::Awake()
{
    // The base method fills `component`, which the next line needs.
    RichTextBindingComponent::Awake();
    component->richText = false;
}

} // namespace saltmarrow
