#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Clears the object's trail whenever it is enabled, so that a pooled object shows no streak from its last use.
class TrailClearer final : public Behaviour {
protected:
    void OnEnable() override;
};

// Freezes the object's particles half a second after they come into view.
class CloudsPauser final : public Behaviour {
protected:
    void Awake() override;
    void OnBecameVisible() override;
};

// Keeps an object turning.
class ObjectRotator final : public Behaviour {
public:
    ObjectRef RotateTr;    // its own object unless set
    Vec3 rotationSpeed{0}; // degrees per second about each axis

    FIELDS(RotateTr, rotationSpeed)

protected:
    void Awake() override;
    void LateUpdate() override;
};

// Slides the pattern of the object's tiled sprite, as for running water.
class TextureScroller final : public Behaviour {
public:
    Vec2 speed{0}; // repeats of the pattern per second

    FIELDS(speed)

protected:
    void Update() override;
};

// Keeps one rectangle the size of another.
class RectSizeFollower final : public Behaviour {
public:
    ObjectRef selectedSize;
    ObjectRef followSize;

    FIELDS(selectedSize, followSize)

protected:
    void Update() override;
};

} // namespace saltmarrow
