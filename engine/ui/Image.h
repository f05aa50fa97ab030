// Shows a sprite, a texture or a plain colour in its rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace saltmarrow {

class Raster;
class Texture;

// The part shown grows from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };
ENUM_NAMES(Fill, "none", "horizontal", "vertical", "radial")

// A sprite with a border is nine-sliced. Without a sprite nothing is drawn, unless the image is `solid`.
class Image : public Graphic {
public:
    Sprite sprite;
    // Shown in place of the sprite.
    std::shared_ptr<const Texture> texture;
    bool solid = false;
    bool preserveAspect = false;
    // Repeats the sprite at its own size.
    bool tiled = false;
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;
    // From the right, from the top, or counter-clockwise.
    bool fillReversed = false;
    FIELDS_AFTER(Graphic, sprite, solid, preserveAspect, tiled, borderScale, fill, fillAmount, fillReversed)

    void SetSprite(Sprite value) { sprite = std::move(value); }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    // Gives the rectangle the sprite's own size; nothing without a sprite.
    void SetNativeSize();

    // Everything outside this part of the screen is drawn, and catches the pointer; nothing inside. In fractions of
    // the screen. This makes a solid image a dimmer with a hole.
    Rect hole;

    void Draw(Painter& painter, const BranchLook& look) const override;
    bool Catches(Vec2 screenPoint) const override;

private:
    Vec2 NativeSize() const;
    Rect DrawnRect() const;
    Rect HoleOnScreen() const;
    void DrawPicture(Painter& painter, const BranchLook& look) const;
    void DrawSprite(Painter& painter, const BranchLook& look) const;
    void DrawAroundHole(Painter& painter, const BranchLook& look) const;
    void DrawFilled(Painter& painter, const Raster& raster, const Affine& toScreen, const Paint& paint) const;

    // The radial fill as last drawn.
    struct Sector {
        std::uint64_t source = 0;
        float amount = 0;
        std::shared_ptr<const Raster> raster;
    };
    mutable Sector sector;
};

} // namespace saltmarrow
