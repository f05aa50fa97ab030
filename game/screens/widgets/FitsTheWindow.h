#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Makes a window's frame smaller, about its middle, when the window of the game is too narrow or too low for it, so
// that the frame and what stands out of it, such as its close button, stay whole on the screen.
class FitsTheWindow final : public Behaviour {
public:
    // Canvas units kept clear inside the screen's edges.
    float margin = 12;
    FIELDS(margin)

    // The scale at which something of that size, in canvas units, fits the room.
    static float Fitting(Vec2 size, Vec2 room);

private:
    void LateUpdate() override;

    float fitted = 1;
};

} // namespace saltmarrow
