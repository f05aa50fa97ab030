#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "game/framework/databinding/Node.h"

namespace saltmarrow {

class DataBindingService;

namespace CameraKeys {
inline constexpr char kZoom[] = "game.camera.zoom";
inline constexpr char kPosition[] = "game.camera.position";
inline constexpr char kRotation[] = "game.camera.rotation";
inline constexpr char kActive[] = "game.camera.active";
} // namespace CameraKeys

// Holds where the game wants the camera, and publishes it in the data-binding tree for the scene's cameras.
// Its tweens run on the real clock.
class CameraService final : public IInitializeSystem, public BindingComponent<Handle<Camera>>, public Tracked {
public:
    void Initialize() override;
    void OnValueChanged(const std::string& branch, const Handle<Camera>& camera) override;

    // None until a level has switched one on.
    Handle<Camera> activeCamera() const { return active; }
    Vec3 position() const { return currentPosition; }
    float zoom() const { return currentZoom; }

    // Later positions are kept within this sphere; the current one stays.
    void SetBoundary(Vec3 center, float radius);
    void SetPosition(Vec3 target);
    void LerpPosition(Vec3 target, float duration);
    // Works even while the camera is locked.
    void SetZoom(float target);
    void LerpZoom(float target, float duration);
    void SetRotation(Vec3 eulerAngles);

    bool lockCamera = false; // blocks positions, zoom tweens and rotation
    bool isTweening = false; // blocks positions, while another system runs a move of its own
    bool ignoreBoundaries = false;
    float boundaryRadius = 0;
    Handle<Camera> IsometricCamera;
    Handle<Camera> CartesianCamera;

private:
    Vec3 ClampPosition(Vec3 target) const;
    void PublishPosition(Vec3 target);
    void PublishZoom(float target);

    Inject<DataBindingService> databinding;
    Handle<Camera> active;
    Vec3 currentPosition{0};
    float currentZoom = 0;
    Vec3 boundaryCenter{0};
    TweenHandle zoomAnim;
    TweenHandle posAnim;
};

} // namespace saltmarrow
