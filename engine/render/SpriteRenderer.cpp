#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/BehaviourRegistry.h"

#include <cmath>

namespace saltmarrow {

REGISTER_BEHAVIOUR(SpriteRenderer)

SpritePlacement SpriteRenderer::Place(const Camera& camera) const
{
    const SceneObject& owner = ObjectUnchecked();
    const Vec3 worldScale = owner.WorldScale();
    const Vec2 scale = Vec2(worldScale.x, worldScale.z) * camera.PixelScale();
    float turn = 0;
    if (owner.Rotation() != kNoRotation) {
        const Vec3 right = owner.Right();
        turn = std::atan2(right.z, right.x) * kRadToDeg;
    }
    Vec2 position = camera.WorldToDrawPoint(owner.Position());
    if (offset.x != 0 || offset.y != 0)
        position = Affine::Placement(position, scale, turn)(offset);
    return {position, scale * stretch * Vec2(flipX ? -1 : 1, flipY ? -1 : 1), turn + angle};
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) const
{
    if (sprite)
        Draw(painter, Place(camera));
}

void SpriteRenderer::Draw(Painter& painter, const SpritePlacement& placement) const
{
    if (!sprite)
        return;
    const Paint paint{color, overlayAmount};
    if (fillsView) {
        const Vec2 tileSize = sprite.Size() * placement.scale / tiling;
        painter.FillWithTiles(sprite, painter.Clip(), placement.position - tilingOffset * tileSize, tileSize, paint);
    } else if (tiling != Vec2(1) || tilingOffset != Vec2(0)) {
        painter.DrawTiled(sprite, placement, tiling, tilingOffset, paint);
    } else {
        painter.DrawSprite(sprite, placement, paint);
    }
}

Rect SpriteRenderer::ScreenBounds(const Camera& camera) const
{
    if (!sprite)
        return Drawable::ScreenBounds(camera);
    return ScreenBounds(Place(camera));
}

Rect SpriteRenderer::ScreenBounds(const SpritePlacement& placement) const
{
    return placement.ToScreen(sprite).Bounds(Rect::FromCorners({0, 0}, sprite.Size()));
}

bool SpriteRenderer::IsSeenAt(const Camera& camera, Vec2 screenPoint) const
{
    constexpr float kMaskScale = 0.125f;
    constexpr std::uint32_t kLeastAlpha = 90;
    if (!sprite || !IsActiveAndEnabled() || !ScreenBounds(camera).Contains(screenPoint))
        return false;
    const Affine toScreen = Place(camera).ToScreen(sprite);
    if (toScreen.Determinant() == 0)
        return false;

    const std::shared_ptr<const Raster> mask = sprite.Art().Coarse(kMaskScale).raster;
    const Vec2 fraction = toScreen.Inverted()(screenPoint) / sprite.Size();
    const int x = FloorToInt(fraction.x * mask->Width());
    const int y = FloorToInt((1 - fraction.y) * mask->Height());
    return x >= 0 && y >= 0 && x < mask->Width() && y < mask->Height() && mask->Row(y)[x] >> 24 >= kLeastAlpha;
}

} // namespace saltmarrow
