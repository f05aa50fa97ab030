#pragma once

#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

namespace saltmarrow {

class CameraService;
class SceneSystem;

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
    // A badge that tells of its own thing, such as the count of a crate: it never rises over another thing, where a
    // tap would reach that one, but moves down or along over its own picture until it stands clear of the others; and
    // where its thing shows no such place, as at the back of a stack, it is not seen until one comes free.
    bool overItsThing = false;
    FIELDS(gap, stays, onScreen, margins, overItsThing)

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
    // Where over its own thing it stands clear of `placed`, or none.
    std::optional<Vec2> PlaceOverItsThing(const Rect& box, const std::vector<Rect>& placed, float unit);
    bool StandsOverAnother(Vec2 point) const;

    Vec2 restingPosition{0};
    Vec2 placedPosition{0};
    bool isCrowdedOut = false;
    // The move that last took it clear, which it keeps while that still holds, so that it does not flit about.
    Vec2 lastShift{0};

    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
};

} // namespace saltmarrow
