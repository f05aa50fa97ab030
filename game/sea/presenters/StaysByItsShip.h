#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

// The player's own ship's plate, which the names and signs about it lift out of their way, fades while that would
// take it far from the ship, as beside an island's sign: drawn there it would seem to tell of something else. The
// plates of other ships are lifted as far as they must be, so that those in a fight stay readable.
class StaysByItsShip final : public Widget {
public:
    float farthest = 120;   // canvas units of lift that still read as the ship's
    float fadeTime = 0.15f; // real seconds from gone to seen
    FIELDS_AFTER(Widget, farthest, fadeTime)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= shown; }

private:
    void Awake() override;
    void LateUpdate() override;

    float restingHeight = 0;
    float shown = 1;
};

} // namespace saltmarrow
