#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace saltmarrow {

class SpriteRenderer;

// Makes a view blink four times when it is hit.
class HitFlasher final : public Behaviour {
public:
    static constexpr int flashAmount = 3; // after the first
    static constexpr float delayBetweenFlashes = 0.2f;

    // Begins a new series of flashes.
    void StartFlash();
    void Flash();
    void SetNormalMaterial();

    float flashOverlay = 0.7f;
    int currentFlashAmount = 0;

    FIELDS(flashOverlay)

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetOverlay(float amount) const;

    std::vector<Handle<SpriteRenderer>> renderers;
    bool hasFlashed = false;
    float currentDelayToFlash = 0;  // left of the flash
    float currentDelayToNormal = 0; // left of the normal look between two flashes
};

} // namespace saltmarrow
