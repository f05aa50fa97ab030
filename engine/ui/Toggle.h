// A button that switches between on and off.
#pragma once

#include "engine/ui/Button.h"

namespace saltmarrow {

class Toggle final : public Button {
public:
    // Active while the toggle is on, and while it is off; both are optional.
    ObjectRef onView;
    ObjectRef offView;
    FIELDS_AFTER(Button, isOn, onView, offView)

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Click() override;

private:
    void Awake() override;

    bool isOn = false;
};

} // namespace saltmarrow
