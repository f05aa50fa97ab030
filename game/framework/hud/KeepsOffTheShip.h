#pragma once

#include "engine/di/Inject.h"
#include "engine/ui/Widget.h"
#include "game/framework/gui/TwoPlaces.h"

namespace saltmarrow {

class CameraService;
class SceneSystem;

// A badge on a widget, such as the "New" on an island's sign, that keeps off the player's ship: while its own place
// lies on the ship it stands at its other place, and while that does too it fades out, so that the ship sailing up
// under the sign is never hidden by it.
class KeepsOffTheShip final : public Widget {
public:
    // The anchored position it takes while its own lies on the ship.
    Vec2 otherPlace{0};
    // Real seconds from seen to gone, and back.
    float fadeTime = 0.2f;
    FIELDS(otherPlace, fadeTime)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= shown; }

private:
    void Awake() override;
    void LateUpdate() override;
    bool IsOnTheShip() const;

    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    TwoPlaces places;
    float shown = 1;
};

} // namespace saltmarrow
