#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace saltmarrow {

// How far, in canvas units, a box drawn on the screen must shift to stand whole inside the screen less the margins.
Vec2 ShiftOntoScreen(const Rect& drawn, const Insets& margins);

// Shifts a widget's panel just far enough to keep it whole on the screen.
class KeepOnScreen final : public Behaviour {
public:
    Insets margins; // canvas units
    // Where its own place would have it shifted to stand whole, it stands at the first of these that needs no shift,
    // or else at the one that needs the least: as a row's hint that goes to the other side of its card, rather than be
    // pushed over the row. Anchored positions.
    std::vector<Vec2> elsewhere;
    FIELDS(margins, elsewhere)

private:
    void Awake() override;
    void LateUpdate() override;

    Vec2 restingPosition{0};
};

} // namespace saltmarrow
