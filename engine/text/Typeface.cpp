#include "engine/text/Typeface.h"

#include "engine/base/Error.h"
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

} // namespace

struct Typeface::Handles {
    FontHandle measuring;
    FontHandle drawing;
    int drawingSize = 0;
};

Typeface::Typeface(std::string pattern) : pattern(std::move(pattern)) {}

Typeface::~Typeface() = default;

Typeface& Typeface::For(Font font, char32_t character)
{
    // In the order of `Font`, and then whatever the system has for symbols.
    static Typeface faces[] = {Typeface("M PLUS 2:weight=205"), Typeface("M PLUS 2:weight=100"),
                               Typeface("WenQuanYi Micro Hei"), Typeface("sans\\-serif:bold")};
    Typeface& own = faces[static_cast<int>(font)];
    if (character < 0x80 || own.Has(character))
        return own;
    const auto other = std::ranges::find_if(faces, [&](Typeface& face) { return face.Has(character); });
    return other == std::end(faces) ? own : *other;
}

Typeface::Handles& Typeface::Open()
{
    if (!handles) {
        const FontFile file = Locate(pattern);
        handles.reset(new Handles{OpenFont(file), OpenFont(file)});
    }
    return *handles;
}

bool Typeface::Has(char32_t character)
{
    return TTF_GlyphIsProvided32(Open().measuring.get(), character) != 0;
}

float Typeface::Advance(char32_t character)
{
    if (const auto known = advances.find(character); known != advances.end())
        return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(Open().measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[character] = float(advance) / kMeasuringSize;
}

// The blanks keep ink that overhangs either end out of the measure.
int Typeface::MeasureBetweenBlanks(const std::u32string& characters)
{
    int width = 0;
    TTF_SizeUTF8(Open().measuring.get(), EncodeUtf8(U" " + characters + U" ").c_str(), &width, nullptr);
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
    TTF_Font* font = Open().drawing.get();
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
    return mask;
}

} // namespace saltmarrow
