// Questions about the colliders on the ground plane. They see every move made so far, also in this frame.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneFwd.h"

#include <optional>
#include <vector>

namespace saltmarrow {

class Camera;
class Collider;

enum class Triggers { Include, Ignore };

struct PhysicsHit {
    Handle<Collider> collider;
    ObjectRef object;
    Vec3 point{0};
};

class Physics {
public:
    // The object whose collider the camera's ray through the screen point meets first; false when there is none.
    // Sprites in front come before those behind, then shapes on the ground: solid before trigger, small before large.
    static ObjectRef Pick(const Camera& camera, Vec2 screenPoint, ObjectRef ignored = {});

    // The first collider that the line enters. One that holds `from` does not count.
    static std::optional<PhysicsHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                              Triggers triggers = Triggers::Include);
    // Every collider within `radius` of the point.
    static std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                       Triggers triggers = Triggers::Include);

    // For the frame loop: moves the bodies.
    static void Step(float seconds);
};

} // namespace saltmarrow
