/*
 * Keeps the state and its two views in step. Listeners are told after the views have changed, and
 * SetIsOn tells them nothing when the state stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(Toggle)

void Toggle::SetIsOn(bool value)
{
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    if (onView)
        onView->SetActive(isOn);
    if (offView)
        offView->SetActive(!isOn);
}

void Toggle::Click()
{
    if (!IsUsable())
        return;
    SetIsOn(!isOn);
    onClick.Invoke();
}

void Toggle::Awake()
{
    // Brings the views in line with the initial state.
    SetIsOnWithoutNotify(isOn);
}

} // namespace saltmarrow
