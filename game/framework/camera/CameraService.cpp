/*
 * Turns camera requests into values in the data-binding tree. Immediate and tweened moves end in
 * the same two publish methods, so the boundary and the stored current values apply to each tween
 * step as well. The active camera arrives through the tree too, by the binding made in Initialize.
 */
#include "game/framework/camera/CameraService.h"

#include "game/framework/databinding/DataBindingService.h"

namespace saltmarrow {

void CameraService::Initialize()
{
    databinding->Bind<Handle<Camera>>(CameraKeys::kActive, this);
}

void CameraService::OnValueChanged(const std::string&, const Handle<Camera>& camera)
{
    active = camera;
}

void CameraService::SetBoundary(Vec3 center, float radius)
{
    boundaryCenter = center;
    boundaryRadius = radius;
}

void CameraService::SetPosition(Vec3 target)
{
    // A refused call returns before the cancel, so a tween already running goes on.
    if (lockCamera || isTweening)
        return;
    posAnim.Cancel();
    PublishPosition(target);
}

void CameraService::LerpPosition(Vec3 target, float duration)
{
    if (lockCamera || isTweening)
        return;
    posAnim.Cancel();
    // Starts from where the active camera's object stands, so a camera must have been switched on
    // before.
    posAnim =
        Tween::Value(this, active->Object()->Position(), target, duration, {this, &CameraService::PublishPosition})
            .SetEase(Ease::InOutQuad)
            .IgnoreTimeScale();
}

void CameraService::SetZoom(float target)
{
    zoomAnim.Cancel();
    PublishZoom(target);
}

void CameraService::LerpZoom(float target, float duration)
{
    if (lockCamera)
        return;
    zoomAnim.Cancel();
    zoomAnim = Tween::Value(this, currentZoom, target, duration, {this, &CameraService::PublishZoom})
                   .SetEase(Ease::OutExpo)
                   .IgnoreTimeScale();
}

void CameraService::SetRotation(Vec3 eulerAngles)
{
    if (!lockCamera)
        databinding->AddData(CameraKeys::kRotation, eulerAngles, true);
}

Vec3 CameraService::ClampPosition(Vec3 target) const
{
    // With centre (0, 0, 0) and radius 5, a target of (6, 8, 0) has squared distance 100, above
    // 25, and is pulled back to (3, 4, 0).
    const Vec3 offset = target - boundaryCenter;
    const bool isOutside = SqrMagnitude(offset) > boundaryRadius * boundaryRadius;
    return isOutside && !ignoreBoundaries ? boundaryCenter + Normalized(offset) * boundaryRadius : target;
}

void CameraService::PublishPosition(Vec3 target)
{
    currentPosition = ClampPosition(target);
    databinding->AddData(CameraKeys::kPosition, currentPosition, true);
}

void CameraService::PublishZoom(float target)
{
    currentZoom = target;
    databinding->AddData(CameraKeys::kZoom, currentZoom, true);
}

} // namespace saltmarrow
