/*
 * Reads keys from JSON, takes a clip's length from the last keys of its tracks, and turns a list
 * of keys and a time into a value by easing between the two keys around that time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/json/Serialize.h"

namespace saltmarrow {

void ReadJson(const JsonIn& in, AnimationKey& key)
{
    const std::size_t size = in.ArraySize();
    if (size != 2 && size != 3)
        in.Reject("a key is [time, value] or [time, x, y]");
    ReadJson(in.Element(0), key.time);
    ReadJson(in.Element(1), key.value.x);
    // With two elements this is element 1 again: [0.5, 2] gives x = 2 and y = 2.
    ReadJson(in.Element(size - 1), key.value.y);
}

float AnimationClip::Length() const
{
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        for (const auto* keys : {&track.move, &track.scale, &track.angle, &track.alpha})
            length = std::max(length, keys->empty() ? 0 : keys->back().time);
    }
    return length;
}

Vec2 Sample(const std::vector<AnimationKey>& keys, Ease ease, float time)
{
    // A key exactly at `time` counts as passed, so below last.time <= time < next->time, and the
    // two times differ.
    const auto next = std::ranges::find_if(keys, [time](const AnimationKey& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const AnimationKey& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return LerpUnclamped(last.value, next->value, Evaluate(ease, InverseLerp(last.time, next->time, time)));
}

} // namespace saltmarrow
