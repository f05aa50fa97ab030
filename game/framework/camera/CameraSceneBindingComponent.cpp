/*
 * Applies published camera values to the scene object that carries the camera. Awake looks up the
 * camera component before Start binds, so the callbacks made after binding find it set.
 */
#include "game/framework/camera/CameraSceneBindingComponent.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/databinding/DataBindingService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CameraSceneBindingComponent)

void CameraSceneBindingComponent::Awake()
{
    cameraComp = GetComponent<Camera>();
}

void CameraSceneBindingComponent::Start()
{
    dataBinding->Bind<float>(CameraKeys::kZoom, this)
        .Bind<Vec3>(CameraKeys::kPosition, this)
        .Bind<Vec3>(CameraKeys::kRotation, this)
        .Bind<bool>(cameraInstancePath, this);
}

// The zoom is 0 until a level has set one, and no camera can project with that.
void CameraSceneBindingComponent::OnValueChanged(const std::string&, const float& zoom)
{
    if (zoom > 0)
        cameraComp->orthographicSize = zoom;
}

void CameraSceneBindingComponent::OnValueChanged(const std::string& branch, const Vec3& value)
{
    // Position and rotation share this overload, and whatever is not the position key is taken as
    // a rotation. Another Vec3 binding would need a case of its own.
    if (branch == CameraKeys::kPosition)
        Object()->SetPosition(value);
    else
        Object()->SetLocalEulerAngles(value);
}

void CameraSceneBindingComponent::OnValueChanged(const std::string&, const bool& isActive)
{
    Object()->SetActive(isActive);
    // Only switching on is announced, so after a switch-off the key still holds the camera
    // announced last.
    if (isActive)
        dataBinding->AddData(CameraKeys::kActive, cameraComp, true);
}

} // namespace saltmarrow
