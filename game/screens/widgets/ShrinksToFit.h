#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Makes a group that stands at the right of the top bar smaller, about its right edge, when the window is too narrow
// for it to keep clear of what the bar's left side shows, such as the level bar beside the purses. Its pivot stands
// on its right edge.
class ShrinksToFit final : public Behaviour {
public:
    // Canvas units from the left of the screen that the group keeps clear of.
    float clearLeft = 0;
    // It never gets smaller than this, however narrow the window.
    float least = 0.5f;
    FIELDS(clearLeft, least)

    // The scale that lets a group of that width, whose right edge stands that far from the left, keep clear.
    static float Fitting(float width, float right, float clearLeft, float least);

private:
    void LateUpdate() override;
};

} // namespace saltmarrow
