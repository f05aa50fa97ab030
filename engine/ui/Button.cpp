/*
 * Stores the depth, time and direction at each press or release, from which AdjustLook computes
 * the shrink while drawing, so the animation needs no update per frame.
 */
#include "engine/ui/Button.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"

namespace saltmarrow {
namespace {

constexpr float kPressSeconds = 0.08f;

} // namespace

REGISTER_BEHAVIOUR(Button)

void Button::Click()
{
    if (IsUsable())
        onClick.Invoke();
}

void Button::AdjustLook(BranchLook& look) const
{
    if (!interactable)
        look.tint = look.tint * disabledTint;
    if (const float depth = Depth(); depth > 0) {
        const float scale = Lerp(1.0f, pressedScale, depth);
        const Vec2 center = ToScreen()(LocalRect().Center());
        // The offset keeps the centre still: at scale 0.92 a centre at 100 maps to 92 + 8.
        look.distortion = look.distortion * Affine::Placement(center * (1 - scale), Vec2(scale), 0);
    }
}

void Button::OnPointerDown(const PointerEvent&)
{
    SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    Click();
}

float Button::Depth() const
{
    return MoveTowards(depthAtChange, isPressed ? 1 : 0, float(Time::RealNow() - changedAt) / kPressSeconds);
}

void Button::SetPressed(bool value)
{
    // Taken before the fields below change, so a release at depth 0.5 returns from there, in 0.04
    // s.
    depthAtChange = Depth();
    changedAt = Time::RealNow();
    isPressed = value;
}

void Button::OnDisable()
{
    isPressed = false;
    depthAtChange = 0;
}

} // namespace saltmarrow
