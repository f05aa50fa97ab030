#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace saltmarrow {

// Lifts a widget's part above any other such part that it would overlap, so that the names and counts of things that
// stand close together, such as ships in a fight, stay readable. The lowest on the screen, and any that stays, keeps
// where its object puts it.
class KeepsApart final : public Widget {
public:
    // Canvas units between two parts.
    float gap = 6;
    // Never moved, wherever it stands: the others give way to it, as to a sign that the player taps.
    bool stays = false;
    // Brought whole onto the screen first, this far inside its edges, as a label that guides the player must be. One
    // that a lift would then take beyond the top of that room has no place left, and is not seen until it has one.
    bool onScreen = false;
    Insets margins; // canvas units
    FIELDS(gap, stays, onScreen, margins)

    void AdjustLook(BranchLook& look) const override
    {
        if (isCrowdedOut)
            look.tint.a = 0;
    }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Back where its object puts it, or as near to that as the screen has room for, and what it then covers on the
    // screen.
    Rect Rest(float unit);
    static void SpreadAll();

    Vec2 restingPosition{0};
    Vec2 placedPosition{0};
    bool isCrowdedOut = false;
};

} // namespace saltmarrow
