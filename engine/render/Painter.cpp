/*
 * Turns sprites, tiles, ribbons and rectangles, given in screen pixels with y upwards, into calls
 * on a target whose rows run downwards. A sprite is first tested against the clip, then a raster
 * is chosen from its art, and `PlaceOnTarget` flips the transform and limits the part to draw.
 * Tiles take the same last step through `DrawRaster`, while ribbons and boxes go to the target
 * directly. `clip` is shared by all of these and must agree with what the target was last told,
 * except when it is empty.
 */
#include "engine/render/Painter.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace saltmarrow {
namespace {

// At this alpha a byte channel would get 255/512, which is less than half a step.
constexpr float kFaintest = 1.0f / 512;
constexpr int kMostTiles = 20000;

// Halves go up for negative values too: 1.5 becomes 2 and -1.5 becomes -1. Moving something by
// whole pixels therefore never changes how it rounds.
Vec2 Rounded(Vec2 point)
{
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// The larger axis decides, so the other one is shrunk rather than enlarged. Mirroring has no say:
// a scale of (-2, 1) gives 2.
float Magnification(const SpritePlacement& placement)
{
    return std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
}

// In the raster's pixels from its lower left corner. A raster is rounded up at the right and the bottom.
Vec2 PivotOn(const ScaledRaster& scaled, const Sprite& sprite)
{
    // The height is measured from the top, where the raster has no rounding. A sprite 10 high with
    // its pivot at 4, at scale 1.25, needs 12.5 rows and gets 13, so the pivot is at 13 - 6 * 1.25
    // = 5.5 and not at 5.
    const Vec2 pivot = sprite.Pivot();
    return {pivot.x * scaled.scale, scaled.raster->Height() - (sprite.Size().y - pivot.y) * scaled.scale};
}

// Also true for a mirrored transform or a half turn, so a caller that minds must check the signs
// of the axes.
bool IsUpright(const Affine& transform)
{
    return std::abs(transform.xAxis.y) < 1e-5f && std::abs(transform.yAxis.x) < 1e-5f;
}

// All of it, and the half pixel about it that filtering reads.
Rect WholeRaster(const Raster& raster)
{
    return {-0.5f, -0.5f, raster.Width() + 1.0f, raster.Height() + 1.0f};
}

Box<int> ToPixels(const Rect& rect, float targetHeight)
{
    // Edges are rounded, not sizes, so rectangles that share an edge neither overlap nor leave a
    // gap. At target height 100, y from 10.4 to 20.6 becomes rows 79 to 90.
    const Vec2 low = Rounded(rect.Min());
    const Vec2 high = Rounded(rect.Max());
    return {TruncToInt(low.x), TruncToInt(targetHeight - high.y), TruncToInt(high.x), TruncToInt(targetHeight - low.y)};
}

// Calls `visit` with each tile that touches the area.
template <class Visit>
void ForEachTile(const Rect& area, Vec2 origin, Vec2 tileSize, Visit visit)
{
    // The corner of the tile that holds the area's lower left: with origin 0 and tiles of 10, an
    // area from 25 starts at 20, and one from -3 at -10.
    const Vec2 first = origin + tileSize * Vec2(std::floor((area.x - origin.x) / tileSize.x),
                                                std::floor((area.y - origin.y) / tileSize.y));
    const Vec2 counts = (area.Max() - first) / tileSize;
    // Written as a negation so that NaN, as from a tile size of zero, is refused too. Too many
    // tiles means that none is visited, not that the first ones are.
    if (!(counts.x > 0 && counts.y > 0 && (counts.x + 1) * (counts.y + 1) < kMostTiles))
        return;
    // `counts` has a fraction, so 2.5 visits three rows and the last one is partly outside.
    // Corners are computed from the index, so neighbours get the very same edge.
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column)
            visit(
                Rect::FromCorners(first + tileSize * Vec2(column, row), first + tileSize * Vec2(column + 1, row + 1)));
    }
}

// Across a ribbon: a clear rim, the two edges of its body, and the other rim.
std::array<Vertex, 4> CrossSection(Vec2 center, Vec2 direction, const RibbonPoint& point)
{
    const Vec2 across = Normalized(Vec2(-direction.y, direction.x));
    // Alpha fades over one pixel centred on the true edge: width 5 has its body to 2 and its rim
    // at 3, half faded at 2.5. Below width 1 the shape stays two pixels across and its alpha falls
    // instead, so width 0.25 draws at a quarter.
    const float body = std::max(point.width / 2 - 0.5f, 0.0f);
    const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width));
    return {{{center - across * (body + 1), color.WithAlpha(0)},
             {center - across * body, color},
             {center + across * body, color},
             {center + across * (body + 1), color.WithAlpha(0)}}};
}

} // namespace

Affine SpritePlacement::ToScreen(const Sprite& sprite) const
{
    Affine transform = Affine::Placement(position, scale, angle);
    // `Placement` puts the sprite's lower left corner at `position`; this moves it back so that
    // the pivot is there.
    transform.origin -= transform.Direction(sprite.Pivot());
    return transform;
}

// Sends no clip to the target, which must therefore start out unclipped.
Painter::Painter(RenderTarget& target, Vec2 size, bool isStill)
    : target(target), size(size), isStill(isStill), clip{0, 0, size.x, size.y}
{
}

void Painter::SetClip(const Rect& value)
{
    if (value == clip)
        return;
    clip = value;
    // An empty clip is not sent, so the target keeps its former one, and each draw has to stop by
    // testing `clip` itself.
    if (!clip.IsEmpty())
        target.SetClip(ToPixels(clip, size.y));
}

bool Painter::Shows(const Sprite& sprite, const Affine& toScreen, const Paint& paint) const
{
    const Rect bounds = toScreen.Bounds(Rect::FromCorners({0, 0}, sprite.Size()));
    // The sum is not finite if either coordinate is infinite or NaN, so one test covers both.
    return paint.color.a > kFaintest && std::isfinite(bounds.x + bounds.y) && bounds.Overlaps(clip);
}

void Painter::DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint)
{
    DrawSprite(sprite, placement, paint, nullptr);
}

void Painter::DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint, SpriteDrawn& drawn)
{
    if (isStill)
        return DrawSprite(sprite, placement, paint, nullptr);
    // Finding the raster again counts it as shown, as choosing it would.
    if (drawn.raster != 0 && paint.color.a > kFaintest && drawn.sprite == sprite && drawn.placement == placement &&
        drawn.clip == clip && drawn.height == size.y) {
        // `Held` may change the index in `at`, which is kept for the next frame.
        SpriteArt::HeldAt at{drawn.side, drawn.index};
        const ScaledRaster* held = sprite.Art().Held(at);
        drawn.index = at.index;
        // The place may hold another raster by now, hence the test of the id; on a mismatch the
        // sprite is worked out afresh. `paint` is passed as it is now, so a colour may change from
        // frame to frame without losing the record.
        if (held && held->raster->Id() == drawn.raster)
            return target.Draw(*held->raster, drawn.part, drawn.toTarget, paint);
    }
    DrawSprite(sprite, placement, paint, &drawn);
}

void Painter::DrawSprite(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint, SpriteDrawn* drawn)
{
    // Cleared before any return, so that a sprite that was hidden or not settled leaves no old
    // record to be found.
    if (drawn)
        drawn->raster = 0;
    if (!sprite || !Shows(sprite, placement.ToScreen(sprite), paint))
        return;
    SpriteArt& art = sprite.Art();
    const float magnification = Magnification(placement);
    std::optional<SpriteArt::HeldAt> held;
    const ScaledRaster scaled = isStill ? art.Exact(magnification) : art.Settled(magnification, held);
    // With whole-pixel pivots an upright sprite is copied rather than filtered, and one that sways does not jump as
    // it passes through the upright.
    const Vec2 scale = placement.scale / (art.IsExact(scaled, magnification) ? magnification : scaled.scale);
    // At magnification 1.5 an exact raster gets scale 1, one raster pixel to a screen pixel; a
    // raster made at 1.25 gets 1.2 and is filtered.
    Affine toScreen = Affine::Placement(Rounded(placement.position), scale, placement.angle);
    toScreen.origin -= toScreen.Direction(Rounded(PivotOn(scaled, sprite)));
    if (paint.color.a <= kFaintest)
        return;
    const Raster& raster = *scaled.raster;
    Box<float> box;
    Affine toTarget;
    if (!PlaceOnTarget(raster, WholeRaster(raster), toScreen, box, toTarget))
        return;
    // Only a raster that was held already at the size asked for is the one that the next frame finds.
    if (drawn && held)
        *drawn = {sprite, placement, clip, size.y, held->side, held->index, raster.Id(), box, toTarget};
    target.Draw(raster, box, toTarget, paint);
}

void Painter::DrawParticle(const Sprite& sprite, const SpritePlacement& placement, const Paint& paint)
{
    if (!sprite || !Shows(sprite, placement.ToScreen(sprite), paint))
        return;
    const ScaledRaster scaled = sprite.Art().Coarse(Magnification(placement));
    // The position is not rounded, so slow particles glide instead of stepping from pixel to
    // pixel.
    const Affine turned = Affine::Placement(placement.position, placement.scale / scaled.scale, placement.angle);
    DrawRaster(*scaled.raster, turned * Affine::Translation(-PivotOn(scaled, sprite)), paint);
}

void Painter::DrawTiled(const Sprite& sprite, const SpritePlacement& placement, Vec2 tiling, Vec2 offset,
                        const Paint& paint)
{
    if (!sprite || tiling.x <= 0 || tiling.y <= 0)
        return;
    const Affine toScreen = placement.ToScreen(sprite);
    if (!Shows(sprite, toScreen, paint))
        return;
    const Rect area = Rect::FromCorners({0, 0}, sprite.Size());
    const Vec2 tileSize = sprite.Size() / tiling;
    // Whole repeats look alike, so just the fraction of the offset counts. A sprite 80 wide with
    // tiling 2 has tiles of 40, and an offset of 1.25 starts them at -10.
    const Vec2 origin = -Vec2(Repeat(offset.x, 1), Repeat(offset.y, 1)) * tileSize;
    // Mirrored and turned sprites cannot use whole-pixel tiles and go on below, each tile with its
    // own transform.
    if (IsUpright(toScreen) && toScreen.xAxis.x > 0 && toScreen.yAxis.y > 0)
        return FillWithTiles(sprite, toScreen.Bounds(area), toScreen(origin), toScreen.Direction(tileSize), paint);

    const auto raster = sprite.Art().Coarse(Magnification({.scale = placement.scale / tiling})).raster;
    const Vec2 density = raster->Size() / tileSize;
    // The clip is brought into the sprite's pixels to skip tiles that cannot show. When turned,
    // its bounds are too large, and `PlaceOnTarget` drops the extra tiles.
    const Rect shown = area.Intersection(toScreen.Inverted().Bounds(clip));
    ForEachTile(shown, origin, tileSize, [&](const Rect& tile) {
        const Rect part = tile.Intersection(area);
        DrawRaster(*raster, Rect::FromCorners((part.Min() - tile.Min()) * density, (part.Max() - tile.Min()) * density),
                   toScreen * Affine::Placement(tile.Min(), 1.0f / density, 0), paint);
    });
}

void Painter::FillWithTiles(const Sprite& sprite, const Rect& area, Vec2 origin, Vec2 tileSize, const Paint& paint)
{
    const Rect shown = area.Intersection(clip);
    if (!sprite || shown.IsEmpty() || !(tileSize.x >= 1 && tileSize.y >= 1))
        return;
    // Tiles meet on whole pixels, so that no seam shows.
    const int width = std::min(CeilToInt(tileSize.x - 0.01f), Raster::kMaxSide);
    // The 0.01 absorbs rounding errors: 32.005 stays 32, while 32.3 needs 33.
    const int height = std::min(CeilToInt(tileSize.y - 0.01f), Raster::kMaxSide);
    SpriteArt& art = sprite.Art();
    const float scale = std::max(width / sprite.Size().x, height / sprite.Size().y);
    const ScaledRaster settled = isStill ? art.Exact(scale) : art.Settled(scale);
    const bool isExact = art.IsExact(settled, scale);
    const auto raster = isExact ? art.Stretched(width, height, scale) : settled.raster;
    // An inexact raster gives up its outermost pixels, so that filtering at a tile's edge reads
    // pixels inside it.
    const Rect source = isExact ? Rect::FromCorners({0, 0}, raster->Size())
                                : Insets{1, 1, 1, 1}.Shrink(Rect::FromCorners({0, 0}, raster->Size()));
    // For 32.3 this is 33 raster pixels over 33, a density of 1. A tile whose corners round to 32
    // apart then loses its last column instead of being squeezed. Tiles beyond `kMaxSide` get a
    // density below 1 and are enlarged.
    const Vec2 density = source.Size() / Vec2(std::ceil(tileSize.x - 0.01f), std::ceil(tileSize.y - 0.01f));

    ForEachTile(shown, origin, tileSize, [&](const Rect& tile) {
        const Vec2 corner = Rounded(tile.Min());
        const Rect part = Rect::FromCorners(corner, Rounded(tile.Max())).Intersection(shown);
        // Takes the screen to the raster, with the tile's rounded corner at the start of `source`.
        // The inverse is what `DrawRaster` wants.
        const Affine toRaster{{density.x, 0}, {0, density.y}, source.Min() - corner * density};
        if (!part.IsEmpty())
            DrawRaster(*raster, toRaster.Bounds(part), toRaster.Inverted(), paint);
    });
}

void Painter::DrawRibbon(std::span<const RibbonPoint> points)
{
    // Triangles go to the target without a further clip test, and it still has the clip from
    // before the empty one.
    if (clip.IsEmpty())
        return;
    std::array<Vertex, 4> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from the one before to the one after, so both segments
        // share one cross section and the joint has no gap. The ends use themselves in place of
        // the missing neighbour.
        const Vec2 from = ToTarget(points[i > 0 ? i - 1 : i].position);
        const Vec2 to = ToTarget(points[std::min(i + 1, points.size() - 1)].position);
        // The point itself is covered too: it was `to` in the step before, or is `from` at the
        // start. What was drawn up to here stays.
        if (!std::isfinite(from.x + from.y + to.x + to.y))
            return;
        const std::array<Vertex, 4> section = CrossSection(ToTarget(points[i].position), to - from, points[i]);
        // The first point has no `previous` to join, so a single point draws nothing.
        for (std::size_t band = 0; i > 0 && band < 3; ++band) {
            target.FillTriangle({previous[band], previous[band + 1], section[band + 1]});
            target.FillTriangle({previous[band], section[band + 1], section[band]});
        }
        previous = section;
    }
}

void Painter::DrawLine(Vec2 from, Vec2 to, Color color, float width)
{
    const RibbonPoint ends[] = {{from, width, color}, {to, width, color}};
    DrawRibbon(ends);
}

void Painter::FillRect(const Rect& rect, const Affine& toScreen, Color color)
{
    const Rect shown = toScreen.Bounds(rect).Intersection(clip);
    if (color.a <= kFaintest || rect.IsEmpty() || shown.IsEmpty())
        return;
    if (IsUpright(toScreen))
        return target.FillBox(ToPixels(shown, size.y), color);
    // A turned rectangle becomes a line along its middle, as wide as the rectangle is high on the
    // screen: height 10 at scale 2 gives width 20.
    const float middle = rect.Center().y;
    DrawLine(toScreen({rect.x, middle}), toScreen({rect.Max().x, middle}), color,
             Magnitude(toScreen.yAxis) * rect.height);
}

void Painter::DrawRaster(const Raster& raster, const Affine& toScreen, const Paint& paint)
{
    DrawRaster(raster, WholeRaster(raster), toScreen, paint);
}

void Painter::DrawRaster(const Raster& raster, const Rect& part, const Affine& toScreen, const Paint& paint)
{
    Box<float> box;
    Affine toTarget;
    if (paint.color.a > kFaintest && PlaceOnTarget(raster, part, toScreen, box, toTarget))
        target.Draw(raster, box, toTarget, paint);
}

bool Painter::PlaceOnTarget(const Raster& raster, const Rect& part, const Affine& toScreen, Box<float>& box,
                            Affine& toTarget) const
{
    const Rect bounds = toScreen.Bounds(part);
    if (!std::isfinite(bounds.x + bounds.y) || !bounds.Overlaps(clip))
        return false;
    const float height = raster.Height();
    // Raster rows and target rows both run downwards, so two flips meet: the parts that mix x and
    // y change sign and the upright ones do not. The origin is the raster's top left corner, at y
    // = `height` from below.
    toTarget = {
        {toScreen.xAxis.x, -toScreen.xAxis.y}, {-toScreen.yAxis.x, toScreen.yAxis.y}, ToTarget(toScreen({0, height}))};
    // Flipped to count from the top: at height 20, a part from y 2 that is 10 high spans rows 8 to
    // 18. No more than half a pixel beyond the raster is let through.
    box = Box<float>{part.x, height - part.y - part.height, part.x + part.width, height - part.y}.Intersection(
        {-0.5f, -0.5f, raster.Width() + 0.5f, height + 0.5f});
    return true;
}

} // namespace saltmarrow
