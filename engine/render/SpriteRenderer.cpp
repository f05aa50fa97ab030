/*
 * Turns an object's transform and the renderer's own fields into a placement on the screen, and
 * draws, bounds or hit-tests the sprite from it. Given a camera, the placement is worked out
 * afresh at each call. Given a view, it is kept in `placed`, which `PlacedBounds` reads without
 * checking that it is current, so `Place` with that view has to come first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/BehaviourRegistry.h"

#include <cmath>

namespace saltmarrow {

REGISTER_BEHAVIOUR(SpriteRenderer)

namespace {

// `point` receives the projected position before the offset is added.
SpritePlacement PlaceSprite(const SpriteRenderer& renderer, const Camera::DrawPoints& mapping, float pixelScale,
                            Vec2& point)
{
    const SceneObject& owner = renderer.ObjectUnchecked();
    const Vec3 worldScale = owner.WorldScale();
    const Vec2 scale = Vec2(worldScale.x, worldScale.z) * pixelScale;
    float turn = 0;
    if (owner.Rotation() != kNoRotation) {
        const Vec3 right = owner.Right();
        turn = std::atan2(right.z, right.x) * kRadToDeg;
    }
    point = mapping(owner.Position());
    Vec2 position = point;
    // Uses the object's scale and turn alone, so flipping, `stretch` and `angle` leave the offset
    // point where it is.
    if (renderer.offset.x != 0 || renderer.offset.y != 0)
        position = Affine::Placement(position, scale, turn)(renderer.offset);
    return {position, scale * renderer.stretch * Vec2(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1),
            turn + renderer.angle};
}

} // namespace

SpritePlacement SpriteRenderer::Place(const Camera& camera) const
{
    Vec2 point;
    return PlaceSprite(*this, camera.DrawMapping(), camera.PixelScale(), point);
}

const SpritePlacement& SpriteRenderer::Place(const Camera::View& view) const
{
    const std::uint32_t placementVersion = ObjectUnchecked().PlacementVersion();
    // Every renderer field that `PlaceSprite` reads is compared here and copied below; one left
    // out would leave a stale placement. The sprite is not among them, since only the bounds
    // depend on it.
    if (placed.view != view.version || placed.placementVersion != placementVersion || placed.offset != offset ||
        placed.stretch != stretch || placed.angle != angle || placed.flipX != flipX || placed.flipY != flipY) {
        placed.at = PlaceSprite(*this, view.mapping, view.pixelScale, placed.point);
        placed.view = view.version;
        placed.placementVersion = placementVersion;
        placed.offset = offset;
        placed.stretch = stretch;
        placed.angle = angle;
        placed.flipX = flipX;
        placed.flipY = flipY;
        placed.isBounded = false;
    }
    return placed.at;
}

Rect SpriteRenderer::PlacedBounds() const
{
    // Swapping the sprite can change the size without a new placement, so the flag alone is not
    // enough.
    if (!placed.isBounded || placed.boundedSprite != sprite) {
        placed.bounds = ScreenBounds(placed.at);
        placed.boundedSprite = sprite;
        placed.isBounded = true;
    }
    return placed.bounds;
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
        // A sprite 100 wide at scale 2 with a tiling of 4 gives tiles 50 wide, and a tiling offset
        // of 0.5 shifts them by 25.
        const Vec2 tileSize = sprite.Size() * placement.scale / tiling;
        painter.FillWithTiles(sprite, painter.Clip(), placement.position - tilingOffset * tileSize, tileSize, paint);
    } else if (tiling != Vec2(1) || tilingOffset != Vec2(0)) {
        painter.DrawTiled(sprite, placement, tiling, tilingOffset, paint);
    } else {
        painter.DrawSprite(sprite, placement, paint, drawn);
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
    // A sprite scaled to nothing has no inverse to map the point back with.
    if (toScreen.Determinant() == 0)
        return false;

    // A longer side of 400 gives 50 at this scale, which `Coarse` raises to 64.
    const std::shared_ptr<const Raster> mask = sprite.Art().Coarse(kMaskScale).raster;
    const Vec2 fraction = toScreen.Inverted()(screenPoint) / sprite.Size();
    const int x = FloorToInt(fraction.x * mask->Width());
    // Sprite y runs up but raster rows run down: 0.75 of the way up 64 rows is row 16.
    const int y = FloorToInt((1 - fraction.y) * mask->Height());
    // The bounds of a turned sprite have corners outside it, so the range is tested before the
    // pixel is read.
    return x >= 0 && y >= 0 && x < mask->Width() && y < mask->Height() && mask->Row(y)[x] >> 24 >= kLeastAlpha;
}

} // namespace saltmarrow
