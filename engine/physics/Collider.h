// The shapes by which taps, casts and bodies find an object. `SetEnabled` switches one on and off.
#pragma once

#include "engine/physics/GroundShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// A shape on the ground that follows its object's position, yaw and scale. Height plays no part.
class Collider : public Behaviour {
public:
    LayerMask layer = LayerMask::Of("Default");
    // A trigger is found by queries but stops no body.
    bool isTrigger = false;
    // The object's own x and z. Change a shape's fields only while it is switched off.
    Vec2 center{0};
    FIELDS(layer, isTrigger, center)

    GroundShape WorldShape() const;

protected:
    Collider() { hearsMoves = true; }

    // Half size and radius under the object's scale on x and z.
    virtual GroundShape Scaled(Vec2 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class ColliderGrid;

    int gridSlot = -1;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1};
    FIELDS_AFTER(Collider, size)

private:
    GroundShape Scaled(Vec2 scale) const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;
    FIELDS_AFTER(Collider, radius)

private:
    GroundShape Scaled(Vec2 scale) const override;
};

// For things that stand upright: it is picked wherever a sprite of its object or its children is seen. To everything
// else it is a point.
class SpriteCollider final : public Collider {
public:
    // Lets a tap through to whatever is seen behind it, so that nothing gets lost behind a tree.
    bool yields = false;
    FIELDS_AFTER(Collider, yields)

private:
    GroundShape Scaled(Vec2 scale) const override;
};

} // namespace saltmarrow
