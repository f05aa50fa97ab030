#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tweens/Tween.h"

#include <functional>
#include <vector>

namespace saltmarrow {

// The tutorial's finger. It fades in at the first point, glides along the others, fades out and starts again, and keeps
// out of the way while the player touches the screen. Needs a CanvasGroup on its object.
class FingerSlide final : public Behaviour {
public:
    void Slide(std::vector<Vec2> points);
    // Points that move with the view, such as things in the world: asked for afresh at every round of the slide, so
    // that after the player pans the finger slides over the things themselves again.
    void SlideAlong(std::function<std::vector<Vec2>()> points);
    void CancelAnimation();
    void PlayAnimation();

    ObjectRef container; // the finger's graphic

    FIELDS(container)

protected:
    void Update() override;

private:
    void FadeTo(float alpha, float scale, Action then);
    bool HasDrifted() const;

    std::vector<Vec2> screenPos;
    std::function<std::vector<Vec2>()> placesNow; // empty for points fixed on the screen
    std::size_t index = 0;
    bool start = false; // the fade-in has been played
    TweenHandle tween;
    TweenHandle fade;
};

} // namespace saltmarrow
