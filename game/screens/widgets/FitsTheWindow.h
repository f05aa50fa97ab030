#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Makes a frame smaller, about its pivot, when the window of the game is too narrow or too low for it, so that the
// frame and what stands out of it, such as a window's close button or a speaker above a dialog, stay whole on the
// screen.
class FitsTheWindow final : public Behaviour {
public:
    // Canvas units kept clear inside the screen's edges.
    float margin = 12;
    FIELDS(margin)

    // The scale at which something reaching that far below and above its pivot (left and down, right and up), in
    // canvas units, fits the room there is on each side.
    static float Fitting(Vec2 below, Vec2 above, Vec2 roomBelow, Vec2 roomAbove);

private:
    void LateUpdate() override;

    float fitted = 1;
};

} // namespace saltmarrow
