// Shows a sprite in the world, upright at its object's projected point.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace saltmarrow {

// Its size follows the object's scale (x, z) and its angle the object's yaw.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;
    // 0 is the plain sprite and 1 its white silhouette.
    float overlayAmount = 0;
    // In sprite pixels, y up; it turns and scales with the object.
    Vec2 offset{0};
    // Degrees counter-clockwise about the pivot, on top of the object's yaw.
    float angle = 0;
    // On top of the object's scale.
    Vec2 stretch{1};
    bool flipX = false;
    bool flipY = false;
    // How often the sprite repeats across its own area, and by how many repeats the pattern is shifted.
    Vec2 tiling{1};
    Vec2 tilingOffset{0};
    // Repeats the sprite over the whole view, fixed to the world; `tilingOffset` makes it drift.
    bool fillsView = false;
    FIELDS_AFTER(Drawable, sprite, color, overlayAmount, offset, angle, stretch, flipX, flipY, tiling, tilingOffset,
                 fillsView)

    void Draw(Painter& painter, const Camera& camera) const override;
    Rect ScreenBounds(const Camera& camera) const override;
    // Whether the sprite has paint at that point, give or take a few pixels. A soft shadow does not count.
    bool IsSeenAt(const Camera& camera, Vec2 screenPoint) const;

    // Where the camera shows it, for a frame that both tells what is out of sight and draws the rest.
    SpritePlacement Place(const Camera& camera) const;
    // The same for a frame's view; what has not moved nor changed since the last view that was the same is not worked
    // out again.
    const SpritePlacement& Place(const Camera::View& view) const;
    // Where the view shows the object's own point, as the last `Place` of a view found it.
    Vec2 PlacedPoint() const { return placed.point; }
    // Those of the last `Place` of a view. Needs a sprite.
    Rect PlacedBounds() const;
    // Needs a sprite.
    Rect ScreenBounds(const SpritePlacement& placement) const;
    void Draw(Painter& painter, const SpritePlacement& placement) const;
    // Asks for what placing it reads, for a walk that places many.
    void PrefetchPlaced() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&placed);
        __builtin_prefetch(reinterpret_cast<const char*>(&placed) + sizeof(placed) - 1);
    }
    // Asks for what drawing it reads, for a walk that draws many.
    void PrefetchDrawn() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&drawn);
        __builtin_prefetch(reinterpret_cast<const char*>(&drawn) + sizeof(drawn) - 1);
    }
    // The same for the art it was drawn from, once that is likely at hand.
    void PrefetchArt() const { drawn.sprite.Prefetch(); }

private:
    // What the last view placed, and what that followed from.
    struct Placed {
        std::uint64_t view = 0;
        std::uint32_t placementVersion = 0;
        Vec2 offset{0};
        Vec2 stretch{1};
        float angle = 0;
        bool flipX = false;
        bool flipY = false;
        SpritePlacement at;
        Vec2 point{0};
        // Of `at`, once asked for, and of this sprite.
        bool isBounded = false;
        Sprite boundedSprite;
        Rect bounds;
    };
    mutable Placed placed;
    mutable SpriteDrawn drawn;
};

} // namespace saltmarrow
