/*
 * Flies an element by tweening its x, y and size separately on unscaled time. Every `Move` ends in
 * `Animate`, and arrival ends in `Stop`, which restores the size before it switches the object
 * off, so a pooled element comes back at its own size.
 */
#include "game/framework/factory/FloatingUI.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/gui/GUIService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(FloatingUI)

using ExtensionMethods::GetSize;
using ExtensionMethods::SetSize;

void FloatingUI::Move(Vec3 from, GUIService& guiService, const std::string& panelId, const std::string& viewId,
                      float duration)
{
    Object()->SetPosition(from);
    // The view is looked up only when the call runs; if `Guard` gives false, the element is
    // switched off rather than left hanging at `from`.
    Tween::DelayedCall(this, Time::RealDelta(), [=, this, gui = &guiService] {
        if (!Guard(Object()->Name(), [&] { Move(from, gui->GetPanelView(panelId)->ViewObject(viewId), duration); }))
            Stop(true);
    }).IgnoreTimeScale();
}

void FloatingUI::Move(Vec3 from, ObjectRef target, float duration)
{
    Animate(from, target->Position(), GetSize(target), duration);
}

void FloatingUI::Move(Vec3 from, Vec3 to, float duration)
{
    // Must come before `GetSize`, or a flight cut short would pass on its half-changed size as the
    // target.
    ClearAnimations();
    Animate(from, to, GetSize(Object()), duration);
}

void FloatingUI::Animate(Vec3 from, Vec3 to, Vec2 targetSize, float duration)
{
    ClearAnimations();
    const ObjectRef element = Object();
    const Vec2 restingSize = GetSize(element);
    const auto tween = [&](float start, float end, Delegate<void(float)> apply) {
        return Tween::Value(this, start, end, duration, apply).IgnoreTimeScale();
    };

    sizeAnim = tween(0, 1, [=](float t) { SetSize(element, Lerp(restingSize, targetSize, t)); });
    sizeAnim.OnComplete([=] { SetSize(element, restingSize); });
    element->SetPosition(from);
    // Easing one axis by itself bends the path: with y from 0 to 400 under InQuad, y is only at
    // 100 at half time.
    xAnim = tween(from.x, to.x, [=](float x) { ExtensionMethods::SetX(element, x); });
    yAnim = tween(from.y, to.y, [=](float y) { ExtensionMethods::SetY(element, y); });
    (invert ? xAnim : yAnim).SetEase(Ease::InQuad);
    (invert ? yAnim : xAnim).OnComplete([this] { Stop(true); });
}

void FloatingUI::ClearAnimations()
{
    yAnim.Cancel();
    xAnim.Cancel();
    // True runs the completion, which puts the resting size back.
    sizeAnim.Cancel(true);
}

void FloatingUI::Stop(bool disable)
{
    ClearAnimations();
    if (disable)
        Object()->SetActive(false);
}

} // namespace saltmarrow
