/*
 * Lays out text, rasterises it and answers where its letters and links are. CurrentCache starts
 * anew when the text, the style or the smallest size changes, and ShownLayout fills in the layout
 * for the present rectangle, shrunk if needed. Draw, the link queries and the glyph queries go
 * through ShownLayout, so they agree on one layout. Layout coordinates run downwards;
 * LayoutToLocal turns them into the rectangle's. Rasters are made in bands on first need and
 * dropped when a draw finds them out of sight.
 */
#include "engine/ui/Label.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"
#include <algorithm>
#include <limits>
#include <map>

namespace saltmarrow {
namespace {

constexpr float kShrinkStep = 0.94f;
// A long text is rasterised in bands of this many pixels, and only those in sight are kept.
constexpr int kBandHeight = 1024;

bool Fits(const TextLayout& layout, Vec2 room, float fontSize)
{
    // The blank above the first line and below the last may stick out.
    const float leading = (TextLayout::kLineHeight - 1) * fontSize;
    // Half a unit of slack keeps rounding from forcing a needlessly smaller size.
    return !layout.SplitsAWord() && layout.Size().x <= room.x + 0.5f && layout.Size().y - leading <= room.y + 0.5f;
}

} // namespace

REGISTER_BEHAVIOUR(Label)

struct Label::Cache {
    std::string text;
    TextStyle style;
    float smallestSize = 0;

    std::optional<float> unwrappedWidth;
    // x is the width it was laid out for, not the width of the text.
    std::optional<Vec2> wrappedSize;

    std::optional<TextLayout> shown;
    Vec2 room{0};
    // Of the letters of `shown`, in the layout; empty when no character has ink.
    std::optional<Rect> inkedArea;

    std::optional<TextInk> ink;
    Box<int> pixels;
    std::map<int, std::shared_ptr<const Raster>> bands;
};

const std::string& Label::Text() const
{
    // Translates on reading, so a new language revision shows without any call to the label.
    if (!term.empty() && (term != translatedTerm || translatedRevision != Localization::Revision())) {
        text = Localization::Translate(term);
        translatedTerm = term;
        translatedRevision = Localization::Revision();
    }
    return text;
}

void Label::SetText(std::string value)
{
    text = std::move(value);
    term.clear();
    translatedTerm.clear();
}

void Label::SetTerm(std::string value)
{
    // Comes first, since it clears the term; it also forgets the translated one, so even the same
    // term is looked up again.
    SetText({});
    term = std::move(value);
}

Label::Cache& Label::CurrentCache() const
{
    const TextStyle style{font, fontSize, align, lineSpacing, wrap, richText};
    // Without shrinking the limit is the font size itself, so the loop in ShownLayout never runs.
    const float smallestSize = shrinkToFit ? std::max(minFontSize, 1.0f) : fontSize;
    const std::string& current = Text();
    // Colour, outline and rectangle are not compared here; ShownLayout checks the room and Draw
    // the ink. A new cache ends the life of layouts returned before.
    if (!cache || cache->text != current || cache->style != style || cache->smallestSize != smallestSize)
        cache = std::make_shared<Cache>(Cache{current, style, smallestSize});
    return *cache;
}

Vec2 Label::Room() const
{
    return LocalRect().Size() - Vec2(2 * outline, 0);
}

float Label::PreferredWidth() const
{
    Cache& known = CurrentCache();
    if (!known.unwrappedWidth) {
        TextStyle style = known.style;
        style.wrap = false;
        known.unwrappedWidth = TextLayout(known.text, style, 0).Size().x;
    }
    return *known.unwrappedWidth + 2 * outline;
}

float Label::PreferredHeight() const
{
    Cache& known = CurrentCache();
    const float width = Room().x;
    // Measured at the full font size, even when the shown text is shrunk.
    if (!known.wrappedSize || known.wrappedSize->x != width)
        known.wrappedSize = Vec2(width, TextLayout(known.text, known.style, width).Size().y);
    return known.wrappedSize->y;
}

const TextLayout& Label::ShownLayout() const
{
    Cache& known = CurrentCache();
    const Vec2 room = Room();
    if (known.shown && Distance(known.room, room) < 0.01f)
        return *known.shown;

    TextStyle style = known.style;
    known.room = room;
    // Both stem from the old layout; kept, they would leave the old letters on screen.
    known.ink.reset();
    known.inkedArea.reset();
    known.shown.emplace(known.text, style, room.x);
    while (style.size > known.smallestSize && !Fits(*known.shown, room, style.size)) {
        // From 40 the sizes go 37.6, 35.3 and so on. The maximum lands exactly on the smallest
        // size, which ends the loop even when the text still does not fit.
        style.size = std::max(style.size * kShrinkStep, known.smallestSize);
        known.shown.emplace(known.text, style, room.x);
    }
    return *known.shown;
}

Vec2 Label::LayoutOrigin() const
{
    return LayoutToLocal(ShownLayout()).origin;
}

Affine Label::LayoutToLocal(const TextLayout& shown) const
{
    const Rect rect = LocalRect();
    // The y axis is flipped, as the layout runs downwards. With a height of 100, text 40 high and
    // a share of 0.5, the text starts 30 below the top.
    return {{1, 0},
            {0, -1},
            {rect.x + outline, rect.Max().y - (rect.height - shown.Size().y) * ShareBefore(verticalAlign)}};
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const
{
    const TextLayout& layout = ShownLayout();
    const Vec2 point = LayoutToLocal(layout).Inverted()(ToLocal(screenPoint));
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (layout.StyleOf(glyph).link && layout.BoxOf(glyph).Contains(point))
            return layout.StyleOf(glyph).link;
    }
    return std::nullopt;
}

std::optional<Vec2> Label::LinkPosition(std::string_view id) const
{
    const TextLayout& layout = ShownLayout();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (layout.StyleOf(glyph).link == id)
            return (ToScreen() * LayoutToLocal(layout))(layout.BoxOf(glyph).Center());
    }
    return std::nullopt;
}

namespace {

// One em high about a character's letters, in the layout; empty for a character without ink.
Rect EmBox(const TextLayout& layout, const TextLayout::Glyph& glyph)
{
    // From the baseline, an em box reaches this far up: over capitals and accents, down to the descenders.
    constexpr float kEmAboveBaseline = 0.85f;
    if (!glyph.face || glyph.code <= U' ' || glyph.code == U'\u00a0' || glyph.advance <= 0)
        return {};
    const float size = layout.StyleOf(glyph).size;
    const float baseline = layout.Lines()[glyph.line].baseline;
    // Size 20 on a baseline at 30 gives a box from 13 to 33.
    return {glyph.x, baseline - kEmAboveBaseline * size, glyph.advance, size};
}

} // namespace

std::vector<Rect> Label::GlyphBoxes() const
{
    const TextLayout& layout = ShownLayout();
    const Affine toScreen = ToScreen() * LayoutToLocal(layout);
    std::vector<Rect> boxes;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (const Rect box = EmBox(layout, glyph); !box.IsEmpty())
            boxes.push_back(toScreen.Bounds(box));
    }
    return boxes;
}

Rect Label::GlyphBounds() const
{
    const TextLayout& layout = ShownLayout();
    Cache& known = *cache;
    if (!known.inkedArea) {
        // Reversed limits, so the first box replaces both; if they stay reversed, no character had
        // ink.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (const Rect box = EmBox(layout, glyph); !box.IsEmpty()) {
                low = glm::min(low, box.Min());
                high = glm::max(high, box.Max());
            }
        }
        known.inkedArea = low.x > high.x ? Rect{} : Rect::FromCorners(low, high);
    }
    if (known.inkedArea->IsEmpty())
        return {};
    return (ToScreen() * LayoutToLocal(layout)).Bounds(*known.inkedArea);
}

void Label::Draw(Painter& painter, const BranchLook& look) const
{
    const TextLayout& layout = ShownLayout();
    Cache& known = *cache;
    // The colour is in the pixels, since it must not tint the outline or coloured words; the alpha is not, so that
    // fading costs nothing.
    const TextInk ink{RasterScale(painter), color.WithAlpha(1), outline, outlineColor};
    // Fading and moving do not change the ink, so they keep the bands.
    if (known.ink != ink) {
        known.ink = ink;
        known.pixels = TextPixelBounds(layout, ink);
        known.pixels.right = std::min(known.pixels.right, known.pixels.left + Raster::kMaxSide);
        known.bands.clear();
    }

    const Affine toLocal = LayoutToLocal(layout) * Affine::Scaling(Vec2(1 / ink.scale));
    const Paint paint{look.tint.WithAlpha(look.tint.a * color.a), overlayAmount};
    const Box<int>& all = known.pixels;
    // One placement serves the whole text and bands are offset by whole pixels, so they meet
    // without a seam.
    const Affine fromOrigin = PlaceRaster(toLocal.origin, ink.scale, look);
    for (int top = all.top; top < all.bottom; top += kBandHeight) {
        const Box<int> band{all.left, top, all.right, std::min(top + kBandHeight, all.bottom)};
        // Also false for a label whose own alpha is 0, so an invisible label holds no bands.
        if (!IsInSight(toLocal.Bounds(Rect::FromCorners({band.left, band.top}, {band.right, band.bottom})), look)) {
            known.bands.erase(top);
            continue;
        }
        std::shared_ptr<const Raster>& raster = known.bands[top];
        if (!raster)
            raster = RasterizeText(layout, ink, band);
        // Bands count pixels downwards and the raster is placed by its lower left corner, hence
        // the negated bottom.
        painter.DrawRaster(*raster, fromOrigin * Affine::Translation({band.left, -band.bottom}), paint);
    }
}

} // namespace saltmarrow
