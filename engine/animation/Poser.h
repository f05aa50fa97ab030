// Lays an animated pose over an object's pose at rest, in the same terms for interface and world objects.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"

namespace saltmarrow {

struct Pose {
    Vec2 move{0}; // right and up
    Vec2 scale{1};
    float angle = 0; // degrees clockwise
    float alpha = 1;
};

// When other code sets a value between two poses, that becomes the value at rest.
class Poser {
public:
    Poser() = default;
    explicit Poser(ObjectRef target) : target(target) {}

    ObjectRef Target() const { return target; }
    // The default pose puts the object back at rest.
    void Apply(const Pose& pose);

private:
    template <class T>
    struct Channel {
        T rest{};
        T written{};
        bool isPosed = false;

        template <class Read, class Write>
        void Drive(bool wanted, Read read, Write writeFromRest);
    };

    ObjectRef target;
    Channel<Vec3> position;
    Channel<Vec3> scale;
    Channel<Quat> rotation;
    Channel<float> alpha;
};

// Seconds of this frame for an object's animations and effects: interface objects go on while engine time stands still.
float AnimationDelta(const SceneObject& object);

} // namespace saltmarrow
