#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/databinding/Node.h"

namespace saltmarrow {

class Camera;
class DataBindingService;

// Makes a scene camera follow the published zoom, position and rotation, and announces it when it is switched on.
class CameraSceneBindingComponent final : public Behaviour,
                                          public BindingComponent<float>,
                                          public BindingComponent<Vec3>,
                                          public BindingComponent<bool> {
public:
    // The key that switches this camera on.
    std::string cameraInstancePath;

    FIELDS(cameraInstancePath)

    void OnValueChanged(const std::string& branch, const float& zoom) override;
    void OnValueChanged(const std::string& branch, const Vec3& value) override;
    void OnValueChanged(const std::string& branch, const bool& isActive) override;

private:
    void Awake() override;
    void Start() override;

    Inject<DataBindingService> dataBinding;
    Handle<Camera> cameraComp;
};

} // namespace saltmarrow
