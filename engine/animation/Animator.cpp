/*
 * Moves one clip's time forward each frame and gives every target the combined pose of the tracks
 * that name it. Enabling fills in missing targets and makes the posers; after that, LateUpdate
 * either starts the triggered clip or advances the current one, and then shows the pose. An empty
 * `current` means rest, and Begin stores no other name than one it has found in `clips`, on which
 * the clips.at(current) calls rely.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/BehaviourRegistry.h"

namespace saltmarrow {
namespace {

// Offsets add up and factors multiply, so several tracks may drive one target together. Angle and
// alpha use x alone.
void AddTrack(Pose& pose, const AnimationTrack& track, float time)
{
    if (!track.move.empty())
        pose.move += Sample(track.move, track.ease, time);
    if (!track.scale.empty())
        pose.scale *= Sample(track.scale, track.ease, time);
    if (!track.angle.empty())
        pose.angle += Sample(track.angle, track.ease, time).x;
    if (!track.alpha.empty())
        pose.alpha *= Sample(track.alpha, track.ease, time).x;
}

} // namespace

REGISTER_BEHAVIOUR(Animator)

void Animator::SetTrigger(const std::string& name)
{
    if (clips.contains(name) || name == initial)
        trigger = name;
}

void Animator::ResetTrigger(const std::string& name)
{
    if (trigger == name)
        trigger.clear();
}

void Animator::SetNormalizedTime(float fraction)
{
    if (!current.empty())
        time = Clamp01(fraction) * clips.at(current).Length();
}

void Animator::OnEnable()
{
    posers.clear();
    for (auto& [name, clip] : clips) {
        for (AnimationTrack& track : clip.tracks) {
            if (track.target == ObjectRef())
                track.target = Object();
            // One poser for each target, since two would take each other's output for the pose at
            // rest.
            if (std::ranges::find(posers, track.target, &Poser::Target) == posers.end())
                posers.emplace_back(track.target);
        }
    }
    Begin(initial);
}

void Animator::OnDisable()
{
    current.clear();
    trigger.clear();
    for (Poser& poser : posers)
        poser.Apply({});
}

void Animator::LateUpdate()
{
    if (current.empty() && trigger.empty())
        return;
    const std::string triggered = std::exchange(trigger, {});
    // A clip that does not loop starts over when triggered again. The lookup happens only when the
    // names match, so it is not reached with an empty `current`.
    if (!triggered.empty() && !(triggered == current && clips.at(current).loop))
        Begin(triggered);
    else
        Advance(AnimationDelta(ObjectUnchecked()));
    ShowPose();
}

void Animator::Begin(const std::string& name)
{
    current = clips.contains(name) ? name : "";
    time = 0;
}

void Animator::Advance(float seconds)
{
    const AnimationClip& clip = clips.at(current);
    const float length = clip.Length();
    time += seconds;
    if (time < length)
        return;
    const std::string& next = clip.next.empty() ? initial : clip.next;
    // With length 2 and time 2.3, a loop goes on at 0.3, a clip that follows itself holds at 2,
    // and a different clip starts at 0.
    if (clip.loop)
        time = length > 0 ? Repeat(time, length) : 0;
    else if (next == current)
        time = length;
    else
        Begin(next);
}

void Animator::ShowPose()
{
    static const AnimationClip kAtRest;
    const AnimationClip& clip = current.empty() ? kAtRest : clips.at(current);
    // A target without a track in this clip gets the default pose, so nothing of the previous
    // clip's pose stays on it.
    for (Poser& poser : posers) {
        Pose pose;
        for (const AnimationTrack& track : clip.tracks) {
            if (track.target == poser.Target())
                AddTrack(pose, track, time);
        }
        poser.Apply(pose);
    }
}

} // namespace saltmarrow
