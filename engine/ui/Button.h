// A rectangle that is clicked, and gives under the finger.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Widget.h"

namespace saltmarrow {

class Button : public Control {
public:
    // Only the look shrinks; the object's scale is left alone.
    float pressedScale = 0.92f;
    // Multiplies the branch's colours while the button is not interactable.
    Color disabledTint{0.62f, 0.62f, 0.62f, 1};
    FIELDS_AFTER(Control, pressedScale, disabledTint)

    Event<> onClick;

    // As if clicked; nothing while it is not usable.
    virtual void Click();

    void AdjustLook(BranchLook& look) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    // From 0 at rest to 1 fully pressed.
    float Depth() const;
    void SetPressed(bool value);
    void OnDisable() override;

    bool isPressed = false;
    float depthAtChange = 0;
    double changedAt = 0;
};

} // namespace saltmarrow
