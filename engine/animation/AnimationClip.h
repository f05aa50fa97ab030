// Animation as data: clips of tracks, each of which moves one property of one object through its keys.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"
#include "engine/tweens/Ease.h"

#include <string>
#include <vector>

namespace saltmarrow {

class JsonIn;

// Written [time, value] or [time, x, y]; one value stands for both axes.
struct AnimationKey {
    float time = 0;
    Vec2 value{0};
};
void ReadJson(const JsonIn& in, AnimationKey& key);

// Each list of keys is relative to the object's pose at rest, and is left alone when empty.
struct AnimationTrack {
    ObjectRef target;                // the animator's own object unless given
    Ease ease = Ease::InOutSine;     // from each key to the next
    std::vector<AnimationKey> move;  // right and up
    std::vector<AnimationKey> scale; // factors of width and height
    std::vector<AnimationKey> angle; // degrees clockwise
    std::vector<AnimationKey> alpha; // a factor
    FIELDS(target, ease, move, scale, angle, alpha)
};

struct AnimationClip {
    bool loop = false;
    // The clip that follows one that does not loop; the animator's initial clip unless given.
    std::string next;
    std::vector<AnimationTrack> tracks;
    FIELDS(loop, next, tracks)

    // The time of the last key.
    float Length() const;
};

// `keys` is not empty, and in order of time.
Vec2 Sample(const std::vector<AnimationKey>& keys, Ease ease, float time);

} // namespace saltmarrow
