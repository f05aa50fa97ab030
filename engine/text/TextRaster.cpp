/*
 * Draws the glyphs near the wanted part into two layers, one for marks and one for letters with
 * their rules, and then joins them row by row: marks below, the outline over them, letters on top.
 * The outline is made from the alpha of the letters' layer, so underlines and strikes get one and
 * marks do not. Positions are rounded from the layout's corner and not from the part's, so a glyph
 * cut by two bands lands on the same pixels in both.
 */
#include "engine/text/TextRaster.h"

#include "engine/render/PixelRows.h"
#include "engine/text/Outline.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace saltmarrow {
namespace {

// In ems.
constexpr float kOverhang = 0.25f;
constexpr float kRuleThickness = 0.07f;
constexpr float kStrikeHeight = 0.32f;
constexpr float kUnderlineDepth = 0.1f;
// In pixels.
constexpr float kWidestOutline = 32;

// In pixels. The upper limit also bounds how far the letters' layer reaches beyond the part.
float OutlineRadius(const TextInk& ink)
{
    return Clamp(ink.outline * ink.scale, 0, kWidestOutline);
}

// Premultiplied pixels over a box of the layout.
class Layer {
public:
    explicit Layer(const Box<int>& box) : box(box), pixels(std::size_t(box.right - box.left) * (box.bottom - box.top))
    {
    }

    // Takes pixels counted from the layout's corner and checks nothing, so callers clip to `box`
    // first. `x` may equal `box.right` for the end of a row.
    std::uint32_t* At(int x, int y) { return pixels.data() + (y - box.top) * (box.right - box.left) + (x - box.left); }

    // Replaces what is there instead of blending. Neighbouring glyphs round their edges outwards
    // and may share a column, and a translucent mark would otherwise be laid on twice there.
    void Fill(const Box<int>& area, Color color)
    {
        const Box<int> shown = area.Intersection(box);
        for (int y = shown.top; y < shown.bottom && !shown.IsEmpty(); ++y)
            std::fill(At(shown.left, y), At(shown.right, y), Premultiply(PackColor(color)));
    }

    // The mask is finer than the pixels across but not down, so a glyph keeps its fraction of a
    // pixel sideways while its baseline sits on a whole one.
    void Stamp(const GlyphMask& mask, float penX, int baseline, Color color)
    {
        constexpr int samples = GlyphMask::kSamplesPerPixel;
        const int start = RoundToInt(penX * samples) + mask.left;
        const int top = baseline + mask.top;
        const Box<int> shown = box.Intersection({FloorToInt(double(start) / samples), top,
                                                 CeilToInt(double(start + mask.width) / samples), top + mask.height});
        if (shown.IsEmpty())
            return;
        const std::uint32_t packed = PackColor(color);
        std::vector<std::uint32_t> row(shown.right - shown.left);
        for (int y = shown.top; y < shown.bottom; ++y) {
            const std::uint8_t* coverage = mask.coverage.data() + (y - top) * mask.width;
            for (int x = shown.left; x < shown.right; ++x) {
                int sum = 0;
                // Samples outside the mask count as empty, because the sum is divided by the full
                // number. If a pixel had 4 samples, a mask starting at sample 42 would fill only
                // two of the four in pixel 10, which gives it half the coverage.
                for (int i = std::max(x * samples - start, 0); i < std::min((x + 1) * samples - start, mask.width); ++i)
                    sum += coverage[i];
                row[x - shown.left] = WithCoverage(packed, sum / samples);
            }
            BlendRow(At(shown.left, y), row.data(), shown.right - shown.left);
        }
    }

    // The coverage of every pixel, for an outline.
    InkPlane Ink() const
    {
        InkPlane ink{box.right - box.left, box.bottom - box.top, std::vector<std::uint8_t>(pixels.size())};
        std::ranges::transform(pixels, ink.coverage.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
        return ink;
    }

    static void Colour(std::span<const std::uint8_t> coverage, Color color, std::uint32_t* row)
    {
        const std::uint32_t packed = PackColor(color);
        std::ranges::transform(coverage, row, [&](std::uint8_t value) { return WithCoverage(packed, value); });
    }

private:
    // Expects a colour that is not yet premultiplied and scales its alpha alone before doing so:
    // an alpha of 200 at a coverage of 128 becomes 100.
    static std::uint32_t WithCoverage(std::uint32_t color, int coverage)
    {
        return coverage == 0 ? 0 : Premultiply((color >> 24) * coverage / 255 << 24 | (color & 0xffffff));
    }

    Box<int> box;
    std::vector<std::uint32_t> pixels;
};

// The glyph needs a face, which `RasterizeText` checks before it calls this.
void DrawGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, const TextInk& ink, Layer& letters,
               Layer& marks)
{
    const CharacterStyle& style = layout.StyleOf(glyph);
    const TextLayout::Line& line = layout.Lines()[glyph.line];
    const Color color = style.color.value_or(ink.color);
    const float em = style.size * ink.scale;
    // Rounded once from the line, so glyphs of different sizes on it share the same baseline.
    const int baseline = RoundToInt(line.baseline * ink.scale);
    const int left = FloorToInt(glyph.x * ink.scale);
    const int right = CeilToInt((glyph.x + glyph.advance) * ink.scale);
    // The depth counts downwards from the baseline, and so the strike passes a negative one. At 30
    // pixels to the em a strike starts 10 pixels above the baseline and is 2 thick; in small text
    // a rule keeps at least one pixel.
    const auto rule = [&](float depth) {
        const int top = baseline + RoundToInt(depth * em);
        letters.Fill({left, top, right, top + std::max(RoundToInt(kRuleThickness * em), 1)}, color);
    };

    if (style.mark)
        marks.Fill({left, RoundToInt(line.top * ink.scale), right, RoundToInt(line.bottom * ink.scale)}, *style.mark);
    // A space has nothing to stamp, but its mark and rules are drawn, so an underline runs on
    // between words.
    if (glyph.code != ' ')
        letters.Stamp(glyph.face->Mask(glyph.code, em), glyph.x * ink.scale, baseline, color);
    if (style.isStruck)
        rule(-kStrikeHeight);
    if (style.isUnderlined)
        rule(kUnderlineDepth);
}

Box<int> Grown(const Box<int>& box, int by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// Letters may lean or reach out of their advance and line, so the box grows by a quarter of an em
// on each side: 10 pixels at 40 to the em.
Box<int> PixelsOf(const TextLayout& layout, const TextLayout::Glyph& glyph, float scale)
{
    const Rect box = layout.BoxOf(glyph);
    return Grown({FloorToInt(box.x * scale), FloorToInt(box.y * scale), CeilToInt(box.Max().x * scale),
                  CeilToInt(box.Max().y * scale)},
                 CeilToInt(kOverhang * layout.StyleOf(glyph).size * scale));
}

} // namespace

Box<int> TextPixelBounds(const TextLayout& layout, const TextInk& ink)
{
    Box<int> all;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const Box<int> box = Grown(PixelsOf(layout, glyph, ink.scale), CeilToInt(OutlineRadius(ink)));
        // The first box is taken as it is. Joined with the empty one, it would stretch the bounds
        // to the layout's corner.
        all = all.IsEmpty() ? box
                            : Box<int>{std::min(all.left, box.left), std::min(all.top, box.top),
                                       std::max(all.right, box.right), std::max(all.bottom, box.bottom)};
    }
    return all;
}

std::shared_ptr<const Raster> RasterizeText(const TextLayout& layout, const TextInk& ink, const Box<int>& part)
{
    const float radius = OutlineRadius(ink);
    // `OutlineCoverage` trims the same rounded-up radius from each side, so its result is exactly
    // as large as `part`. The margin also brings in ink outside the part whose outline reaches
    // into it.
    const Box<int> surroundings = Grown(part, CeilToInt(radius));
    Layer letters(surroundings);
    Layer marks(part);
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.face && !PixelsOf(layout, glyph, ink.scale).Intersection(surroundings).IsEmpty())
            DrawGlyph(layout, glyph, ink, letters, marks);
    }

    const int width = part.right - part.left;
    auto raster = std::make_shared<Raster>(width, part.bottom - part.top);
    const std::vector<std::uint8_t> outline =
        radius > 0 ? OutlineCoverage(letters.Ink(), radius) : std::vector<std::uint8_t>();
    std::vector<std::uint32_t> outlineRow(width);
    std::vector<std::uint32_t> row(width);
    const auto isClear = [](std::uint32_t pixel) { return pixel == 0; };
    for (int y = part.top; y < part.bottom; ++y) {
        std::copy_n(marks.At(part.left, y), width, row.data());
        if (radius > 0) {
            Layer::Colour(std::span(outline).subspan(std::size_t(y - part.top) * width, width), ink.outlineColor,
                          outlineRow.data());
            BlendRow(row.data(), outlineRow.data(), width);
        }
        BlendRow(row.data(), letters.At(part.left, y), width);
        // The raster starts out clear and takes its memory only as it is written, so the clear ends of a row, and the
        // rows between lines, are left alone.
        const auto first = std::ranges::find_if_not(row, isClear);
        // The backward search stops at `first`, so a wholly clear row gives an empty range and
        // copies nothing. In a row of 0 0 7 0 5 0 the three pixels from 7 to 5 are copied, the
        // clear one between them included.
        const auto end = std::ranges::find_if_not(row.rbegin(), std::reverse_iterator(first), isClear).base();
        std::copy(first, end, raster->Row(y - part.top) + (first - row.begin()));
    }
    return raster;
}

} // namespace saltmarrow
