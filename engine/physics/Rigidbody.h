// Moves its object over the ground at a velocity, sliding along the solid colliders in its way.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Its shape is the first collider of its object, with the ends rounded. It pushes nothing and nothing turns it.
class Rigidbody final : public Behaviour {
public:
    LayerMask blockedBy = LayerMask::All();
    FIELDS(blockedBy)

    // World units per second of engine time; the height never changes.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    static void AdvanceAll(float seconds);
    void Advance(float seconds);

    Vec3 velocity{0};
};

} // namespace saltmarrow
