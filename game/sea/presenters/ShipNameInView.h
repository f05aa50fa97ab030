#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Keeps a ship's name whole inside the window while any of the ship is in sight, sliding it in from the side rather
// than letting the edge cut it. It hides while none of the ship is in sight, or while the top or bottom would cut it.
class ShipNameInView final : public Behaviour {
public:
    float margin = 8; // canvas units kept clear inside the window's edge
    FIELDS(margin)

private:
    void Awake() override;
    void LateUpdate() override;

    Vec2 restingPosition{0};
};

} // namespace saltmarrow
