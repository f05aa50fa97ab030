#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// How far, in canvas units, a box drawn on the screen must shift to stand whole inside the screen less the margins.
Vec2 ShiftOntoScreen(const Rect& drawn, const Insets& margins);

// Shifts a widget's panel just far enough to keep it whole on the screen.
class KeepOnScreen final : public Behaviour {
public:
    Insets margins; // canvas units
    // Keeps all that it draws whole, such as a badge that stands out of its edge, and not only its rectangle.
    bool wholeDrawing = false;
    FIELDS(margins, wholeDrawing)

private:
    void Awake() override;
    void LateUpdate() override;

    Vec2 restingPosition{0};
};

} // namespace saltmarrow
