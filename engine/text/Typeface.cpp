#include "engine/text/Typeface.h"

#include "engine/base/Error.h"
#include "engine/platform/Platform.h"
#include "engine/render/Surface.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <utility>

namespace saltmarrow {
namespace {

constexpr int kMeasuringSize = 1000;
// At this resolution a point is a quarter of a pixel.
constexpr int kQuarterPixelDpi = 18;
constexpr int kLargestPixelsPerEm = 600;
constexpr std::size_t kMaskBytesKept = 2 << 20;
// The scripts beyond Cyrillic that the game shows are not kerned.
constexpr char32_t kFirstUnkerned = 0x530;
// In ems. The universal font has no bold face, and more than this would fill in its denser ideographs.
constexpr float kImitatedBold = 0.035f;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct FontFile {
    std::string path;
    int index = 0;
};

// The installed font that comes closest.
FontFile Locate(const std::string& description)
{
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        Fail("No font is installed for '{}'", description);
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

FontHandle OpenFont(const FontFile& file)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        Fail("Cannot start the font library: {}", TTF_GetError());
    FontHandle font(TTF_OpenFontIndex(file.path.c_str(), kMeasuringSize, file.index), TTF_CloseFont);
    if (!font)
        Fail("Cannot open the font {}: {}", file.path, TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint64_t PairKey(std::uint32_t first, std::uint32_t second)
{
    return std::uint64_t(first) << 32 | second;
}

// The game's own fonts have only the ideographs of Japanese, so a Chinese word would come out in two hands.
bool IsChinese(char32_t character)
{
    return character >= 0x3400 && character <= 0x9fff && Platform::Language() != SystemLanguage::Japanese;
}

// Drags the ink `reach` samples along one axis, in which neighbours lie `stride` apart.
void Smear(std::vector<std::uint8_t>& coverage, std::size_t stride, float reach)
{
    for (; reach > 0; --reach) {
        for (std::size_t i = coverage.size(); i-- > stride;) {
            const float before = coverage[i - stride];
            const float dragged = reach >= 1 ? std::max<float>(coverage[i], before)
                                             : coverage[i] + std::max(before - coverage[i], 0.0f) * reach;
            coverage[i] = static_cast<std::uint8_t>(dragged);
        }
    }
}

GlyphMask Thickened(const GlyphMask& thin, float pixels)
{
    const float samples = pixels * GlyphMask::kSamplesPerPixel;
    GlyphMask mask{thin.left - RoundToInt(samples / 2), thin.top - RoundToInt(pixels / 2),
                   thin.width + CeilToInt(samples), thin.height + CeilToInt(pixels)};
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    for (int y = 0; y < thin.height; ++y)
        std::copy_n(thin.coverage.begin() + y * thin.width, thin.width, mask.coverage.begin() + y * mask.width);
    Smear(mask.coverage, 1, samples);
    Smear(mask.coverage, mask.width, pixels);
    return mask;
}

} // namespace

// One face serves both measuring and drawing, at the size of whichever came last: a face takes about 300 KiB, and the
// size changes only between laying out a text and drawing its new characters.
struct Typeface::Handles {
    FontHandle font;
    int drawingSize = 0; // in quarter pixels; 0 while it is at the measuring size
};

Typeface::Typeface(std::string pattern, float extraWeight) : pattern(std::move(pattern)), extraWeight(extraWeight) {}

Typeface::~Typeface() = default;

Typeface& Typeface::For(Font font, char32_t character)
{
    // In the order of `Font`, and then whatever the system has for symbols.
    static Typeface faces[] = {Typeface("M PLUS 2:weight=205"), Typeface("M PLUS 2:weight=100"),
                               Typeface("WenQuanYi Micro Hei"), Typeface("sans\\-serif:bold")};
    static Typeface universalBold("WenQuanYi Micro Hei", kImitatedBold);
    Typeface& own = faces[static_cast<int>(font)];
    if (character < 0x80 || (own.Has(character) && !IsChinese(character)))
        return own;
    Typeface& universal = font == Font::Bold ? universalBold : faces[static_cast<int>(Font::Universal)];
    if (universal.Has(character))
        return universal;
    const auto other = std::ranges::find_if(faces, [&](Typeface& face) { return face.Has(character); });
    return other == std::end(faces) ? own : *other;
}

Typeface::Handles& Typeface::Open()
{
    if (!handles) {
        const FontFile file = Locate(pattern);
        handles.reset(new Handles{OpenFont(file)});
    }
    return *handles;
}

Typeface::Handles& Typeface::Measuring()
{
    if (std::exchange(Open().drawingSize, 0) != 0)
        TTF_SetFontSizeDPI(handles->font.get(), kMeasuringSize, 0, 0);
    return *handles;
}

bool Typeface::Has(char32_t character)
{
    return TTF_GlyphIsProvided32(Open().font.get(), character) != 0;
}

float Typeface::Advance(char32_t character)
{
    if (const auto known = advances.find(character); known != advances.end())
        return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(Measuring().font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[character] = float(advance) / kMeasuringSize;
}

// The blanks keep ink that overhangs either end out of the measure.
int Typeface::MeasureBetweenBlanks(const std::u32string& characters)
{
    int width = 0;
    TTF_SizeUTF8(Measuring().font.get(), EncodeUtf8(U" " + characters + U" ").c_str(), &width, nullptr);
    return width;
}

// The library's own kerning call reads only a table that modern fonts no longer have; its shaper reads the new one.
float Typeface::Kerning(char32_t first, char32_t second)
{
    if (std::min(first, second) <= ' ' || std::max(first, second) >= kFirstUnkerned)
        return 0;
    const std::uint64_t key = PairKey(first, second);
    if (const auto known = kernings.find(key); known != kernings.end())
        return known->second;
    const float together = float(MeasureBetweenBlanks({first, second})) / kMeasuringSize;
    return kernings[key] = together - Advance(first) - Advance(second) - 2 * Advance(' ');
}

const GlyphMask& Typeface::Mask(char32_t character, float pixelsPerEm)
{
    const int quarterPixels = std::clamp(RoundToInt(pixelsPerEm * 4), 4, kLargestPixelsPerEm * 4);
    const std::uint64_t key = PairKey(character, quarterPixels);
    if (const auto known = masks.find(key); known != masks.end())
        return known->second;
    if (maskBytes > kMaskBytesKept) {
        masks.clear();
        maskBytes = 0;
    }
    const GlyphMask& mask = masks[key] = Render(character, quarterPixels);
    maskBytes += sizeof mask + mask.coverage.size();
    return mask;
}

GlyphMask Typeface::Render(char32_t character, int quarterPixels)
{
    TTF_Font* font = Open().font.get();
    if (std::exchange(handles->drawingSize, quarterPixels) != quarterPixels)
        TTF_SetFontSizeDPI(font, quarterPixels, kQuarterPixelDpi * GlyphMask::kSamplesPerPixel, kQuarterPixelDpi);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A character without width gives no picture.
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface)
        return {};

    GlyphMask mask{std::min(minX, 0), -std::max(maxY, TTF_FontAscent(font)), surface->w, surface->h};
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        std::transform(RowOf(surface, y), RowOf(surface, y) + mask.width, mask.coverage.begin() + y * mask.width,
                       [](Uint32 pixel) { return pixel >> 24; });
    }
    return extraWeight > 0 ? Thickened(mask, extraWeight * float(quarterPixels) / 4) : mask;
}

} // namespace saltmarrow
