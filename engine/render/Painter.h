// Draws sprites and shapes in screen pixels, origin lower left, in the order of the calls.
#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

#include <span>

namespace saltmarrow {

class Raster;
class RenderTarget;

struct Paint {
    Color color;
    // How far the colours are blended to white.
    float overlay = 0;
};

struct SpritePlacement {
    Vec2 position{0}; // of the pivot
    Vec2 scale{1};    // screen pixels to a sprite pixel (see `Camera::PixelScale`); negative mirrors
    float angle = 0;  // degrees counter-clockwise

    // From the sprite's pixels, counted from its lower left corner, to the screen.
    Affine ToScreen(const Sprite& sprite) const;

    bool operator==(const SpritePlacement&) const = default;
};

// What drawing a sprite worked out, kept by what draws it: a sprite drawn again where it was, under the same clip,
// from the raster it was drawn from, goes to the target as it went before.
struct SpriteDrawn {
    Sprite sprite;
    SpritePlacement placement;
    Rect clip;
    float height = 0;
    // Where its art holds the raster, and that raster's id; none is 0.
    int side = 0;
    std::size_t index = 0;
    std::uint64_t raster = 0;
    Box<float> part;
    Affine toTarget;
};

struct RibbonPoint {
    Vec2 position{0};
    float width = 1;
    Color color;
};

class Painter {
public:
    // A still picture takes the time to rasterise everything at its exact size.
    Painter(RenderTarget& target, Vec2 size, bool isStill);

    bool IsStill() const { return isStill; }

    void DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint = {});
    // The same, for a sprite drawn in frame after frame: what it works out is kept in `drawn`.
    void DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint, SpriteDrawn& drawn);
    // For sprites of many or changing sizes, such as particles: a little softer, but it never rasterises for a size.
    void DrawParticle(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint = {});
    // Fills the sprite's area with `tiling` repeats of it, shifted by `offset` repeats.
    void DrawTiled(const Sprite& sprite, const SpritePlacement& placement, Vec2 tiling, Vec2 offset,
                   const Paint& paint);
    // Repeats the sprite, upright, over an area; one repeat has its lower left corner at `origin`.
    void FillWithTiles(const Sprite& sprite, const Rect& area, Vec2 origin, Vec2 tileSize, const Paint& paint);
    // A band with smooth edges through the points.
    void DrawRibbon(std::span<const RibbonPoint> points);
    void DrawLine(Vec2 from, Vec2 to, Color color, float width);
    // `toScreen` places the rectangle.
    void FillRect(const Rect& rect, const Affine& toScreen, Color color);
    // `toScreen` takes the raster's pixels, counted from its lower left corner. `part` is in the same terms.
    void DrawRaster(const Raster& raster, const Affine& toScreen, const Paint& paint);
    void DrawRaster(const Raster& raster, const Rect& part, const Affine& toScreen, const Paint& paint);

    // Nothing is drawn outside it.
    const Rect& Clip() const { return clip; }
    void SetClip(const Rect& value);

private:
    // The targets count rows from the top.
    Vec2 ToTarget(Vec2 point) const { return {point.x, size.y - point.y}; }
    bool Shows(const Sprite& sprite, const Affine& toScreen, const Paint& paint) const;
    void DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint, SpriteDrawn* drawn);
    // What of the raster the target draws, and where; false where nothing of it shows.
    bool PlaceOnTarget(const Raster& raster, const Rect& part, const Affine& toScreen, Box<float>& box,
                       Affine& toTarget) const;

    RenderTarget& target;
    Vec2 size;
    bool isStill;
    Rect clip;
};

} // namespace saltmarrow
