/*
 * Plays the finger's loop as a chain of tweens: PlayAnimation starts one leg and passes itself on
 * as that leg's completion, while index and start tell which leg comes next. Update fetches moving
 * points again, places the finger, stops the loop while the pointer is held and restarts it on
 * release. FingerPoint has no animation and takes its position from a callback each frame.
 */
#include "game/core/behaviours/FingerSlide.h"

#include "engine/input/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(FingerSlide)
REGISTER_BEHAVIOUR(FingerPoint)

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kGlideSeconds = 0.7f;
constexpr float kLiftedScale = 2;

} // namespace

void FingerSlide::Slide(std::vector<Vec2> points, Follow where)
{
    screenPos = std::move(points);
    follow = std::move(where);
    Restart();
}

void FingerSlide::Restart()
{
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
    // With no points, 0 >= 0 hides the container and leaves start false, so Update places nothing.
    if (index >= screenPos.size())
        CancelAnimation();
    if (screenPos.empty())
        return;

    const Action goOn{this, &FingerSlide::PlayAnimation};
    glide = 1;
    Place();
    // With three points the calls run: fade in at 0, glide to 1, glide to 2, fade out. A single
    // point fades in and straight out again.
    if (index == 0 && !start) {
        start = true;
        container->SetActive(true);
        GetComponent<CanvasGroup>()->alpha = 0;
        Object()->SetLocalScale(Vec3(kLiftedScale));
        FadeTo(1, 1, goOn);
    } else if (index + 1 == screenPos.size()) {
        FadeTo(0, kLiftedScale, [this] {
            // Resets index and start first, so that the next call begins with the fade-in again.
            CancelAnimation();
            PlayAnimation();
        });
    } else {
        ++index;
        glide = 0;
        tween = Tween::Value(Object(), 0.0f, 1.0f, kGlideSeconds,
                             [this](float share) {
                                 glide = share;
                                 Place();
                             })
                    .IgnoreTimeScale()
                    .OnComplete(goOn);
    }
}

void FingerSlide::Place()
{
    // Halfway (glide 0.5) from x 100 to x 200 gives 150. The first point has none before it, so it
    // glides from itself and stays put.
    const Vec2 to = screenPos[index];
    const Vec2 from = index > 0 ? screenPos[index - 1] : to;
    Object()->SetPosition(Vec3(from + (to - from) * glide, 0));
}

void FingerSlide::FadeTo(float alpha, float scale, Action then)
{
    const Handle<CanvasGroup> group = GetComponent<CanvasGroup>();
    fade = Tween::Value(group, group->alpha, alpha, kFadeSeconds, [group](float value) {
               group->alpha = value;
           }).IgnoreTimeScale();
    // The scale tween carries the completion because its 0.3 seconds outlast the 0.2 of the fade.
    tween = Tween::Scale(Object(), Vec3(scale), kScaleSeconds).IgnoreTimeScale().OnComplete(then.OwnedBy(this));
}

void FingerSlide::Update()
{
    // Placed again each frame, since the window's size may have changed the screen under it.
    if (follow) {
        std::vector<Vec2> points = follow();
        // A list of another length is ignored, since index was counted against the present one and
        // could end up past its end.
        if (points.size() == screenPos.size())
            screenPos = std::move(points);
    }
    if (start && !screenPos.empty())
        Place();
    if (Input::PointerHeld() && start)
        CancelAnimation();
    else if (Input::PointerReleased())
        Restart();
}

void FingerPoint::PointAt(std::function<Vec2()> where)
{
    place = std::move(where);
    Update();
}

void FingerPoint::Update()
{
    if (place)
        Object()->SetPosition(Vec3(place(), 0));
}

} // namespace saltmarrow
