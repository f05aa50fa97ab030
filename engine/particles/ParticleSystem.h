// Emits small sprites that fly, grow, turn and fade, in the plane of the picture.
#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class ParticleSystem final : public Behaviour {
public:
    // Particles emitted at once when the effect starts.
    int burst = 0;
    int maxParticles = 200;

    // Starts the effect anew, or goes on after a pause. Enabling it starts it too.
    void Play();
    // Everything stands still, and stays in sight.
    void Pause();
    // Emits no more; the particles there are live on.
    void Stop();
    void Clear();
    void Emit(int count);
    int ParticleCount() const;
};

} // namespace saltmarrow
