// A value between two bounds, shown as a bar. Unless made interactable it is a progress bar.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Widget.h"

namespace saltmarrow {

class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Stretched from its parent's left edge as far as the value goes; an image with a `fill` gets that amount instead.
    ObjectRef fill;
    // Anchored at the value, along its parent's width.
    ObjectRef handle;
    FIELDS_AFTER(Control, value, minValue, maxValue, wholeNumbers, fill, handle)

    Event<float> onValueChanged;

    Slider() { interactable = false; }

    float Value() const { return value; }
    // Clamped to the bounds.
    void SetValue(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool Catches(Vec2 screenPoint) const override { return interactable && Control::Catches(screenPoint); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void LateUpdate() override { Show(); }
    void Show();

    float value = 0;
};

} // namespace saltmarrow
