// Keeps an object from standing dead still: it sways, bobs, drifts, breathes, blinks or spins, out of step with others.
#pragma once

#include "engine/animation/Poser.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class IdleMotion final : public Behaviour {
public:
    float period = 3; // seconds there and back
    float sway = 0;   // degrees to each side
    float bob = 0;    // up and down
    float drift = 0;  // left and right
    float pulse = 0;  // fraction of the size
    float fade = 0;   // fraction of the opacity that comes and goes
    float spin = 0;   // degrees clockwise per second
    FIELDS(period, sway, bob, drift, pulse, fade, spin)

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    Poser poser;
    float phase = 0;
    float turned = 0;
};

} // namespace saltmarrow
