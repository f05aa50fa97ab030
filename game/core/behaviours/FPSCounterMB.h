#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace saltmarrow {

// Keeps the average frame rate of the last half second, as text.
class FPSCounterMB final : public Behaviour {
public:
    const std::string& FramePerSecond() const { return sFPS; }

    int nbDecimal = 1;
    float frequency = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Publish();

    float accum = 0;
    int frames = 0;
    std::string sFPS;
};

} // namespace saltmarrow
