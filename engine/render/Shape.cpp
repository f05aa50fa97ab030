/*
 * Turns pictures, rectangles and triangles into shapes that tell, row by row, which pixels they
 * touch and which they hide, and that paint a stretch of a row. The factories at the end build
 * each shape in a `ShapeStore`, and its constructor settles `bounds`; `InkOf` and `PaintRow`
 * expect rows within those. The outline key holds what decides the covered and hidden pixels, the
 * paint key what else decides their colours. Shapes keep bare pointers to rasters, so the store
 * holds those rasters, and `Clear` ends the life of both together.
 */
#include "engine/render/Shape.h"

#include "engine/render/PixelRows.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace saltmarrow {
namespace {

// Colours are scaled by alpha because the rows they multiply are premultiplied: alpha 0.5 and red
// 0.5 give the factors 128 and 64. Full strength is 256, and a NaN overlay comes out as 0.
RowTint ToRowTint(const Paint& paint)
{
    const auto factor = [](float value) {
        return static_cast<std::uint16_t>(value > 0 ? Clamp01(value) * 256 + 0.5f : 0);
    };
    const Color& color = paint.color;
    const float alpha = Clamp01(color.a);
    return {factor(alpha), factor(Clamp01(color.r) * alpha), factor(Clamp01(color.g) * alpha),
            factor(Clamp01(color.b) * alpha), factor(paint.overlay)};
}

// The first pixel whose centre is not before the coordinate.
int FirstPixelFrom(double coordinate)
{
    // Clamped first, since casting a double outside int's range is undefined. Starts and ends both
    // come from here, which makes spans half open: an edge at 2.5 gives pixel 2 and one at 2.6
    // gives 3, so two shapes that meet at an edge neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(std::clamp(coordinate, -1e6, 1e6) - 0.5));
}

// An error in the axes grows with distance: 1e-4 adds up to a tenth of a pixel over 1000 pixels.
// Mirrored and quarter-turned pictures fail the test and are filtered.
bool IsWholePixelShift(const Affine& transform)
{
    const auto near = [](float a, float b, float tolerance) { return std::abs(a - b) < tolerance; };
    return near(transform.xAxis.x, 1, 1e-4f) && near(transform.xAxis.y, 0, 1e-4f) &&
           near(transform.yAxis.x, 0, 1e-4f) && near(transform.yAxis.y, 1, 1e-4f) &&
           near(transform.origin.x, std::round(transform.origin.x), 0.02f) &&
           near(transform.origin.y, std::round(transform.origin.y), 0.02f);
}

// `from.y` and `to.y` must differ.
float CrossingX(Vec2 from, Vec2 to, float y)
{
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

Box<int> PixelsWithin(const Rect& rect)
{
    return {FirstPixelFrom(rect.x), FirstPixelFrom(rect.y), FirstPixelFrom(rect.x + rect.width),
            FirstPixelFrom(rect.y + rect.height)};
}

// The kinds of shape, first in each key.
enum class Kind : std::uint32_t { copied, filtered, rectangle, triangle };

// Words of a shape's key.
class KeyWriter {
public:
    explicit KeyWriter(std::vector<std::uint32_t>& key) : key(key) {}
    // An outline key begins so.
    KeyWriter(std::vector<std::uint32_t>& key, Kind kind, const Box<int>& bounds) : key(key)
    {
        key.insert(key.end(), {std::uint32_t(kind), std::uint32_t(bounds.left), std::uint32_t(bounds.top),
                               std::uint32_t(bounds.right), std::uint32_t(bounds.bottom)});
    }

    KeyWriter& operator<<(std::uint32_t word) { return key.push_back(word), *this; }
    KeyWriter& operator<<(int value) { return *this << std::uint32_t(value); }
    // Written by its bits, so unequal numbers never share a word, while 0.0 and -0.0 count as
    // different.
    KeyWriter& operator<<(float value) { return *this << std::bit_cast<std::uint32_t>(value); }
    KeyWriter& operator<<(Vec2 value) { return *this << value.x << value.y; }
    KeyWriter& operator<<(const Color& value) { return *this << value.r << value.g << value.b << value.a; }
    KeyWriter& operator<<(const Affine& value) { return *this << value.xAxis << value.yAxis << value.origin; }
    KeyWriter& operator<<(const Box<float>& value)
    {
        return *this << value.left << value.top << value.right << value.bottom;
    }
    KeyWriter& operator<<(const Raster& raster)
    {
        return *this << std::uint32_t(raster.Id()) << std::uint32_t(raster.Id() >> 32);
    }
    KeyWriter& operator<<(const RowTint& tint)
    {
        // A factor can be 256, which needs nine bits, so each gets sixteen: alpha 256 and red 128
        // make 0x00800100.
        return *this << (tint.alpha | std::uint32_t(tint.red) << 16) << (tint.green | std::uint32_t(tint.blue) << 16)
                     << std::uint32_t(tint.white);
    }

private:
    std::vector<std::uint32_t>& key;
};

int ToFixed(double value)
{
    return static_cast<int>(value * 65536 + std::copysign(0.5, value));
}

// Fewer solid pixels than this are blended along with the rest of the row.
constexpr int kLeastCovered = 16;

// A picture whose pixels fall on those of the target.
class CopiedPicture final : public Shape {
public:
    CopiedPicture(const Raster& raster, const Box<float>& part, Vec2 offset, const Paint& paint)
        : raster(&raster), ink(raster.InkByRow()), dx(RoundToInt(offset.x)), dy(RoundToInt(offset.y)),
          tint(ToRowTint(paint))
    {
        const Box<int> box = raster.Inked().Intersection({FirstPixelFrom(part.left), FirstPixelFrom(part.top),
                                                          FirstPixelFrom(part.right), FirstPixelFrom(part.bottom)});
        bounds = {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
        // Each pixel depends on the one source pixel it falls on, not on where the span begins.
        paintsAnySpanAlike = true;
    }

    // The spans cover the raster's whole row, moved but not cut, so they can reach outside
    // `bounds` where `part` leaves out columns.
    Raster::RowInk InkOf(int y) const override
    {
        const Raster::RowInk& row = ink[y - dy];
        return {row.inked.Moved(dx), tint.alpha == 256 ? row.solid.Moved(dx) : Span()};
    }

    void PaintRow(int y, Span, Span span, std::uint32_t* target, std::uint32_t*) const override
    {
        const std::uint32_t* const source = raster->Row(y - dy) + (span.first - dx);
        // What it paints over its solid pixels is the same whatever lies below.
        const Span solid = tint.alpha == 256 ? ink[y - dy].solid.Moved(dx).Intersection(span) : Span();
        // The length is negative where the two spans do not meet, and this test catches that too.
        if (solid.Length() < kLeastCovered)
            return BlendRow(target, source, span.Length(), tint);
        // With span {10, 50} and solid {20, 45}, 10 pixels are blended, 25 covered and the last 5
        // blended.
        const int before = solid.first - span.first;
        const int after = solid.end - span.first;
        BlendRow(target, source, before, tint);
        CoverRow(target + before, source + before, solid.Length(), tint);
        BlendRow(target + after, source + after, span.end - solid.end, tint);
    }

    void ReadAhead(int y, Span part) const override
    {
        // In bytes, or 16 pixels: a part of 40 pixels is asked for at its pixels 0, 16 and 32, and
        // then at its last, 39. The part must not be empty.
        constexpr std::ptrdiff_t kLine = 64;
        const auto* from = reinterpret_cast<const std::byte*>(raster->Row(y - dy) + (part.first - dx));
        const auto* const last = reinterpret_cast<const std::byte*>(raster->Row(y - dy) + (part.end - 1 - dx));
        for (; from <= last; from += kLine)
            __builtin_prefetch(from);
        // The last line, where the part does not begin at the start of one.
        __builtin_prefetch(last);
    }

    // Only an untinted picture hides what is behind its solid pixels.
    void AppendOutlineKey(std::vector<std::uint32_t>& key) const override
    {
        KeyWriter(key, Kind::copied, bounds) << *raster << dx << dy << std::uint32_t(tint.alpha == 256);
    }

    void AppendPaintKey(std::vector<std::uint32_t>& key) const override { KeyWriter(key) << tint; }

private:
    const Raster* raster;
    const std::vector<Raster::RowInk>& ink;
    int dx, dy;
    RowTint tint;
};

// A picture that is turned, scaled or between the target's pixels.
class FilteredPicture final : public Shape {
public:
    // `back` takes positions on the target to positions in the picture, so that a row of the
    // target becomes a straight walk along its x axis.
    FilteredPicture(const Raster& raster, const Box<float>& part, const Affine& toTarget, const Paint& paint)
        : raster(&raster), part(part), back(toTarget.Inverted()), tint(ToRowTint(paint))
    {
        // Thinner than this nothing shows, and the steps would not fit their fixed point.
        if (Magnitude(back.xAxis) < 1000 && Magnitude(back.yAxis) < 1000)
            bounds = PixelsWithin(toTarget.Bounds(Rect::FromCorners({part.left, part.top}, {part.right, part.bottom})));
    }

    // A pixel is inked when its centre falls within `part` both across and down. No solid run is
    // given, even for an opaque picture, so it hides nothing behind it.
    Raster::RowInk InkOf(int y) const override
    {
        return {Between(RowStartU(y), back.xAxis.x, part.left, part.right)
                    .Intersection(Between(RowStartV(y), back.xAxis.y, part.top, part.bottom))};
    }

    // The parameter `part` is the stretch to paint, and hides the field of that name. The walk
    // starts at `span.first` even when less is painted, so that its rounding is the same however
    // the row is divided: span {10, 50} and part {30, 40} start at x = 10.5, pass over 20
    // positions and make 10 pixels. The 0.5 taken off puts position 0 at the centre of the first
    // pixel, as `SampleWalk` wants.
    void PaintRow(int y, Span span, Span part, std::uint32_t* target, std::uint32_t* scratch) const override
    {
        const double x = span.first + 0.5;
        SampleRow(scratch,
                  {raster->Row(0), raster->Stride(), ToFixed(RowStartU(y) + back.xAxis.x * x - 0.5),
                   ToFixed(RowStartV(y) + back.xAxis.y * x - 0.5), ToFixed(back.xAxis.x), ToFixed(back.xAxis.y)},
                  part.Length(), part.first - span.first);
        BlendRow(target, scratch, part.Length(), tint);
    }

    void AppendOutlineKey(std::vector<std::uint32_t>& key) const override
    {
        // The raster is left to the paint key, because the spans follow from `part` and `back`
        // whatever the picture shows.
        KeyWriter(key, Kind::filtered, bounds) << part << back;
    }

    void AppendPaintKey(std::vector<std::uint32_t>& key) const override { KeyWriter(key) << *raster << tint; }

private:
    // Where in the picture the target's row begins.
    double RowStartU(int y) const { return back.origin.x + back.yAxis.x * (y + 0.5); }
    double RowStartV(int y) const { return back.origin.y + back.yAxis.y * (y + 0.5); }

    // The pixels whose centre x has `start + slope * x` between the limits.
    Span Between(double start, double slope, double low, double high) const
    {
        // Along the row the coordinate hardly changes, so the whole row is inside or none of it,
        // and the division below is avoided.
        if (std::abs(slope) < 1e-9)
            return start < low || start >= high ? Span() : Span{bounds.left, bounds.right};
        // A falling slope swaps the ends, hence the min and max: start 10, slope -0.5 and limits 0
        // and 8 give 20 and 4, and so the span {4, 20}.
        const double a = (low - start) / slope;
        const double b = (high - start) / slope;
        return {FirstPixelFrom(std::min(a, b)), FirstPixelFrom(std::max(a, b))};
    }

    const Raster* raster;
    Box<float> part;
    Affine back;
    RowTint tint;
};

class FilledRectangle final : public Shape {
public:
    FilledRectangle(const Box<int>& box, Color color) : pixel(Premultiply(PackColor(color)))
    {
        bounds = box;
        paintsAnySpanAlike = true;
    }

    Raster::RowInk InkOf(int) const override
    {
        const Span span{bounds.left, bounds.right};
        return {span, pixel >> 24 == 255 ? span : Span()};
    }

    void PaintRow(int, Span, Span span, std::uint32_t* target, std::uint32_t* scratch) const override
    {
        // `BlendRow` reads a row of source pixels, so `scratch` needs room for the whole span.
        std::fill_n(scratch, span.Length(), pixel);
        BlendRow(target, scratch, span.Length());
    }

    void AppendOutlineKey(std::vector<std::uint32_t>& key) const override
    {
        // Whether it is opaque decides what it hides; the colour itself goes into the paint key.
        KeyWriter(key, Kind::rectangle, bounds) << std::uint32_t(pixel >> 24 == 255);
    }

    void AppendPaintKey(std::vector<std::uint32_t>& key) const override { KeyWriter(key) << pixel; }

private:
    std::uint32_t pixel;
};

class ShadedTriangle final : public Shape {
public:
    // The corners are in the order of their rows.
    explicit ShadedTriangle(const std::array<Vertex, 3>& corners)
        : top(corners[0]), middle(corners[1]), bottom(corners[2])
    {
        // Takes the weights of the middle and bottom corners to a position. The axes of its
        // inverse are then how those weights change per column and per row, and the colour changes
        // with them. For corners (0, 0), (10, 0) and (0, 10), a column adds a tenth of the middle
        // corner's difference from the top one.
        const Affine fromWeights{middle.position - top.position, bottom.position - top.position, top.position};
        // Too thin to invert; written this way round, the test turns away NaN as well.
        if (!(std::abs(fromWeights.Determinant()) > 1e-3f))
            return;
        const Affine toWeights = fromWeights.Inverted();
        const auto changeAlong = [&](Vec2 weights) {
            return (middle.color - top.color) * weights.x + (bottom.color - top.color) * weights.y;
        };
        perColumn = changeAlong(toWeights.xAxis);
        perRow = changeAlong(toWeights.yAxis);
        const auto [left, right] = std::minmax({top.position.x, middle.position.x, bottom.position.x});
        bounds = {FirstPixelFrom(left), FirstPixelFrom(top.position.y), FirstPixelFrom(right),
                  FirstPixelFrom(bottom.position.y)};
    }

    // The long side runs from top to bottom, and the short side is whichever of the other two
    // crosses this row. For a row within `bounds` the centre lies from the chosen side's upper end
    // to before its lower one, so `CrossingX` never divides by zero.
    Raster::RowInk InkOf(int y) const override
    {
        const float centre = y + 0.5f;
        const float longSide = CrossingX(top.position, bottom.position, centre);
        const float shortSide = centre < middle.position.y ? CrossingX(top.position, middle.position, centre)
                                                           : CrossingX(middle.position, bottom.position, centre);
        return {{FirstPixelFrom(std::min(longSide, shortSide)), FirstPixelFrom(std::max(longSide, shortSide))}};
    }

    void PaintRow(int y, Span span, Span part, std::uint32_t* target, std::uint32_t* scratch) const override
    {
        // Measured from the start of the full span, with the rest passed over as `skip`, so that a
        // part gets the same colours as the whole row would.
        const Vec2 fromTop = Vec2(span.first + 0.5f, y + 0.5f) - top.position;
        GradientRow(scratch, top.color + perColumn * fromTop.x + perRow * fromTop.y, perColumn, part.Length(),
                    part.first - span.first);
        BlendRow(target, scratch, part.Length());
    }

    void AppendOutlineKey(std::vector<std::uint32_t>& key) const override
    {
        KeyWriter(key, Kind::triangle, bounds) << top.position << middle.position << bottom.position;
    }

    void AppendPaintKey(std::vector<std::uint32_t>& key) const override
    {
        KeyWriter(key) << top.color << middle.color << bottom.color;
    }

private:
    Vertex top, middle, bottom;
    // The change of colour to the next pixel on the right, and to the next row down.
    Color perColumn, perRow;
};

// The store frees its blocks without running destructors, and aligns for `max_align_t` at most;
// the two assertions hold each kind of shape to that.
template <class Made, class... Arguments>
Shape* Make(ShapeStore& store, Arguments&&... arguments)
{
    static_assert(std::is_trivially_destructible_v<Made>);
    static_assert(alignof(Made) <= alignof(std::max_align_t));
    return new (store.Allocate(sizeof(Made))) Made(std::forward<Arguments>(arguments)...);
}

// Gives each round of each store a mark of its own.
std::atomic<std::uint64_t> lastRound{0};

} // namespace

// Rounds begin at 1, so the 0 in a new raster's `heldFor` matches no store.
ShapeStore::ShapeStore() : round(++lastRound) {}

ShapeStore::~ShapeStore() = default;

// Hands out room from the current block, and moves on when the rest is too small. Sizes are
// rounded up to keep the next address aligned: with an alignment of 16, 100 bytes take 112. A
// single request must fit in `kBlockSize`.
void* ShapeStore::Allocate(std::size_t size)
{
    size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (blocks.empty() || used + size > kBlockSize) {
        if (!blocks.empty())
            ++currentBlock;
        // After `Clear` the blocks of earlier rounds are still there, and are used again before a
        // new one is made.
        if (currentBlock == blocks.size())
            blocks.push_back(std::make_unique<std::byte[]>(kBlockSize));
        used = 0;
    }
    void* const room = blocks[currentBlock].get() + used;
    used += size;
    return room;
}

// Swapping in the round's mark keeps a raster drawn many times from being listed each time. If
// another store has put its own mark there meanwhile, the raster is listed again, which costs only
// a second pointer. Relaxed order is enough, since no other data is handed over through the mark.
const Raster& ShapeStore::Hold(const Raster& raster)
{
    if (raster.heldFor.exchange(round, std::memory_order_relaxed) != round)
        rasters.push_back(raster.shared_from_this());
    return raster;
}

// Every shape made so far becomes invalid, since its room is handed out again. The new round
// matters as much as the emptied list: under the old mark, `Hold` would take a raster just let go
// for one still held.
void ShapeStore::Clear()
{
    rasters.clear();
    currentBlock = used = 0;
    round = ++lastRound;
}

// Pictures turned or scaled, rectangles and triangles read little that is not near at hand already.
void Shape::ReadAhead(int, Span) const {}

Shape* Shape::Picture(ShapeStore& store, const Raster& raster, const Box<float>& part, const Affine& toTarget,
                      const Paint& paint)
{
    store.Hold(raster);
    if (IsWholePixelShift(toTarget))
        return Make<CopiedPicture>(store, raster, part, toTarget.origin, paint);
    return Make<FilteredPicture>(store, raster, part, toTarget, paint);
}

Shape* Shape::Rectangle(ShapeStore& store, const Box<int>& box, Color color)
{
    return Make<FilledRectangle>(store, box, color);
}

Shape* Shape::Triangle(ShapeStore& store, const std::array<Vertex, 3>& corners)
{
    // `ShadedTriangle` needs its corners from top to bottom, to tell the long side from the short
    // ones.
    std::array<Vertex, 3> sorted = corners;
    std::sort(sorted.begin(), sorted.end(),
              [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    return Make<ShadedTriangle>(store, sorted);
}

} // namespace saltmarrow
