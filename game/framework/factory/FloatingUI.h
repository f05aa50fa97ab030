#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tweens/Tween.h"

namespace saltmarrow {

class GUIService;

// An interface element that flies along a curve, on the real clock, and returns to its pool when it arrives.
class FloatingUI : public Behaviour {
public:
    // Eases x in place of y.
    bool invert = false;

    FIELDS(invert)

    virtual void Animate(Vec3 from, Vec3 to, Vec2 targetSize, float duration);

    // Sets off a frame later, so that a panel opened in this frame has its layout.
    void Move(Vec3 from, GUIService& guiService, const std::string& panelId, const std::string& viewId, float duration);
    // Takes the target's size on the way.
    void Move(Vec3 from, ObjectRef target, float duration);
    void Move(Vec3 from, Vec3 to, float duration);

    // Leaves the element where it is, at its old size.
    void ClearAnimations();
    void Stop(bool disable);

private:
    TweenHandle yAnim;
    TweenHandle xAnim;
    TweenHandle sizeAnim;
};

} // namespace saltmarrow
