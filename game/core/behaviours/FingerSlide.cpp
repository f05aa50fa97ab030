#include "game/core/behaviours/FingerSlide.h"

#include "engine/input/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(FingerSlide)

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kGlideSeconds = 0.7f;
constexpr float kLiftedScale = 2;

} // namespace

void FingerSlide::Slide(std::vector<Vec2> points)
{
    Object()->SetActive(true);
    CancelAnimation();
    screenPos = std::move(points);
    PlayAnimation();
}

void FingerSlide::CancelAnimation()
{
    start = false;
    index = 0;
    tween.Cancel();
    fade.Cancel();
    container->SetActive(false);
}

// The tweens run on the real clock, since the finger is shown in tutorial steps that stop the engine's.
void FingerSlide::PlayAnimation()
{
    tween.Cancel();
    if (index >= screenPos.size())
        CancelAnimation();
    if (screenPos.empty())
        return;

    const Action goOn{this, &FingerSlide::PlayAnimation};
    Object()->SetPosition(Vec3(screenPos[index], 0));
    if (index == 0 && !start) {
        start = true;
        container->SetActive(true);
        GetComponent<CanvasGroup>()->alpha = 0;
        Object()->SetLocalScale(Vec3(kLiftedScale));
        FadeTo(1, 1, goOn);
    } else if (index + 1 == screenPos.size()) {
        FadeTo(0, kLiftedScale, [this] {
            CancelAnimation();
            PlayAnimation();
        });
    } else {
        tween = Tween::Move(Object(), Vec3(screenPos[++index], 0), kGlideSeconds).IgnoreTimeScale().OnComplete(goOn);
    }
}

void FingerSlide::FadeTo(float alpha, float scale, Action then)
{
    const Handle<CanvasGroup> group = GetComponent<CanvasGroup>();
    fade = Tween::Value(group, group->alpha, alpha, kFadeSeconds, [group](float value) {
               group->alpha = value;
           }).IgnoreTimeScale();
    tween = Tween::Scale(Object(), Vec3(scale), kScaleSeconds).IgnoreTimeScale().OnComplete(then.OwnedBy(this));
}

void FingerSlide::Update()
{
    if (Input::PointerHeld() && start)
        CancelAnimation();
    else if (Input::PointerReleased())
        Slide(screenPos);
}

} // namespace saltmarrow
