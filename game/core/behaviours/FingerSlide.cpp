#include "game/core/behaviours/FingerSlide.h"

#include "engine/base/Math.h"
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
constexpr float kDriftPixels = 2;

} // namespace

void FingerSlide::Slide(std::vector<Vec2> points)
{
    placesNow = {};
    Object()->SetActive(true);
    CancelAnimation();
    screenPos = std::move(points);
    PlayAnimation();
}

void FingerSlide::SlideAlong(std::function<std::vector<Vec2>()> points)
{
    placesNow = std::move(points);
    Object()->SetActive(true);
    CancelAnimation();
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
    if (index == 0 && !start && placesNow)
        screenPos = placesNow();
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

// The view has moved since this round of the slide began, so its points no longer lie over the things it shows.
bool FingerSlide::HasDrifted() const
{
    if (!placesNow || !start)
        return false;
    const std::vector<Vec2> now = placesNow();
    if (now.size() != screenPos.size())
        return true;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (Magnitude(now[i] - screenPos[i]) > kDriftPixels)
            return true;
    }
    return false;
}

void FingerSlide::Update()
{
    if (Input::PointerHeld() && start)
        CancelAnimation();
    else if (HasDrifted())
        SlideAlong(placesNow);
    else if (Input::PointerReleased() && placesNow)
        SlideAlong(placesNow);
    else if (Input::PointerReleased())
        Slide(screenPos);
}

} // namespace saltmarrow
