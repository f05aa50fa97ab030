// Plays one clip at a time on its object and the objects below; a trigger starts the clip of its name.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Poser.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Switching it off puts everything back at rest; switching it on starts the initial clip.
class Animator final : public Behaviour {
public:
    OrderedMap<std::string, AnimationClip> clips;
    // Where there is no such clip, the objects rest.
    std::string initial = "idle";
    FIELDS(clips, initial)

    // Takes effect at the end of the frame's updates, or once the animator runs. A trigger without a clip is ignored,
    // and a looping clip that is playing already goes on undisturbed.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Empty at rest.
    const std::string& CurrentClip() const { return current; }
    // Moves the current clip to a point between its start (0) and its end (1).
    void SetNormalizedTime(float fraction);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Begin(const std::string& name);
    void Advance(float seconds);
    void ShowPose();

    std::string current;
    std::string trigger;
    float time = 0;
    std::vector<Poser> posers;
};

} // namespace saltmarrow
