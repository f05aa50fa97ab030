/*
 * Draws a texture, a tiled or stretched sprite, or a plain colour, in that order of preference,
 * with an optional partial fill and hole. Draw rejects what cannot be seen, then DrawPicture picks
 * the source, once or, around a hole, once for each of four clips. The texture and the stretched
 * sprite end in DrawFilled, which cuts straight fills as a rectangle and radial ones pixel by
 * pixel, keeping the last cut for reuse.
 */
#include "engine/ui/Image.h"

#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/BehaviourRegistry.h"
#include <algorithm>
#include <cmath>

namespace saltmarrow {
namespace {

constexpr float kSectorSteps = 360;

// The part of a rectangle that a straight fill shows.
Rect FilledPart(const Rect& whole, Fill fill, float amount, bool isReversed)
{
    // Reversed fills measure back from the far corner: a quarter of a width of 100 gives 0 to 25,
    // or 75 to 100 reversed.
    const Vec2 share(fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1);
    const Vec2 start = isReversed ? whole.Max() : whole.Min();
    return Rect::FromCorners(start, start + whole.Size() * share * (isReversed ? -1.0f : 1.0f));
}

// Clockwise from the top, or counter-clockwise for a negative number of turns.
std::shared_ptr<const Raster> CutSector(const Raster& source, float turns)
{
    auto cut = std::make_shared<Raster>(source.Width(), source.Height());
    const float side = turns < 0 ? -1 : 1;
    const float endX = std::sin(std::abs(turns) * 2 * kPi);
    const float endY = std::cos(std::abs(turns) * 2 * kPi);
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint32_t* from = source.Row(y);
        std::uint32_t* to = cut->Row(y);
        const float up = source.Height() / 2.0f - y - 0.5f;
        for (int x = 0; x < source.Width(); ++x) {
            const float across = (x + 0.5f - source.Width() / 2.0f) * side;
            const float afterStart = Clamp01(across + 0.5f);
            // The signed distance in pixels to the line where the sector ends; adding 0.5 spreads
            // the edge over one pixel.
            const float beforeEnd = Clamp01(up * endX - across * endY + 0.5f);
            // Up to half a turn the sector is where both half-planes overlap, beyond that where
            // either lies. At 0.25 turns that is right of and above the centre; at 0.75 it is
            // right of or below it.
            const float coverage =
                std::abs(turns) <= 0.5f ? std::min(afterStart, beforeEnd) : std::max(afterStart, beforeEnd);
            const auto factor = static_cast<std::uint32_t>(coverage * 256);
            // Scales two channels per multiplication; 255 * 256 still fits the 16 bits each has,
            // so none spills into its neighbour. At factor 128, 200 becomes 100.
            to[x] = ((from[x] & 0xff00ff) * factor >> 8 & 0xff00ff) | ((from[x] >> 8 & 0xff00ff) * factor & 0xff00ff00);
        }
    }
    return cut;
}

} // namespace

REGISTER_BEHAVIOUR(Image)

void Image::SetNativeSize()
{
    if (texture || sprite)
        Object()->Rect().SetSize(NativeSize());
}

Vec2 Image::NativeSize() const
{
    return texture ? Vec2(texture->Width(), texture->Height()) : sprite.Size();
}

Rect Image::DrawnRect() const
{
    const Rect rect = LocalRect();
    if (!preserveAspect || !(texture || sprite) || rect.IsEmpty())
        return rect;
    const Vec2 room = rect.Size() / NativeSize();
    // The smaller ratio fits both ways: 100 by 100 in a room of 300 by 200 gives 2, so 200 by 200
    // in the middle.
    const Vec2 half = NativeSize() * std::min(room.x, room.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::HoleOnScreen() const
{
    return Affine::Scaling(Screen::Size()).Bounds(hole);
}

bool Image::Catches(Vec2 screenPoint) const
{
    return Graphic::Catches(screenPoint) && (hole.IsEmpty() || !HoleOnScreen().Contains(screenPoint));
}

void Image::Draw(Painter& painter, const BranchLook& look) const
{
    // The negated comparison makes a fill amount that is not a number draw nothing either.
    if (!IsInSight(LocalRect(), look) || (fill != Fill::None && !(fillAmount > 0)))
        return;
    if (hole.IsEmpty())
        DrawPicture(painter, look);
    else
        DrawAroundHole(painter, look);
}

void Image::DrawAroundHole(Painter& painter, const BranchLook& look) const
{
    const Rect gap = HoleOnScreen();
    const Vec2 screen = Screen::Size();
    // The strips do not overlap, or a translucent colour would darken twice; parts past the screen
    // are cut by the clip.
    for (const Rect& side : {Rect{0, 0, screen.x, gap.y}, Rect{0, gap.Max().y, screen.x, screen.y},
                             Rect{0, gap.y, gap.x, gap.height}, Rect{gap.Max().x, gap.y, screen.x, gap.height}}) {
        painter.SetClip(look.clip.Intersection(side));
        DrawPicture(painter, look);
    }
    // DrawBranch sets the clip once per object, so widgets drawn after this one need it back.
    painter.SetClip(look.clip);
}

void Image::DrawPicture(Painter& painter, const BranchLook& look) const
{
    const Affine toScreen = look.distortion * ToScreen();
    const Rect rect = DrawnRect();
    if (texture) {
        const Affine stretched = Affine::Placement(rect.Min(), rect.Size() / NativeSize(), 0);
        DrawFilled(painter, texture->Rasterized(), toScreen * stretched, PaintFor(look));
    } else if (sprite && tiled) {
        const Rect area = toScreen.Bounds(FilledPart(rect, fill, Clamp01(fillAmount), fillReversed));
        // Tiles count from the rectangle's corner, not from the filled part, so a changing fill
        // uncovers them without moving them.
        const Rect firstTile = toScreen.Bounds(Rect::FromCorners(rect.Min(), rect.Min() + sprite.Size()));
        painter.FillWithTiles(sprite, area, firstTile.Min(), firstTile.Size(), PaintFor(look));
    } else if (sprite) {
        DrawSprite(painter, look);
    } else if (solid) {
        painter.FillRect(FilledPart(rect, fill, Clamp01(fillAmount), fillReversed), toScreen, PaintFor(look).color);
    }
}

void Image::DrawSprite(Painter& painter, const BranchLook& look) const
{
    const Rect rect = DrawnRect();
    const float scale = std::min(RasterScale(painter), Raster::kMaxSide / std::max(rect.width, rect.height));
    const int width = std::max(RoundToInt(rect.width * scale), 1);
    const int height = std::max(RoundToInt(rect.height * scale), 1);
    // In a rectangle too low for them the borders shrink both ways, which keeps round ends round.
    const float borders = std::max(sprite.Border().Sum().y, 1.0f);
    const float fittingScale = preserveAspect ? rect.height / sprite.Size().y : rect.height / borders;
    // Without preserveAspect, borders that add up to 40 in a height of 20 are limited to a scale
    // of 0.5.
    const auto raster = sprite.Art().Stretched(width, height, std::min(borderScale, fittingScale) * scale);
    DrawFilled(painter, *raster, PlaceRaster(rect.Center() - raster->Size() / (2 * scale), scale, look),
               PaintFor(look));
}

void Image::DrawFilled(Painter& painter, const Raster& raster, const Affine& toScreen, const Paint& paint) const
{
    if (fill == Fill::None || fillAmount >= 1)
        return painter.DrawRaster(raster, toScreen, paint);
    if (fill != Fill::Radial) {
        const Rect part = FilledPart(Rect::FromCorners({0, 0}, raster.Size()), fill, fillAmount, fillReversed);
        return painter.DrawRaster(raster, part, toScreen, paint);
    }
    // Whole steps of 1/360 turn let small changes of the amount reuse the cut; the sign carries
    // the direction, so reversing cuts anew.
    const float turns = std::round(fillAmount * kSectorSteps) / kSectorSteps * (fillReversed ? -1 : 1);
    if (sector.source != raster.Id() || sector.amount != turns)
        sector = {raster.Id(), turns, CutSector(raster, turns)};
    painter.DrawRaster(*sector.raster, toScreen, paint);
}

} // namespace saltmarrow
