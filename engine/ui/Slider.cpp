/*
 * Turns the pointer's place along a track into a value, and the value into a fill amount or
 * anchors. Show runs in each SetValue and again in LateUpdate, so bounds changed directly are
 * shown too.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"
#include <cmath>

namespace saltmarrow {

REGISTER_BEHAVIOUR(Slider)

void Slider::SetValue(float newValue)
{
    // NaN becomes the minimum. Rounding comes before clamping, so 2.7 with a maximum of 2.5 gives
    // 2.5, not 3.
    newValue =
        std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const bool isChanged = std::exchange(value, newValue) != newValue;
    Show();
    if (isChanged)
        onValueChanged.Invoke(value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const ObjectRef moving = handle ? handle : fill;
    const bool hasTrack = moving && moving != Object();
    // The track is the parent of the moving part, or else the slider itself.
    const Rect track = (hasTrack ? moving->Parent() : Object())->Rect().WorldRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.x, track.Max().x, event.position.x)));
}

void Slider::Show()
{
    const float share = NormalizedValue();
    if (Image* image = fill ? fill->FindComponent<Image>() : nullptr; image && image->fill != Fill::None) {
        image->SetFillAmount(share);
    } else if (fill) {
        RectTransform& rect = fill->Rect();
        rect.SetAnchors({0, rect.AnchorMin().y}, {share, rect.AnchorMax().y});
    }
    if (handle) {
        RectTransform& rect = handle->Rect();
        rect.SetAnchors({share, rect.AnchorMin().y}, {share, rect.AnchorMax().y});
    }
}

} // namespace saltmarrow
