#pragma once

#include "engine/di/Inject.h"
#include "engine/ui/Widget.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CameraService;
class DataProviderSystem;

// A bubble or box that only tells (a trader's list of wares, the hint box) fades out while it stands over the middle of
// what the current mission step asks the player to touch, and lets touches through to it until it comes back, once it
// no longer stands there. Its own object's widget is never in the way of that object.
class GivesWayToTheStep final : public Widget {
public:
    // Real seconds from seen to gone, and back.
    float fadeTime = 0.2f;
    // Gives way as well to any other ship at sea that it stands over, as the chart does, which would hide her.
    bool toShips = false;
    FIELDS(fadeTime, toShips)

    void AdjustLook(BranchLook& look) const override { look.tint.a *= shown; }
    bool LetsPointerIn(Vec2) const override { return shown >= 0.5f; }

    // The middle of a picture, where a finger would go to touch it.
    static Rect GripOf(const Rect& picture);
    // Whether the player touches it to do the step, so that a button over it is in the way.
    static bool TakesATouch(GameEntity object);

private:
    void LateUpdate() override;
    bool IsOverTheStep() const;
    bool IsOverAShip() const;

    Inject<DataProviderSystem> dataProvider;
    Inject<CameraService> cameraService;
    float shown = 1;
};

} // namespace saltmarrow
