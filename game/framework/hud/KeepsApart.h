#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Lifts a widget's part above any other such part that it would overlap, so that the names and counts of things that
// stand close together, such as ships in a fight, stay readable. The lowest on the screen, and any that stays, keeps
// where its object puts it.
class KeepsApart final : public Behaviour {
public:
    // Canvas units between two parts.
    float gap = 6;
    // Never moved, wherever it stands: the others give way to it, as to a sign that the player taps.
    bool stays = false;
    FIELDS(gap, stays)

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Back where its object puts it, and what it then covers on the screen.
    Rect Rest();
    static void SpreadAll();

    Vec2 restingPosition{0};
};

} // namespace saltmarrow
