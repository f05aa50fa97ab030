// Fades a whole branch of the interface, or keeps the pointer from it.
#pragma once

#include "engine/ui/Widget.h"

namespace saltmarrow {

class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    // False: the controls below still catch the pointer, but do nothing.
    bool interactable = true;
    // False: the pointer goes through the branch.
    bool blocksPointer = true;
    FIELDS(alpha, interactable, blocksPointer)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= Clamp01(alpha); }
    bool LetsPointerIn(Vec2) const override { return blocksPointer; }
};

// Hides whatever of its branch lies outside its rectangle, from sight and from the pointer.
class Clip final : public Widget {
public:
    void AdjustLook(BranchLook& look) const override;
    bool LetsPointerIn(Vec2 screenPoint) const override;
};

} // namespace saltmarrow
