/*
 * Converts points between the world and the screen, and keeps the enabled cameras in the order
 * they were enabled. The ways to the screen go through ProjectBy, and ScreenToWorldPoint solves
 * the same formula backwards, so the two must change together. For drawing, DrawMapping takes the
 * scale, position and screen size once, and CurrentView numbers the results.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BehaviourRegistry.h"

#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

std::vector<Handle<Camera>> enabledCameras;

// In screen pixels from the world's origin.
Vec2 ProjectBy(Projection projection, float pixelsPerUnit, Vec3 world)
{
    const float y = projection == Projection::Diamond ? (4 * world.z - world.x) / 6 : world.z;
    return {world.x * pixelsPerUnit, y * pixelsPerUnit};
}

} // namespace

REGISTER_BEHAVIOUR(Camera)

Handle<Camera> Camera::Active()
{
    return enabledCameras.empty() ? Handle<Camera>() : enabledCameras.back();
}

void Camera::OnEnable()
{
    enabledCameras.push_back(this);
}

void Camera::OnDisable()
{
    // Handles whose camera is gone are dropped too. If this camera was the last in the list, the
    // one enabled before it takes over.
    std::erase_if(enabledCameras, [this](Handle<Camera> camera) { return !camera || camera.Get() == this; });
}

float Camera::PixelScale() const
{
    // With a size of 5.625 and a screen 1080 pixels high, a world unit takes 1080 / 11.25 = 96
    // pixels. The floor of 0.01 keeps a size of zero from dividing by zero and a negative one from
    // flipping the picture.
    return Screen::Height() / (2 * std::max(orthographicSize, 0.01f) * kPixelsPerUnit);
}

Vec2 Camera::DrawPoints::operator()(Vec3 world) const
{
    if (projection == Projection::Flat)
        return ProjectBy(projection, pixelsPerUnit, world - eye) + halfScreen;
    return ProjectBy(projection, pixelsPerUnit, world) - corner;
}

Camera::DrawPoints Camera::DrawMapping() const
{
    DrawPoints mapping;
    mapping.projection = projection;
    mapping.pixelsPerUnit = PixelScale() * kPixelsPerUnit;
    mapping.eye = ObjectUnchecked().Position();
    mapping.halfScreen = Screen::Size() / 2.0f;
    if (projection != Projection::Flat) {
        const Vec2 corner = ProjectBy(projection, mapping.pixelsPerUnit, mapping.eye) - mapping.halfScreen;
        mapping.corner = Vec2(std::round(corner.x), std::round(corner.y));
    }
    return mapping;
}

Camera::View Camera::CurrentView() const
{
    // Shared by all cameras, so asking two with different mappings in turn raises the number each
    // time. Version 0 forces the first call to fill it in.
    static View last;
    const DrawPoints mapping = DrawMapping();
    const float pixelScale = PixelScale();
    if (last.version == 0 || !(mapping == last.mapping) || pixelScale != last.pixelScale)
        last = {mapping, pixelScale, last.version + 1};
    return last;
}

Vec2 Camera::Project(Vec3 world) const
{
    return ProjectBy(projection, PixelScale() * kPixelsPerUnit, world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return {Project(world - ObjectUnchecked().Position()) + Screen::Size() / 2.0f, 0};
}

Vec2 Camera::WorldToDrawPoint(Vec3 world) const
{
    return DrawMapping()(world);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    return {Vec2(WorldToScreenPoint(world)) / Screen::Size(), 0};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const
{
    const Vec2 flat = (screen - Screen::Size() / 2.0f) / (PixelScale() * kPixelsPerUnit);
    // The diamond formula solved for z: (2, 0, 2) from the camera has y = (8 - 2) / 6 = 1, and (6
    // * 1 + 2) / 4 gives 2 again.
    const float z = projection == Projection::Diamond ? (6 * flat.y + flat.x) / 4 : flat.y;
    return Object()->Position() + Vec3(flat.x, 0, z);
}

Vec3 Camera::ScreenToGround(Vec2 screen) const
{
    const Vec3 world = ScreenToWorldPoint(screen);
    return {world.x, 0, world.z};
}

} // namespace saltmarrow
