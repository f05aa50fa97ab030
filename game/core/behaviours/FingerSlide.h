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
    // Where the points are on the screen now. The finger follows them as the view or the window changes under it.
    using Follow = std::function<std::vector<Vec2>()>;

    void Slide(std::vector<Vec2> points, Follow follow = {});
    // Points that move with the view, such as things in the world.
    void SlideAlong(Follow points) { Slide(points(), points); }
    void CancelAnimation();
    void PlayAnimation();
    std::vector<Vec2> Points() const { return follow ? follow() : screenPos; }

    ObjectRef container; // the finger's graphic

    FIELDS(container)

protected:
    void Update() override;

private:
    void FadeTo(float alpha, float scale, Action then);
    void Restart();
    // At the point it has come to, or on its way there from the one before.
    void Place();

    std::vector<Vec2> screenPos;
    Follow follow;
    std::size_t index = 0;
    float glide = 1;    // of the way to the point it is at
    bool start = false; // the fade-in has been played
    TweenHandle tween;
    TweenHandle fade;
};

// The tutorial's pointing finger. It keeps to the place it is told, as the view or the window changes under it.
class FingerPoint final : public Behaviour {
public:
    void PointAt(std::function<Vec2()> where);

protected:
    void Update() override;

private:
    std::function<Vec2()> place;
};

} // namespace saltmarrow
