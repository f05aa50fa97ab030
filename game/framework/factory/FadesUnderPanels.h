#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

// Fades a floating text out while it stands over a panel or a bar of the interface, which it must not hide, and back
// in when it has left them. Only the branches of the canvas that are drawn before the floating one count.
class FadesUnderPanels final : public Widget {
public:
    // Real seconds from seen to gone.
    float fadeTime = 0.15f;
    FIELDS(fadeTime)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= shown; }

private:
    void OnEnable() override;
    void LateUpdate() override;

    // Whether what the branch draws overlaps a picture of the interface below the floating layer.
    bool IsOverInterface() const;

    float shown = 1;
    bool isFresh = true;
};

} // namespace saltmarrow
